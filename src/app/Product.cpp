/*
 * Returns the product's fixed web page, referral mailbox and member number as constants.
 */
#include "Product.h"

QUrl ProductWebPage()
{
    return QUrl("https://haverlet.example.org/");
}

QString ReferralServiceMailbox()
{
    return "referrals@haverlet.example.org";
}

QString ReferralMemberNumber()
{
    return "1000000000001";
}

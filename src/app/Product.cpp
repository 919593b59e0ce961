#include "Product.h"

QUrl ProductWebPage()
{
    return QUrl("https://haverlet.example.org/");
}

QUrl ProductTourPage()
{
    return QUrl("https://haverlet.example.org/tour");
}

QString ReferralServiceMailbox()
{
    return "referrals@haverlet.example.org";
}

QString ReferralMemberNumber()
{
    return "1000000000001";
}

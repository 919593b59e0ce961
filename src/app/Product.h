#pragma once
#include <QString>
#include <QUrl>

// The product's addresses outside the program, in one place: its web page,
// and the tenant-referral service the landlord can write to.
QUrl ProductWebPage();
// The referral service's mailbox, and the member number every installation
// sends it (13 digits).
QString ReferralServiceMailbox();
QString ReferralMemberNumber();

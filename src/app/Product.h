#pragma once
#include <QString>
#include <QUrl>

// The product's addresses outside the program, in one place: its web page
// and online tour, and the tenant-referral service the landlord can write to.
QUrl ProductWebPage();
QUrl ProductTourPage();
// The referral service's mailbox, and the member number every installation
// sends it (13 digits).
QString ReferralServiceMailbox();
QString ReferralMemberNumber();

#pragma once
#include "ledger/settings/MailSettings.h"
#include "mail/MailMessage.h"
#include "store/LaterWords.h"

#include <QString>
#include <QStringList>

class Store;

// What the landlord sends the tenant-referral service: a request for
// tenants with the landlord's details, or a message of the landlord's own.
// The contact window and `haverlet-cli referral` make them alike.
namespace ReferralText {
inline const QString RequestSubject = "Request For Tenant";
inline const LaterWords RequestConnectFailed{QT_TRANSLATE_NOOP("Words", "Can not connect to SMTP Server...")};
inline const LaterWords MessageConnectFailed{QT_TRANSLATE_NOOP("Words", "Can not connect to SMTP Server")};
inline const LaterWords RequestSent{QT_TRANSLATE_NOOP("Words", "Your Request has been sent!")};
inline const LaterWords MessageSent{QT_TRANSLATE_NOOP("Words", "Your Message has been sent!")};
} // namespace ReferralText

// The landlord's details the messages carry (the row of `optional`).
struct ReferralOwner
{
    QString EmailName, EmailAddress, Address, City, State, Zip, RSMessage;
};
ReferralOwner ReadReferralOwner(Store& store);

// The settings to send to the service with (the password read back from the
// secret store); refused while they can not send: no server or no sender.
MailSettings ReferralMailSettings(Store& store);

// A request needs a phone number and a time from which the landlord can be
// reached ("Anytime" or not); a message needs a subject and a text that are
// not blank. Each refuses with the window's words.
void CheckReferralRequest(const QString& phone, bool timeGiven);
void CheckReferralMessage(const QString& subject, const QString& message);

// The lines added to the request's note each time the member page is left.
QStringList ReferralNoteLines(const ReferralOwner& owner);
// "Time : Anytime", or "Time : " the first time " until " the second.
QString ReferralTimeLine(bool anytime, const QString& from, const QString& until);

// The request and the message, to `to` (the service's mailbox unless changed).
MailMessage ReferralRequest(const ReferralOwner& owner, const QString& to, const QString& memberId,
                            const QString& phone, const QString& timeLine, const QString& note);
MailMessage ReferralMessage(const ReferralOwner& owner, const QString& to, const QString& subject,
                            const QString& message);

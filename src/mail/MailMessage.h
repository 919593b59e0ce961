#pragma once
#include "store/LaterWords.h"

#include <QByteArray>
#include <QString>
#include <vector>

// One message to one recipient: the recipient, with its name, is also the
// "To" header. A message with an HTML body carries the plain text beside it,
// so a reader that shows no HTML still shows the same bill.
// A picture that goes with a message (a bill's QR code): shown by the
// HTML body where it names the content ID ("cid:..."), and attached beside
// a plain-text body.
struct MailPicture
{
    QString contentId;
    QString fileName;
    QByteArray png;
};

struct MailMessage
{
    QString to;
    QString subject;
    QString text;
    QString html;   // empty: a plain-text message
    QString toName; // the recipient's name in "To"; empty: the address alone
    std::vector<MailPicture> pictures;
};

// How a send ended. A message that was not sent is not sent at all: nothing
// of it counts as delivered.
struct MailResult
{
    enum Outcome {
        Sent,
        NotConnected, // no working connection to the server could be made, or it stopped answering
        NotSent,      // the server was reached but did not take the message
    };
    Outcome outcome = NotSent;
    QString reason; // the server's own words, or what failed on the way

    bool sent() const { return outcome == Sent; }
    // The words of a failure: `connectFailed` when no connection could be
    // made, "Send Mail Failed..." otherwise; the reason on the next line.
    QString failureText(const QString& connectFailed) const;
};

namespace MailText {
inline const LaterWords ConnectFailed{QT_TRANSLATE_NOOP("Words", "Can not make connection....")};
inline const LaterWords SendFailed{QT_TRANSLATE_NOOP("Words", "Send Mail Failed...")};
} // namespace MailText

inline QString MailResult::failureText(const QString& connectFailed) const
{
    const QString first = outcome == NotConnected ? connectFailed : MailText::SendFailed.text();
    return reason.isEmpty() ? first : first + '\n' + reason;
}

/*
 * Runs one mail send for a window. MailSending bundles the paused window, the sender and its wait
 * box, and lives as a child of the window. SendMailMessage starts the sender and, when it reports
 * finished, queues the clean-up on the window. Destroying the bundle closes the wait box and
 * enables the window again before a failure is shown and the callback runs.
 */
#include "MailWait.h"

#include "MessageService.h"
#include "mail/MailSender.h"
#include "store/Words.h"

#include <QWidget>

MailWaitBox::MailWaitBox(MailSender& sender)
{
    // These connections have no context object, so they last as long as the sender; the destructor
    // cuts them by hand.
    m_connecting = QObject::connect(&sender, &MailSender::connecting,
                                    [] { ShowMsgBox(Words::tr("Please Wait"), Words::tr("Connecting to server...")); });
    m_connected = QObject::connect(&sender, &MailSender::connected,
                                   [] { ShowMsgBox(Words::tr("Please Wait"), Words::tr("Sending Mail...")); });
}

MailWaitBox::~MailWaitBox()
{
    QObject::disconnect(m_connecting);
    QObject::disconnect(m_connected);
    CloseMsgBox();
}

InputPaused::InputPaused(QWidget* window) : m_window(window)
{
    m_window->setEnabled(false);
}

InputPaused::~InputPaused()
{
    m_window->setEnabled(true);
}

void ShowMailFailure(const MailResult& result, const QString& connectFailed)
{
    ShowMsgDlg(result.failureText(connectFailed), MsgKind::Information, MsgButtons::Ok);
}

namespace {

// One message under way from a window, a child of it.
class MailSending : public QObject
{
public:
    MailSending(QWidget* window, const MailSettings& settings) :
        QObject(window), paused(window), sender(settings), wait(sender)
    {}
    // Members are built in this order and destroyed in reverse: the wait box closes, the sender
    // goes, then the window takes input again.
    InputPaused paused;
    MailSender sender;
    MailWaitBox wait;
};

} // namespace

void SendMailMessage(const MailSettings& settings, const MailMessage& message, QWidget* window,
                     const QString& connectFailed, const std::function<void(const MailResult&)>& done)
{
    auto* sending = new MailSending(window, settings);
    QObject::connect(&sending->sender, &MailSender::finished, sending,
                     [sending, window, connectFailed, done](const MailResult& result) {
                         // Let go once the sender's own signal has returned.
                         QMetaObject::invokeMethod(
                             window,
                             [sending, result, connectFailed, done] {
                                 // Deleting first closes the wait box and re-enables the window
                                 // before a failure dialog opens.
                                 delete sending;
                                 if (!result.sent())
                                     ShowMailFailure(result, connectFailed);
                                 if (done)
                                     done(result);
                             },
                             Qt::QueuedConnection);
                     });
    sending->sender.start(message);
}

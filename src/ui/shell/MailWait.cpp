#include "MailWait.h"

#include "MessageService.h"
#include "mail/MailSender.h"

#include <QWidget>

MailWaitBox::MailWaitBox(MailSender& sender)
{
    m_connecting = QObject::connect(&sender, &MailSender::connecting,
                                    [] { ShowMsgBox("Please Wait", "Connecting to server..."); });
    m_connected = QObject::connect(&sender, &MailSender::connected,
                                   [] { ShowMsgBox("Please Wait", "Sending Mail..."); });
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

MailResult SendMailMessage(MailSender& sender, const MailMessage& message, QWidget* window,
                           const QString& connectFailed)
{
    MailResult result;
    {
        MailWaitBox wait(sender);
        InputPaused paused(window);
        result = sender.send(message);
    }
    if (!result.sent())
        ShowMailFailure(result, connectFailed);
    return result;
}

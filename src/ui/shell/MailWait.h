#pragma once
#include "mail/MailMessage.h"

#include <QMetaObject>
#include <QString>

class MailSender;
class QWidget;

// The wait box while a sender works: "Please Wait" with "Connecting to
// server..." when a message sets out, "Sending Mail..." once the connection
// is up. It closes when this object goes, however the sending ended.
class MailWaitBox
{
public:
    explicit MailWaitBox(MailSender& sender);
    ~MailWaitBox();
    MailWaitBox(const MailWaitBox&) = delete;
    MailWaitBox& operator=(const MailWaitBox&) = delete;

private:
    QMetaObject::Connection m_connecting;
    QMetaObject::Connection m_connected;
};

// While mail is sent a window takes no input: sending waits in an event
// loop, where a second click would send again.
class InputPaused
{
public:
    explicit InputPaused(QWidget* window);
    ~InputPaused();
    InputPaused(const InputPaused&) = delete;
    InputPaused& operator=(const InputPaused&) = delete;

private:
    QWidget* m_window;
};

// A failed send in the message dialog (Information, OK): `connectFailed` when
// no connection could be made, "Send Mail Failed..." otherwise, each with the
// reason on the next line.
void ShowMailFailure(const MailResult& result, const QString& connectFailed = MailText::ConnectFailed);

// One message with the wait box up and `window` taking no input meanwhile;
// a failure is then shown. Returns the outcome.
MailResult SendMailMessage(MailSender& sender, const MailMessage& message, QWidget* window,
                           const QString& connectFailed = MailText::ConnectFailed);

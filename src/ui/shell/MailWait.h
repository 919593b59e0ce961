#pragma once
#include "mail/MailMessage.h"

#include <QMetaObject>
#include <QString>
#include <functional>

class MailSender;
class QWidget;
struct MailSettings;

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

// While mail is sent a window takes no input: a second click would send again.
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

// Starts one message with the wait box up and `window` taking no input
// meanwhile, and returns; once it went or failed, a failure is shown and
// `done` hears the outcome. The sending belongs to `window`: closing the
// window (or quitting) cancels it, and `done` is then not called.
void SendMailMessage(const MailSettings& settings, const MailMessage& message, QWidget* window,
                     const QString& connectFailed, const std::function<void(const MailResult&)>& done);

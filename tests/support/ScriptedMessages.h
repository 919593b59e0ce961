#pragma once
#include "ui/shell/MessageService.h"

#include <QList>
#include <QQueue>
#include <QStringList>
#include <QUrl>

// The message service of GUI tests: installs itself for its lifetime,
// answers questions from queues and records everything that was shown.
// A question with no queued answer gets the Escape answer (No, Cancel, OK)
// and is counted in unanswered. Anything shown while a unit of work that may
// run again is running (ConflictRetry) stops the test.
class ScriptedMessages : public MessageService
{
public:
    struct Shown
    {
        QString what; // "dlg", "box", "message", "error", "input", "password", "open", "save", "print"
        QString text;
        MsgKind kind = MsgKind::Information;
        MsgButtons buttons = MsgButtons::Ok;
        MsgDefault answer = MsgDefault::Safe; // what Enter would give
    };

    ScriptedMessages();
    ~ScriptedMessages() override;

    QQueue<int> answers;                   // for showMsgDlg
    QQueue<std::optional<QString>> inputs; // for inputQuery and inputPassword
    QQueue<QString> files;                 // for the file dialogs
    // For the print dialog: the PDF file a test prints to; none cancels.
    QQueue<QString> printFiles;
    QList<Shown> shown;
    QStringList folders; // where each file dialog was asked to start (a folder, or a file in it)
    QList<QUrl> urls;
    bool browser = true; // whether the desktop can open a web page
    int unanswered = 0;

    bool boxVisible = false;
    QString boxTitle;
    QString boxText;

    // The texts shown of one kind ("dlg", "message", "error", ...).
    QStringList texts(const QString& what) const;
    void clear();

    int showMsgDlg(const QString& text, MsgKind kind, MsgButtons buttons, MsgDefault answer) override;
    void showMsgBox(const QString& title, const QString& text) override;
    void closeMsgBox() override;
    void showMessage(const QString& text) override;
    void showError(const QString& text) override;
    std::optional<QString> inputQuery(const QString& caption, const QString& prompt, const QString& initial) override;
    // Recorded as "password": the typed text is not shown.
    std::optional<QString> inputPassword(const QString& caption, const QString& prompt) override;
    QString openFileName(const QString& caption, const QString& folder, const QString& filter) override;
    QString saveFileName(const QString& caption, const QString& folder, const QString& filter) override;
    bool choosePrinter(QPrinter& printer) override;
    bool openUrl(const QUrl& url) override;

private:
    std::optional<QString> nextInput();
    // Stops the test where a question or notice is shown inside ConflictRetry.
    static void requireNoRetry(const QString& what);

    MessageService* m_before;
};

/*
 * Stands in for the program's dialogs and notices during a test. Each override checks
 * ConflictRetry, appends a Shown record, and then takes its answer from the front of the matching
 * public queue. Tests fill the queues before acting and read shown, folders, urls and unanswered
 * afterwards. The constructor installs this object and the destructor puts back the service it
 * replaced, so instances must be destroyed in reverse order of creation.
 */
#include "ScriptedMessages.h"

#include "app/ConflictRetry.h"

#include <QPrinter>
#include <cstdio>
#include <cstdlib>

// m_before keeps whatever SetMessageService hands back, which is the service that was in place
// before.
ScriptedMessages::ScriptedMessages() : m_before(SetMessageService(this)) {}

ScriptedMessages::~ScriptedMessages()
{
    SetMessageService(m_before);
}

void ScriptedMessages::requireNoRetry(const QString& what)
{
    // A unit of work that may run again must not ask: it would ask twice,
    // or act on an answer given to books that changed meanwhile.
    if (!ConflictRetry::running())
        return;
    std::fprintf(stderr, "asked inside a unit of work that may run again: %s\n", qPrintable(what));
    // abort ends the process on the spot, so control never returns into the unit of work that
    // asked.
    std::abort();
}

QStringList ScriptedMessages::texts(const QString& what) const
{
    QStringList out;
    for (const Shown& s : shown)
        if (s.what == what)
            out << s.text;
    return out;
}

void ScriptedMessages::clear()
{
    answers.clear();
    inputs.clear();
    files.clear();
    printFiles.clear();
    shown.clear();
    urls.clear();
    // folders, browser and the box fields are kept.
    unanswered = 0;
}

int ScriptedMessages::showMsgDlg(const QString& text, MsgKind kind, MsgButtons buttons, MsgDefault answer)
{
    requireNoRetry(text);
    shown << Shown{"dlg", text, kind, buttons, answer};
    if (!answers.isEmpty())
        return answers.dequeue();
    // Only questions with a choice are counted: an OK-only notice with no queued answer does not
    // raise unanswered.
    if (buttons != MsgButtons::Ok)
        ++unanswered;
    // Example: a YesNo question with answers empty raises unanswered from 0 to 1 and returns mrNo.
    return buttons == MsgButtons::YesNo ? mrNo : buttons == MsgButtons::OkCancel ? mrCancel : mrOk;
}

// The wait box is only recorded and mirrored in the box fields; it is not checked against
// ConflictRetry.
void ScriptedMessages::showMsgBox(const QString& title, const QString& text)
{
    shown << Shown{"box", text};
    boxVisible = true;
    boxTitle = title;
    boxText = text;
}

void ScriptedMessages::closeMsgBox()
{
    boxVisible = false;
}

void ScriptedMessages::showMessage(const QString& text)
{
    requireNoRetry(text);
    shown << Shown{"message", text};
}

void ScriptedMessages::showError(const QString& text)
{
    requireNoRetry(text);
    shown << Shown{"error", text};
}

std::optional<QString> ScriptedMessages::inputQuery(const QString& caption, const QString& prompt,
                                                    const QString& initial)
{
    requireNoRetry(prompt);
    shown << Shown{"input", prompt};
    return nextInput();
}

std::optional<QString> ScriptedMessages::inputPassword(const QString&, const QString& prompt)
{
    requireNoRetry(prompt);
    shown << Shown{"password", prompt};
    return nextInput();
}

std::optional<QString> ScriptedMessages::nextInput()
{
    // An empty queue means cancel: nullopt, counted as unanswered. A queued nullopt also cancels
    // but is not counted.
    if (inputs.isEmpty()) {
        ++unanswered;
        return std::nullopt;
    }
    return inputs.dequeue();
}

QString ScriptedMessages::openFileName(const QString& caption, const QString& folder, const QString&)
{
    requireNoRetry(caption);
    shown << Shown{"open", caption};
    folders << folder;
    // An empty queue gives an empty name, but folders is appended either way.
    return files.isEmpty() ? QString() : files.dequeue();
}

QString ScriptedMessages::saveFileName(const QString& caption, const QString& folder, const QString&)
{
    requireNoRetry(caption);
    shown << Shown{"save", caption};
    folders << folder;
    return files.isEmpty() ? QString() : files.dequeue();
}

bool ScriptedMessages::choosePrinter(QPrinter& printer)
{
    requireNoRetry(QString("print"));
    shown << Shown{"print", printer.docName()};
    if (printFiles.isEmpty())
        return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printFiles.dequeue());
    return true;
}

bool ScriptedMessages::openUrl(const QUrl& url)
{
    requireNoRetry(url.toString());
    // URLs go to urls only, not to shown.
    urls << url;
    return browser;
}

#include "ScriptedMessages.h"

#include <QPrinter>

ScriptedMessages::ScriptedMessages() : m_before(SetMessageService(this)) {}

ScriptedMessages::~ScriptedMessages()
{
    SetMessageService(m_before);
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
    unanswered = 0;
}

int ScriptedMessages::showMsgDlg(const QString& text, MsgKind kind, MsgButtons buttons, MsgDefault answer)
{
    shown << Shown{"dlg", text, kind, buttons, answer};
    if (!answers.isEmpty())
        return answers.dequeue();
    if (buttons != MsgButtons::Ok)
        ++unanswered;
    return buttons == MsgButtons::YesNo ? mrNo : buttons == MsgButtons::OkCancel ? mrCancel : mrOk;
}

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
    shown << Shown{"message", text};
}

void ScriptedMessages::showError(const QString& text)
{
    shown << Shown{"error", text};
}

std::optional<QString> ScriptedMessages::inputQuery(const QString& caption, const QString& prompt,
                                                    const QString& initial)
{
    shown << Shown{"input", prompt};
    return nextInput();
}

std::optional<QString> ScriptedMessages::inputPassword(const QString&, const QString& prompt)
{
    shown << Shown{"password", prompt};
    return nextInput();
}

std::optional<QString> ScriptedMessages::nextInput()
{
    if (inputs.isEmpty()) {
        ++unanswered;
        return std::nullopt;
    }
    return inputs.dequeue();
}

QString ScriptedMessages::openFileName(const QString& caption, const QString& folder, const QString&)
{
    shown << Shown{"open", caption};
    folders << folder;
    return files.isEmpty() ? QString() : files.dequeue();
}

QString ScriptedMessages::saveFileName(const QString& caption, const QString& folder, const QString&)
{
    shown << Shown{"save", caption};
    folders << folder;
    return files.isEmpty() ? QString() : files.dequeue();
}

bool ScriptedMessages::choosePrinter(QPrinter& printer)
{
    shown << Shown{"print", printer.docName()};
    if (printFiles.isEmpty())
        return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printFiles.dequeue());
    return true;
}

bool ScriptedMessages::openUrl(const QUrl& url)
{
    urls << url;
    return browser;
}

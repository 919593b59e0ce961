/*
 * Holds the process-wide message service: an installed one when one is set, otherwise a windowed
 * one made on first use. The shorthand dialogs, the file-write check and the web-page hand-over
 * all go through it.
 */
#include "MessageService.h"

#include "WidgetMessageService.h"
#include "ledger/common/OutputFile.h"
#include "ledger/common/Refusal.h"
#include "store/Words.h"

#include <QDir>

#include <memory>

namespace {
MessageService* installed = nullptr;
// The windowed service is owned here and kept while another is installed, so installing nullptr
// goes back to the same one.
std::unique_ptr<WidgetMessageService> windowed;
} // namespace

MessageService& Messages()
{
    if (installed)
        return *installed;
    if (!windowed)
        windowed = std::make_unique<WidgetMessageService>();
    return *windowed;
}

MessageService* SetMessageService(MessageService* service)
{
    MessageService* before = installed;
    installed = service;
    return before;
}

MessageService* InstalledMessageService()
{
    return installed;
}

int ShowMsgDlg(const QString& text, MsgKind kind, MsgButtons buttons, MsgDefault answer)
{
    return Messages().showMsgDlg(text, kind, buttons, answer);
}

void ShowMsgBox(const QString& title, const QString& text)
{
    Messages().showMsgBox(title, text);
}

void CloseMsgBox()
{
    Messages().closeMsgBox();
}

bool AskDelete(const QString& question, const QString& what)
{
    // An empty `what` leaves only the question, without an empty second line.
    const QString text = what.isEmpty() ? question : question + "\n" + what;
    return ShowMsgDlg(text, MsgKind::Confirmation, MsgButtons::YesNo) == mrYes;
}

bool AskToWriteFile(const QString& file)
{
    try {
        CheckOutputFile(file);
    } catch (const Refusal& e) {
        ShowMsgDlg(e.message(), MsgKind::Information, MsgButtons::Ok);
        return false;
    }
    // A file that does not exist is written without asking. An existing one is replaced only on
    // Yes, and Enter gives No, the Safe default.
    return !OutputFileExists(file)
        || ShowMsgDlg(Words::tr("%1 already exists.\nDo you want to replace it?").arg(QDir::toNativeSeparators(file)),
                      MsgKind::Confirmation, MsgButtons::YesNo)
        == mrYes;
}

void OpenWebPage(const QUrl& url)
{
    if (!Messages().openUrl(url))
        Messages().showMessage(
            Words::tr("No web browser could be started to open %1. Open it in your browser yourself.")
                .arg(url.toString()));
}

#pragma once
#include <QString>
#include <QUrl>
#include <optional>

class QPrinter;

// Title kinds of the message dialog.
enum class MsgKind { Information, Confirmation };
// Button sets of the message dialog: left (default, Enter) and right (Escape).
enum class MsgButtons { YesNo, OkCancel, Ok };
// The standard dialog results.
enum MsgResult { mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };
// The answer Enter gives to a question: the safe one (No, Cancel), which
// neither charges, posts, replaces nor takes back anything, unless the caller
// says the question is harmless either way and Yes (OK) may be the default.
enum class MsgDefault { Safe, Yes };

// Every question, notice, wait box, standard dialog and hand-over to the
// desktop goes through this one service. The program installs the windowed
// one; a test installs a scripted one that answers from a queue and records
// what was shown, so no test pokes at modal windows.
class MessageService
{
public:
    virtual ~MessageService() = default;

    // The program's own modal message dialog, centred on the window it
    // answers; returns an MsgResult.
    virtual int showMsgDlg(const QString& text, MsgKind kind, MsgButtons buttons, MsgDefault answer) = 0;

    // The wait box: shown without blocking, its text replaced by a second
    // call while it is up; closing it when hidden does nothing.
    virtual void showMsgBox(const QString& title, const QString& text) = 0;
    virtual void closeMsgBox() = 0;

    // The platform's plain message box with an OK button.
    virtual void showMessage(const QString& text) = 0;
    // The platform's error box: a failure of the store, with its own message.
    virtual void showError(const QString& text) = 0;
    // The platform's one-line input dialog; empty when cancelled.
    virtual std::optional<QString> inputQuery(const QString& caption, const QString& prompt,
                                              const QString& initial = {}) = 0;
    // The same dialog asking for a password: the typed text is not shown.
    virtual std::optional<QString> inputPassword(const QString& caption, const QString& prompt)
    {
        return inputQuery(caption, prompt);
    }
    // The platform's file dialogs; an empty text when cancelled. The save
    // dialog does not ask about replacing a file: AskToWriteFile does.
    virtual QString openFileName(const QString& caption, const QString& folder, const QString& filter) = 0;
    virtual QString saveFileName(const QString& caption, const QString& folder, const QString& filter) = 0;
    // The platform's print dialog on `printer`; whether the user chose to print.
    virtual bool choosePrinter(QPrinter& printer) = 0;
    // Opens a web page with the desktop's default handler; false when none
    // could be started.
    virtual bool openUrl(const QUrl& url) = 0;
};

// The service in use. Until one is installed, the windowed service is made on
// first use (it needs a running QApplication).
MessageService& Messages();
// Installs a service (not owned) and returns the one it replaces; nullptr
// goes back to the windowed service.
MessageService* SetMessageService(MessageService* service);
// The installed service; nullptr when none is.
MessageService* InstalledMessageService();

// Shorthands the windows use.
int ShowMsgDlg(const QString& text, MsgKind kind, MsgButtons buttons, MsgDefault answer = MsgDefault::Safe);
void ShowMsgBox(const QString& title, const QString& text);
void CloseMsgBox();

// Asks a delete question (Confirmation, Yes/No): the system's question, and
// under it what would be deleted. True on Yes.
bool AskDelete(const QString& question, const QString& what);
// Before a window writes a file the user named: refuses one the program may
// not write (a notice with the reason, see CheckOutputFile), and asks before
// replacing an existing file (Confirmation, Yes/No). True when it may be written.
bool AskToWriteFile(const QString& file);
// Opens a web page; where the desktop has no browser to open it, says so.
void OpenWebPage(const QUrl& url);

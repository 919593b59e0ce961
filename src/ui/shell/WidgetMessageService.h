#pragma once
#include "MessageService.h"

#include <QPointer>

class QWidget;
class TMsgDlg;
class TMsgBox;

// The service the program runs with: the shared message dialog and wait box
// in the program's look, and the platform's standard dialogs.
class WidgetMessageService : public MessageService
{
public:
    WidgetMessageService();
    ~WidgetMessageService() override;

    // Start-up creates both shared windows before the event loop runs; they
    // are reused by every caller for the whole run.
    void createWindows();
    TMsgDlg* msgDlg();
    TMsgBox* msgBox();

    int showMsgDlg(const QString& text, MsgKind kind, MsgButtons buttons, MsgDefault answer) override;
    void showMsgBox(const QString& title, const QString& text) override;
    void closeMsgBox() override;
    void showMessage(const QString& text) override;
    void showError(const QString& text) override;
    std::optional<QString> inputQuery(const QString& caption, const QString& prompt, const QString& initial) override;
    std::optional<QString> inputPassword(const QString& caption, const QString& prompt) override;
    QString openFileName(const QString& caption, const QString& folder, const QString& filter) override;
    QString saveFileName(const QString& caption, const QString& folder, const QString& filter) override;
    bool choosePrinter(QPrinter& printer) override;
    bool openUrl(const QUrl& url) override;

private:
    QPointer<TMsgDlg> m_dlg;
    QPointer<TMsgBox> m_box;
};

// The window a dialog answers: the modal dialog on top, else the active
// window, else (where no window manager makes one active) the program's
// topmost visible window; never `except`. nullptr when none is shown.
QWidget* DialogOwner(const QWidget* except = nullptr);
// Moves `dialog` to the centre of `owner`, or of the screen without one,
// kept on the screen.
void CentreOn(QWidget* dialog, const QWidget* owner);

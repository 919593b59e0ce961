/*
 * Puts the program's messages and prompts on screen with widgets. The shared message dialog and
 * message box are made on first use, or all at once by createWindows, and then reused; they are
 * held in QPointers, which go null when a window is destroyed, so the next use makes a new one.
 * Every standard dialog is parented to DialogOwner(), which picks the window the user is dealing
 * with. CentreOn places the shared windows over that owner and keeps them inside the screen's
 * available area.
 */
#include "WidgetMessageService.h"

#include "TMsgBox.h"
#include "TMsgDlg.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QScreen>

#include <algorithm>

namespace {
QWidget* owner()
{
    return DialogOwner();
}

// A cancelled dialog gives nullopt, so a caller can tell it apart from an accepted empty text.
std::optional<QString> askText(const QString& caption, const QString& prompt, QLineEdit::EchoMode echo,
                               const QString& initial)
{
    bool ok = false;
    const QString text = QInputDialog::getText(owner(), caption, prompt, echo, initial, &ok);
    if (!ok)
        return std::nullopt;
    return text;
}
} // namespace

WidgetMessageService::WidgetMessageService() = default;

WidgetMessageService::~WidgetMessageService()
{
    // Windows can only be destroyed while the application still exists; a
    // service outliving it leaves them to the end of the process.
    if (QCoreApplication::instance()) {
        // Deleting a null QPointer does nothing, so a window that was never made or is already
        // gone is skipped.
        delete m_dlg;
        delete m_box;
    }
}

void WidgetMessageService::createWindows()
{
    // Called only to create the windows; the returned pointers are not needed here.
    msgDlg();
    msgBox();
}

TMsgDlg* WidgetMessageService::msgDlg()
{
    if (!m_dlg)
        m_dlg = new TMsgDlg;
    return m_dlg;
}

TMsgBox* WidgetMessageService::msgBox()
{
    if (!m_box)
        m_box = new TMsgBox;
    return m_box;
}

int WidgetMessageService::showMsgDlg(const QString& text, MsgKind kind, MsgButtons buttons, MsgDefault answer)
{
    TMsgDlg* dlg = msgDlg();
    // The text is set before centring because CentreOn resizes the dialog to its contents. The
    // dialog is passed as `except` so it can never be its own owner.
    dlg->setup(text, kind, buttons, answer);
    CentreOn(dlg, DialogOwner(dlg));
    return dlg->exec();
}

void WidgetMessageService::showMsgBox(const QString& title, const QString& text)
{
    TMsgBox* box = msgBox();
    // Only a box that is not yet shown is centred; a visible box whose text changes stays where it
    // is.
    if (!box->isVisible())
        CentreOn(box, DialogOwner(box));
    box->showText(title, text);
}

void WidgetMessageService::closeMsgBox()
{
    if (m_box)
        m_box->hide();
}

void WidgetMessageService::showMessage(const QString& text)
{
    QMessageBox::information(owner(), QApplication::applicationName(), text);
}

void WidgetMessageService::showError(const QString& text)
{
    QMessageBox::critical(owner(), QApplication::applicationName(), text);
}

std::optional<QString> WidgetMessageService::inputQuery(const QString& caption, const QString& prompt,
                                                        const QString& initial)
{
    return askText(caption, prompt, QLineEdit::Normal, initial);
}

std::optional<QString> WidgetMessageService::inputPassword(const QString& caption, const QString& prompt)
{
    return askText(caption, prompt, QLineEdit::Password, {});
}

QString WidgetMessageService::openFileName(const QString& caption, const QString& folder, const QString& filter)
{
    return QFileDialog::getOpenFileName(owner(), caption, folder, filter);
}

QString WidgetMessageService::saveFileName(const QString& caption, const QString& folder, const QString& filter)
{
    // The overwrite question is turned off, so the name comes back as chosen even when the file
    // exists.
    return QFileDialog::getSaveFileName(owner(), caption, folder, filter, nullptr, QFileDialog::DontConfirmOverwrite);
}

bool WidgetMessageService::choosePrinter(QPrinter& printer)
{
    QPrintDialog dialog(&printer, owner());
    // True only when the user accepted the dialog.
    return dialog.exec() == QDialog::Accepted;
}

bool WidgetMessageService::openUrl(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

QWidget* DialogOwner(const QWidget* except)
{
    // An owner must exist, must not be the excluded window, and must be visible.
    const auto usable = [except](QWidget* w) { return w && w != except && w->isVisible(); };
    if (QWidget* modal = QApplication::activeModalWidget(); usable(modal))
        return modal;
    if (QWidget* active = QApplication::activeWindow(); usable(active))
        return active;
    // No window is active without a window manager: a modal dialog shown is
    // on top of the others, else the first window shown.
    QWidget* shown = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // Popups, tooltips and minimised windows are never taken as owners.
        if (!usable(w) || w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip || w->isMinimized())
            continue;
        if (w->isModal())
            return w;
        if (!shown)
            shown = w;
    }
    return shown;
}

void CentreOn(QWidget* dialog, const QWidget* owner)
{
    // Resizes first so that frameGeometry has the size the dialog will be shown at.
    dialog->adjustSize();
    QScreen* screen = owner ? owner->screen() : dialog->screen();
    // Without a screen the rectangle is invalid and the clamping below is skipped.
    const QRect area = screen ? screen->availableGeometry() : QRect();
    const QPoint centre = owner ? owner->frameGeometry().center() : area.center();
    QRect placed(QPoint(), dialog->frameGeometry().size());
    placed.moveCenter(centre);
    // Right and bottom are clamped before left and top, so a dialog larger than the area still
    // keeps its top-left corner on screen. For example, a 600-wide dialog centred at x 1800 on a
    // screen ending at 1919 would span about 1500 to 2099, so it is moved left to end at 1919.
    if (area.isValid()) {
        placed.moveRight(std::min(placed.right(), area.right()));
        placed.moveBottom(std::min(placed.bottom(), area.bottom()));
        placed.moveLeft(std::max(placed.left(), area.left()));
        placed.moveTop(std::max(placed.top(), area.top()));
    }
    dialog->move(placed.topLeft());
}

#include "WidgetMessageService.h"

#include "TMsgBox.h"
#include "TMsgDlg.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>

namespace {
QWidget* owner()
{
    return QApplication::activeWindow();
}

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
        delete m_dlg;
        delete m_box;
    }
}

void WidgetMessageService::createWindows()
{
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

int WidgetMessageService::showMsgDlg(const QString& text, MsgKind kind, MsgButtons buttons)
{
    return msgDlg()->execute(text, kind, buttons);
}

void WidgetMessageService::showMsgBox(const QString& title, const QString& text)
{
    msgBox()->showText(title, text);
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
    return QFileDialog::getSaveFileName(owner(), caption, folder, filter, nullptr, QFileDialog::DontConfirmOverwrite);
}

bool WidgetMessageService::choosePrinter(QPrinter& printer)
{
    QPrintDialog dialog(&printer, owner());
    return dialog.exec() == QDialog::Accepted;
}

bool WidgetMessageService::openUrl(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

/*
 * Shows a delivery summary read-only in a dialog, with OK to close it and a button that saves the
 * same text to a file. The constructor puts the text in once; text() reads it back from the
 * editor, and SaveButtonClick writes what text() returns.
 */
#include "TDeliverySummaryForm.h"

#include "ledger/common/Refusal.h"
#include "reports/ReportExport.h"
#include "store/Clock.h"
#include "ui/shell/MessageService.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TDeliverySummaryForm::TDeliverySummaryForm(const QString& summary, QWidget* parent) :
    TForm(tr("Delivery Summary"), parent)
{
    setObjectName("DeliverySummaryForm");
    m_text = new QPlainTextEdit(body());
    m_text->setObjectName("SummaryText");
    m_text->setAccessibleName(tr("Delivery summary"));
    m_text->setReadOnly(true);
    // No wrapping, so each tenant's line stays one line and the list scrolls sideways.
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setPlainText(summary);
    auto* save = new QPushButton(tr("&Save as text"), body());
    save->setObjectName("SaveButton");
    save->setAccessibleName(tr("Save as text"));
    // Not an auto-default, so Enter still presses OK, the default button.
    save->setAutoDefault(false);
    auto* ok = new QPushButton(tr("&OK"), body());
    ok->setObjectName("OKButton");
    ok->setDefault(true);
    connect(save, &QPushButton::clicked, this, &TDeliverySummaryForm::SaveButtonClick);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(save);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    auto* layout = new QVBoxLayout(body());
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(m_text, 1);
    layout->addLayout(buttons);
    setTabOrder(m_text, save);
    setTabOrder(save, ok);
    resize(600, 440);
    ok->setFocus();
}

QString TDeliverySummaryForm::text() const
{
    return m_text->toPlainText();
}

void TDeliverySummaryForm::SaveButtonClick()
{
    // The suggested name carries today's date in year-month-day form and sits in the home folder.
    const QString suggested = tr("Bills delivered %1.txt").arg(Clock::today().toString(Qt::ISODate));
    QString file = Messages().saveFileName(tr("Save as text"), QDir::home().filePath(suggested),
                                           tr("Text files (*.txt)"));
    if (file.isEmpty())
        return;
    // The .txt suffix is added only when none was typed: "list" becomes "list.txt", while
    // "list.csv" stays as it is.
    if (QFileInfo(file).suffix().isEmpty())
        file += ".txt";
    try {
        // Written as UTF-8. A Refusal while writing is shown, and the form stays open.
        WriteTextFile(text().toUtf8(), file);
    } catch (const Refusal& e) {
        ShowMsgDlg(e.message(), MsgKind::Information, MsgButtons::Ok);
    }
}

/*
 * Dialog for correcting a stored bill entry's date, amount and due date; the bill ID is shown
 * read-only. The constructor fills the boxes from the stored row it keeps a copy of. OKButtonClick
 * confirms first, then checks only the dates that changed. It then calls Books::ReviseBill inside
 * Perform and records the returned xNo before accepting. Answering No closes the dialog with
 * nothing written.
 */
#include "TBillEntryEditForm.h"

#include "app/TDM.h"
#include "app/actions/BillActions.h"
#include "ui/shell/BusyCursor.h"
#include "ui/shell/DateBox.h"
#include "ui/shell/DialogButtons.h"
#include "ui/shell/MessageService.h"
#include "ui/shell/MoneyEdit.h"
#include "ui/shell/Operation.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <tuple>

namespace {

QDateEdit* datePicker(const QString& name, const QString& accessible, const QDate& date, QWidget* parent)
{
    // Every date box on this form is built the same way: named, given its accessible name, set to
    // the stored date, 130 pixels wide.
    QDateEdit* picker = MakeDateBox(name, accessible, parent);
    picker->setDate(date);
    picker->setFixedWidth(130);
    return picker;
}

} // namespace

TBillEntryEditForm::TBillEntryEditForm(TDM& dm, const BillEntryRow& stored, QWidget* parent) :
    TForm(tr("Bill Entry Editing"), parent), m_dm(dm), m_stored(stored)
{
    setObjectName("BillEntryEditForm");
    m_date = datePicker("DateEdit", tr("Date"), stored.xDate, body());
    m_bill = new QLineEdit(stored.BillID, body());
    m_bill->setObjectName("BillEdit");
    m_bill->setAccessibleName(tr("Bill"));
    m_bill->setReadOnly(true);
    // Click focus only, and left out of the tab chain below, so Tab moves from the date straight
    // to the amount.
    m_bill->setFocusPolicy(Qt::ClickFocus);
    m_bill->setMinimumWidth(200);
    // The cursor is put at the start so a long bill ID shows its beginning.
    m_bill->setCursorPosition(0);
    m_amount = new MoneyEdit("AmountEdit", body(), MoneyEdit::Kind::Currency);
    m_amount->setAccessibleName(tr("Amount"));
    m_amount->setFixedWidth(170);
    m_amount->setAmount(stored.Amount);
    m_dueDate = datePicker("DueDateEdit", tr("Date Due"), stored.xDueDate, body());

    auto* form = new QFormLayout;
    form->setHorizontalSpacing(10);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    form->addRow(tr("Date"), m_date);
    form->addRow(tr("Bill"), m_bill);
    form->addRow(tr("Amount"), m_amount);
    form->addRow(tr("Date Due"), m_dueDate);

    const OkCancelRow buttons = MakeOkCancel(this, body());
    connect(buttons.ok, &QPushButton::clicked, this, &TBillEntryEditForm::OKButtonClick);

    auto* layout = new QVBoxLayout(body());
    layout->setContentsMargins(16, 14, 16, 12);
    layout->setSpacing(14);
    layout->addLayout(form);
    layout->addStretch(1);
    layout->addLayout(buttons.row);
    setTabOrder(m_date, m_amount);
    setTabOrder(m_amount, m_dueDate);
    setTabOrder(m_dueDate, buttons.ok);
    setTabOrder(buttons.ok, buttons.cancel);
    setMinimumWidth(360);
    m_date->setFocus();
}

void TBillEntryEditForm::OKButtonClick()
{
    // No rejects the whole dialog, not just the question, so the edit is abandoned.
    if (ShowMsgDlg(tr("Process this modification?"), MsgKind::Confirmation, MsgButtons::YesNo) != mrYes) {
        reject();
        return;
    }
    const QDate due = m_dueDate->date();
    const QDate date = m_date->date();
    // A date left as it was is not asked about again.
    for (const auto& [box, stored, caption] :
         {std::tuple{m_date, m_stored.xDate, tr("Date")}, std::tuple{m_dueDate, m_stored.xDueDate, tr("Date Due")}})
        if (box->date() != stored && !AcceptDistantDate(box->date(), caption)) {
            box->setFocus();
            return;
        }
    qint64 xNo = 0;
    {
        BusyCursor busy;
        // A refused value keeps the window open, so it can be put right.
        if (!Perform(m_dm, [&](Store& store) {
                 xNo = Books::ReviseBill(
                     store, m_stored.xNo,
                     {.Amount = m_amount->amount(tr("Bill Amount")), .xDueDate = due, .xDate = date});
             }).done())
            return;
    }
    // m_revised is set only after a successful revision, so revisedEntry() stays 0 for a cancelled
    // or failed dialog.
    m_revised = xNo;
    accept();
}

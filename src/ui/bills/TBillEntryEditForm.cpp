#include "TBillEntryEditForm.h"

#include "app/TDM.h"
#include "ui/shell/BusyCursor.h"
#include "ui/shell/DateBox.h"
#include "ui/shell/MessageService.h"
#include "ui/shell/MoneyBox.h"
#include "ui/shell/Operation.h"

#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QDateEdit* datePicker(const QString& name, const QString& accessible, const QDate& date, QWidget* parent)
{
    QDateEdit* picker = MakeDateBox(name, accessible, parent);
    picker->setDate(date);
    picker->setFixedWidth(130);
    return picker;
}

} // namespace

TBillEntryEditForm::TBillEntryEditForm(TDM& dm, const BillEntryRow& stored, QWidget* parent) :
    TForm("Bill Entry Editing", parent), m_dm(dm), m_stored(stored)
{
    setObjectName("BillEntryEditForm");
    m_date = datePicker("DateEdit", "Date", stored.xDate, body());
    m_bill = new QLineEdit(stored.BillID, body());
    m_bill->setObjectName("BillEdit");
    m_bill->setAccessibleName("Bill");
    m_bill->setReadOnly(true);
    m_bill->setFocusPolicy(Qt::ClickFocus);
    m_bill->setMinimumWidth(200);
    m_bill->setCursorPosition(0);
    m_amount = MakeMoneyBox("AmountEdit", body(), true);
    m_amount->setAccessibleName("Amount");
    m_amount->setFixedWidth(170);
    m_amount->setValue(stored.Amount);
    m_dueDate = datePicker("DueDateEdit", "Date Due", stored.xDueDate, body());

    auto* form = new QFormLayout;
    form->setHorizontalSpacing(10);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    form->addRow("Date", m_date);
    form->addRow("Bill", m_bill);
    form->addRow("Amount", m_amount);
    form->addRow("Date Due", m_dueDate);

    auto* ok = new QPushButton("&OK", body());
    ok->setObjectName("OKButton");
    ok->setDefault(true);
    auto* cancel = new QPushButton("&Cancel", body());
    cancel->setObjectName("CancelButton");
    connect(ok, &QPushButton::clicked, this, &TBillEntryEditForm::OKButtonClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(body());
    layout->setContentsMargins(16, 14, 16, 12);
    layout->setSpacing(14);
    layout->addLayout(form);
    layout->addStretch(1);
    layout->addLayout(buttons);
    setTabOrder(m_date, m_amount);
    setTabOrder(m_amount, m_dueDate);
    setTabOrder(m_dueDate, ok);
    setTabOrder(ok, cancel);
    setMinimumWidth(360);
    m_date->setFocus();
}

void TBillEntryEditForm::OKButtonClick()
{
    if (ShowMsgDlg("Process this modification?", MsgKind::Confirmation, MsgButtons::YesNo) != mrYes) {
        reject();
        return;
    }
    const double amount = m_amount->value();
    const QDate due = m_dueDate->date();
    const QDate date = m_date->date();
    qint64 xNo = 0;
    {
        BusyCursor busy;
        // A refused value keeps the window open, so it can be put right.
        if (!Perform(m_dm, {TDM::Data::BillEntry, TDM::Data::Balance},
                     [&](Store& store) { xNo = ReviseBillEntry(store, m_stored, amount, due, date); }))
            return;
    }
    m_revised = xNo;
    accept();
}

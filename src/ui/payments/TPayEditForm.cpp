/*
 * Edits a stored payment's amount, discount, check number, method and note, and shows its date and
 * tenant read only. The constructor reads the payment's version and current row. editedPayment
 * lays the fields over that row. OKButtonClick confirms, asks about waivers through AskWaivedWith,
 * then changes the payment with the version read. isChanged compares the fields with the row read,
 * and reject asks before discarding changes unless the payment was saved.
 */
#include "TPayEditForm.h"

#include "WaiverQuestion.h"
#include "app/TDM.h"
#include "app/actions/PaymentActions.h"
#include "ledger/payments/PaymentCorrections.h"
#include "ledger/versions/RowVersions.h"
#include "reports/ReportDocument.h"
#include "store/StoreError.h"
#include "ui/shell/DialogButtons.h"
#include "ui/shell/MessageService.h"
#include "ui/shell/MoneyEdit.h"
#include "ui/shell/Operation.h"
#include "ui/shell/TextBox.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TPayEditForm::TPayEditForm(TDM& dm, const PayEntryRow& stored, QWidget* parent) :
    TForm(tr("Payment Editing"), parent), m_dm(dm), m_stored(stored)
{
    // The payment as stored now, its version read first: the list it was
    // picked from may be older, and a change between the two reads refuses
    // the save rather than passing unseen.
    try {
        m_version = ReadRowStamp(dm.store(), VersionedTable::Payment, stored.xNo).version;
        // A payment no longer found leaves the row as it was picked from the list.
        if (const std::optional<PayEntryRow> now = FindPayment(dm.store(), stored.xNo))
            m_stored = *now;
    } catch (const StoreError&) {
        // The save fails alike and says why.
    }
    setObjectName("PayEditForm");
    m_date = MakeTextBox("DateBox", tr("Date"), 130, body());
    m_date->setText(ReportDate(m_stored.xDate));
    m_tenant = MakeTextBox("TenantBox", tr("Tenant"), 200, body());
    m_tenant->setText(m_stored.TenantID);
    // Date and tenant can not be changed here and are left out of the tab order.
    for (QLineEdit* shown : {m_date, m_tenant}) {
        shown->setReadOnly(true);
        shown->setFocusPolicy(Qt::NoFocus);
    }
    m_amount = new MoneyEdit("AmountBox", body(), MoneyEdit::Kind::Currency);
    m_amount->setAccessibleName(tr("Amount"));
    m_amount->setAmount(m_stored.Amount);
    m_discount = new MoneyEdit("DiscountBox", body(), MoneyEdit::Kind::Currency);
    m_discount->setAccessibleName(tr("Discount"));
    m_discount->setAmount(m_stored.Discount);
    m_checkNo = MakeTextBox("CheckNoEdit", tr("Check No"), 270, body());
    m_checkNo->setText(m_stored.CheckNo);
    LimitToColumn(m_checkNo, "payentry", "CheckNo", tr("Check No"));
    m_method = new QComboBox(body());
    m_method->setObjectName("MethodBox");
    m_method->setAccessibleName(tr("Method"));
    // Shown in the desk's language, stored as the books name them.
    m_method->addItem(tr("Cash"), "Cash");
    m_method->addItem(tr("Check"), "Check");
    // A method stored otherwise gives findData -1, so the box has no selection. editedPayment then
    // keeps the stored method, and isChanged ignores the box.
    m_method->setCurrentIndex(m_method->findData(m_stored.Method)); // none for a method stored otherwise
    m_method->setFixedWidth(130);
    m_note = MakeTextBox("NoteEdit", tr("Note"), 360, body());
    m_note->setText(m_stored.xNote);
    LimitToColumn(m_note, "payentry", "xNote", tr("Note"));

    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    form->setHorizontalSpacing(12);
    form->addRow(tr("Date"), m_date);
    form->addRow(tr("Tenant"), m_tenant);
    form->addRow(tr("&Amount"), m_amount);
    form->addRow(tr("&Discount"), m_discount);
    form->addRow(tr("Check &No"), m_checkNo);
    form->addRow(tr("&Method"), m_method);
    form->addRow(tr("No&te"), m_note);

    const OkCancelRow buttons = MakeOkCancel(this, body(), tr("&Close"), "CloseButton");
    m_ok = buttons.ok;
    m_close = buttons.cancel;
    connect(m_ok, &QPushButton::clicked, this, &TPayEditForm::OKButtonClick);

    auto* layout = new QVBoxLayout(body());
    layout->setContentsMargins(16, 12, 16, 12);
    layout->addLayout(form);
    layout->addStretch(1);
    layout->addLayout(buttons.row);
    setTabOrder(m_amount, m_discount);
    setTabOrder(m_discount, m_checkNo);
    setTabOrder(m_checkNo, m_method);
    setTabOrder(m_method, m_note);
    setTabOrder(m_note, m_ok);
    setTabOrder(m_ok, m_close);

    connect(m_amount, &QLineEdit::editingFinished, this, &TPayEditForm::AmountExit);
    m_amount->setFocus();
}

PayEntryRow TPayEditForm::editedPayment() const
{
    // Starts from the row read, so fields this form does not show pass through unchanged.
    PayEntryRow row = m_stored;
    row.Amount = m_amount->amount(tr("Amount"));
    row.Discount = m_discount->amount(tr("Discount"));
    row.CheckNo = m_checkNo->text();
    if (m_method->currentIndex() >= 0)
        row.Method = m_method->currentData().toString();
    row.xNote = m_note->text();
    return row;
}

void TPayEditForm::AmountExit()
{
    // A text that is no amount is refused in its own words when stored.
    const std::optional<Money> typed = m_amount->typedAmount();
    // m_refusing stops this from running again while the message is shown, because the dialog
    // taking focus can end the editing a second time. Only a readable amount of zero or less is
    // refused: 0 or -5 brings up the message and restores the stored amount.
    if (m_refusing || !typed || typed->isPositive())
        return;
    m_refusing = true;
    ShowMsgDlg(tr("Amount must be greater than zero"), MsgKind::Information, MsgButtons::Ok);
    m_amount->setAmount(m_stored.Amount);
    m_amount->setFocus();
    m_amount->selectAll();
    m_refusing = false;
}

void TPayEditForm::OKButtonClick()
{
    // No goes back to the edits, which stay as typed.
    if (ShowMsgDlg(tr("Save the changes to this payment?"), MsgKind::Confirmation, MsgButtons::YesNo) != mrYes)
        return;
    const Waived waived = AskWaivedWith(m_dm.store(), m_stored.xNo);
    if (Perform(m_dm, [&](Store& store) {
            Books::PaymentChanges changes = Books::PaymentChanges::of(editedPayment());
            // The version read when the form opened goes with the change, so a payment changed
            // since then is refused.
            changes.Version = m_version;
            Books::ChangePayment(store, m_stored.xNo, changes, waived);
        }).done()) {
        // Marks the save, so reject no longer asks about discarding.
        m_saved = true;
        accept();
    }
}

bool TPayEditForm::isChanged() const
{
    // Amounts compare as typed, so an unreadable amount has no value and counts as changed.
    return m_amount->typedAmount() != m_stored.Amount || m_discount->typedAmount() != m_stored.Discount
        || m_checkNo->text() != m_stored.CheckNo
        || (m_method->currentIndex() >= 0 && m_method->currentData().toString() != m_stored.Method)
        || m_note->text() != m_stored.xNote;
}

void TPayEditForm::reject()
{
    // Close, Escape and the close button: changes are not lost unasked.
    if (!m_saved && isChanged()
        && ShowMsgDlg(tr("Discard the changes to this payment?"), MsgKind::Confirmation, MsgButtons::YesNo) != mrYes)
        return;
    TForm::reject();
}

/*
 * Drives a five-step wizard that enters one tenant payment at a time. The constructor builds every
 * page, then startNewPayment resets the fields and shows the tenant step. NextButtonClick checks
 * the current step before go moves on, and go sets the Back button and the focus for each step.
 * Only the note step writes anything: dividePayment has the ledger divide the payment, shows the
 * division for review in a modal form, and posts what was reviewed, keeping its number in
 * m_posted. The done step either closes the wizard or starts over with a fresh payment.
 */
#include "TPayWizard.h"

#include "TPayDivForm.h"
#include "app/TDM.h"
#include "app/actions/PaymentActions.h"
#include "ledger/common/Refusal.h"
#include "ledger/payments/OpenItems.h"
#include "ledger/tenants/Tenants.h"
#include "store/Clock.h"
#include "store/StoreError.h"
#include "ui/shell/BusyCursor.h"
#include "ui/shell/DateBox.h"
#include "ui/shell/MessageService.h"
#include "ui/shell/ModalRun.h"
#include "ui/shell/MoneyEdit.h"
#include "ui/shell/Operation.h"
#include "ui/shell/TextBox.h"
#include "ui/tenants/TTenantLookup.h"
#include "ui/tenants/TTenantWizard.h"

#include <QButtonGroup>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// The pages are made in the order of the Step values, because go shows a page by its step and
// NextButtonClick reads the step back from the current index. All steps must exist before
// startNewPayment, which touches widgets on every page.
TPayWizard::TPayWizard(TDM& dm, QWidget* parent) : TWizardFrame(tr("Payments Entry Wizard"), parent), m_dm(dm)
{
    setObjectName("PayWizard");
    setSidePicture("side.png");
    setHelpTopic(31, HelpMissing::Say);
    makeTenantStep();
    makeAmountStep();
    makeMethodStep();
    makeNoteStep();
    makeDoneStep();
    startNewPayment();
    resize(600, 400);
}

void TPayWizard::makeTenantStep()
{
    QWidget* page = makePage("TenantPage", tr("Select Your Tenant ID :"),
                             tr("Choose the tenant who made the payment, or type the tenant's ID. F2 finds a tenant "
                                "by ID or name."));
    m_tenant = new TTenantLookup(m_dm, true, page);
    m_tenant->setObjectName("TenantBox");
    m_tenant->setAccessibleName(tr("Tenant ID"));
    m_tenant->lineEdit()->setAccessibleName(tr("Tenant ID"));
    m_tenant->setFixedWidth(220);
    pageLayout(page)->addSpacing(6);
    pageLayout(page)->addWidget(m_tenant->withSearchButton());
    pageLayout(page)->addStretch(1);
}

void TPayWizard::makeAmountStep()
{
    QWidget* page = makePage("AmountPage", tr("Enter the date of the payment and its amount."));
    QFormLayout* form = addForm(page);
    m_date = MakeDateBox("DateBox", tr("Date"), page);
    m_date->setFixedWidth(130);
    m_amount = new MoneyEdit("AmountBox", page, MoneyEdit::Kind::Currency);
    m_amount->setAccessibleName(tr("Amount"));
    form->addRow(tr("Date :"), m_date);
    form->addRow(tr("Amount :"), m_amount);
    // What the tenant owes, so that the amount can be typed from it.
    m_owed = new QLabel(page);
    m_owed->setObjectName("OwedText");
    m_owed->setWordWrap(true);
    pageLayout(page)->addSpacing(10);
    pageLayout(page)->addWidget(m_owed);
    pageLayout(page)->addStretch(1);
}

void TPayWizard::showOwed()
{
    const QString id = m_tenant->tenantId();
    // Cleared first, so a store failure leaves the line empty rather than showing the figures of
    // the tenant looked at before.
    m_owed->clear();
    try {
        const TenantPosition position = PositionOf(m_dm.store(), id);
        const int open = int(OpenItemsOf(m_dm.store(), id).size());
        // %n takes the number of open items for the plural form. The balance is what is held less
        // what is owed: owing 500.00 while holding 200.00 gives -300.00.
        m_owed->setText(tr("%1 owes %2 on %n open bill(s) and holds %3 in deposit. Balance: %4", "", open)
                            .arg(id, FormatMoney(position.owes), FormatMoney(position.holds),
                                 FormatMoney(position.holds - position.owes)));
    } catch (const StoreError& e) {
        Messages().showError(e.message());
    }
}

void TPayWizard::makeMethodStep()
{
    QWidget* page = makePage("MethodPage", tr("Please Select Payment Method"));
    // addChoices returns the buttons in the order given, so index 0 is Cash and index 1 is Check.
    const auto choices = addChoices(page, {{tr("Cash"), "CashChoice"}, {tr("Check"), "CheckChoice"}});
    m_cash = choices[0];
    m_check = choices[1];

    m_checkNoRow = new QWidget(page);
    auto* row = new QHBoxLayout(m_checkNoRow);
    row->setContentsMargins(22, 6, 0, 0);
    m_checkNo = MakeTextBox("CheckNoEdit", tr("Check No"), 270, m_checkNoRow);
    LimitToColumn(m_checkNo, "payentry", "CheckNo", tr("Check No"));
    auto* caption = new QLabel(tr("Check No :"), m_checkNoRow);
    caption->setBuddy(m_checkNo);
    row->addWidget(caption);
    row->addWidget(m_checkNo);
    row->addStretch(1);
    pageLayout(page)->addWidget(m_checkNoRow);
    pageLayout(page)->addStretch(1);

    // A cash payment carries no check number.
    connect(m_check, &QRadioButton::toggled, this, [this](bool check) {
        m_checkNoRow->setVisible(check);
        if (check)
            m_checkNo->setFocus(); // the number is asked for at once
        else
            m_checkNo->clear();
    });
}

void TPayWizard::makeNoteStep()
{
    QWidget* page = makePage("NotePage", tr("Enter a note for this payment"),
                             tr("The note only helps you recognise the payment in lists and reports; it does not "
                                "change how the payment is divided. For example: \"Partial Payment for Rent\"."));
    QFormLayout* form = addForm(page);
    m_note = MakeTextBox("NoteEdit", tr("Note"), 340, page);
    LimitToColumn(m_note, "payentry", "xNote", tr("Note"));
    form->addRow(tr("Note :"), m_note);
    pageLayout(page)->addStretch(1);
}

void TPayWizard::makeDoneStep()
{
    QWidget* page = makePage("DonePage", tr("Payment Entry has been saved."));
    const AgainQuestion again = addAgainQuestion(page, tr("Do you want to enter Another Payment Entry?"));
    m_yes = again.yes;
    m_no = again.no;
    pageLayout(page)->addStretch(1);
}

PayEntryRow TPayWizard::enteredPayment() const
{
    // Reads the fields afresh on each call. An amount the box cannot read becomes zero. The check
    // number is kept only while Check is chosen, whatever the hidden box still holds.
    PayEntryRow row;
    row.TenantID = m_tenant->tenantId();
    row.xDate = m_date->date();
    row.Amount = m_amount->typedAmount().value_or(ZeroMoney); // checked on the amount step
    row.Method = m_check->isChecked() ? "Check" : "Cash";
    row.CheckNo = m_check->isChecked() ? m_checkNo->text() : QString();
    row.xNote = m_note->text();
    return row;
}

void TPayWizard::startNewPayment()
{
    // Called from the constructor and from the done step on Yes.
    m_tenant->setTenantId({});
    m_date->setDate(Clock::today());
    m_amount->setAmount(ZeroMoney);
    m_cash->setChecked(true);
    m_checkNo->clear();
    // Hidden here as well as by the toggled handler, because checking Cash makes Check emit
    // toggled(false) only when Check was checked before; on the first call it never was.
    m_checkNoRow->setVisible(false);
    m_note->clear();
    // Yes is preselected, so entering another payment is the default on the done step.
    m_yes->setChecked(true);
    setFinish(false);
    go(TenantStep);
}

void TPayWizard::go(Step step)
{
    showPage(step);
    // What is posted is posted: there is no way back from the last step.
    BackButton()->setEnabled(step != DoneStep);
    // Every Step value has its case below, so first is set before setFocus.
    QWidget* first = nullptr;
    switch (step) {
    case TenantStep: first = m_tenant; break;
    case AmountStep: first = m_amount; break;
    // Focus lands on whichever method is chosen.
    case MethodStep: first = m_cash->isChecked() ? m_cash : m_check; break;
    case NoteStep: first = m_note; break;
    case DoneStep: first = m_yes; break;
    }
    first->setFocus();
    // When the focused widget is a line edit, such as the note, its text is selected, so typing on
    // return to a step replaces the old value.
    if (auto* box = qobject_cast<QLineEdit*>(first))
        box->selectAll();
}

bool TPayWizard::checkTenant()
{
    // Returns true only for a tenant the store knows.
    const QString id = m_tenant->tenantId();
    // A blank or whitespace-only ID is refused before the store is asked.
    if (id.trimmed().isEmpty()) {
        ShowMsgDlg(tr("Tenant ID can not be blank"), MsgKind::Information, MsgButtons::Ok);
        return false;
    }
    try {
        if (TenantExists(m_dm.store(), id))
            return true;
    } catch (const StoreError& e) {
        Messages().showError(e.message());
        // A store failure is shown and keeps the wizard on the tenant step.
        return false;
    }
    // Harmless either way: Yes opens the wizard that creates it.
    if (ShowMsgDlg(tr("Tenant ID does not exist. Do you want to create it?"), MsgKind::Information, MsgButtons::YesNo,
                   MsgDefault::Yes)
        == mrYes) {
        // A stored tenant re-reads the shared list the box shows.
        TTenantWizard::Run(m_dm, this, TTenantWizard::Start::NewRow, id);
        m_tenant->setTenantId(id);
        m_tenant->setFocus();
    }
    // Also false after the tenant wizard has run, so the user presses Next again and the ID is
    // checked anew against the store.
    return false;
}

bool TPayWizard::refused(const std::function<void()>& check, QWidget* box)
{
    // Returns true when the check throws a Refusal: the message is shown and focus goes to box so
    // the entry can be corrected. Any other exception passes out to the caller.
    try {
        check();
        return false;
    } catch (const Refusal& e) {
        ShowMsgDlg(e.message(), MsgKind::Information, MsgButtons::Ok);
        box->setFocus();
        return true;
    }
}

bool TPayWizard::checkAmount()
{
    // Works like refused, but also selects the amount so that retyping replaces it. A Refusal
    // thrown while the amount is read or checked ends here, and the wizard stays on the amount
    // step.
    try {
        CheckPaymentAmount(m_amount->amount(tr("Payment Amount")));
        return true;
    } catch (const Refusal& e) {
        ShowMsgDlg(e.message(), MsgKind::Information, MsgButtons::Ok);
        m_amount->setFocus();
        m_amount->selectAll();
        return false;
    }
}

bool TPayWizard::dividePayment()
{
    // Two separate store operations. The first only divides, so leaving the review writes nothing.
    // The second posts the division the user reviewed, not a fresh one.
    const PayEntryRow payment = enteredPayment();
    PaymentDivision division;
    {
        // The busy cursor covers each store call but not the modal review between them; its scope
        // ends before the review opens.
        BusyCursor busy;
        // The same checks as the command line, before anything is shown.
        if (!Perform(m_dm, [&](Store& store) { division = Books::DividePayment(store, payment); }).done())
            return false;
    }
    // The division is moved into the form; from here on only review.division() holds it.
    TPayDivForm review(std::move(division), this);
    // Back, Escape or the close button: the note step again, nothing written.
    if (RunModal(review) != QDialog::Accepted)
        return false;
    BusyCursor busy;
    // False when the post does not complete, which keeps the wizard on the note step with every
    // entry intact.
    return Perform(m_dm,
                   [&](Store& store) { m_posted = Books::Pay(store, payment, {.reviewed = review.division()}).xNo; })
        .done();
}

void TPayWizard::NextButtonClick()
{
    // Every case returns; a failed check leaves the current step shown.
    switch (Step(currentIndex())) {
    case TenantStep:
        if (checkTenant()) {
            showOwed();
            go(AmountStep);
        }
        return;
    case AmountStep:
        // When AcceptDistantDate returns false, focus moves to the date and the amount is not
        // checked.
        if (!AcceptDistantDate(m_date->date(), tr("Payment Date")))
            m_date->setFocus();
        else if (checkAmount())
            go(MethodStep);
        return;
    case MethodStep:
        if (refused([this] { CheckPaymentMethod(m_check->isChecked() ? "Check" : "Cash", m_checkNo->text()); },
                    m_checkNo))
            return;
        go(NoteStep);
        return;
    case NoteStep:
        if (refused([this] { CheckPaymentNote(m_note->text()); }, m_note))
            return;
        // Only a payment that was divided, reviewed and posted reaches the done step.
        if (dividePayment())
            go(DoneStep);
        return;
    case DoneStep:
        // No closes the wizard through accept. Yes clears every field and returns to the tenant
        // step.
        if (m_no->isChecked())
            accept();
        else
            startNewPayment();
        return;
    }
}

void TPayWizard::BackButtonClick()
{
    // Moves back one page from the amount, method or note step only, with no checks; the fields
    // keep their values.
    if (currentIndex() > TenantStep && currentIndex() < DoneStep)
        go(Step(currentIndex() - 1));
}

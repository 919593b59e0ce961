#include "TTenantForm.h"

#include "TNotifyByBox.h"
#include "TPlaceBoxes.h"
#include "TPrivateBillGrid.h"
#include "TTenantLookup.h"
#include "TenantStoring.h"
#include "app/TDM.h"
#include "app/actions/TenantActions.h"
#include "ledger/common/Refusal.h"
#include "ui/shell/Help.h"
#include "ui/shell/MessageService.h"
#include "ui/shell/Operation.h"
#include "ui/shell/TRoleButton.h"
#include "ui/shell/TextBox.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QLineEdit* lineEdit(const QString& name, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    return edit;
}

template <class Button = QPushButton> Button* button(const QString& text, const QString& name, QWidget* parent)
{
    auto* b = new Button(text, parent);
    b->setObjectName(name);
    b->setAutoDefault(false); // Enter in a field never presses a button here
    return b;
}

} // namespace

TTenantForm::TTenantForm(TDM& dm, QWidget* parent) : TForm("Tenant Data", parent), m_dm(dm)
{
    setObjectName("TenantForm");
    QWidget* body = this->body();

    m_id = new TTenantLookup(dm, true, body);
    m_id->setObjectName("IDBox");
    m_id->setAccessibleName("Tenant ID");
    m_id->lineEdit()->setAccessibleName("Tenant ID");
    m_id->setFixedWidth(170);
    m_note = new QLabel(body);
    m_note->setObjectName("NewTenantNote");
    m_note->setStyleSheet("font-weight: bold;");
    m_firstName = lineEdit("FirstNameEdit", body);
    m_lastName = lineEdit("LastNameEdit", body);
    m_email = lineEdit("EmailEdit", body);
    LimitToColumn(m_firstName, "tenant", "FirstName", "First Name");
    LimitToColumn(m_lastName, "tenant", "LastName", "Last Name");
    LimitToColumn(m_email, "tenant", "Email", "Email");
    m_payRef = lineEdit("PayRefEdit", body);
    LimitToColumn(m_payRef, "tenant", "PayRef", "Payment reference");
    m_notifyBy = new TNotifyByBox(body);
    m_notifyBy->setObjectName("NotifyByBox");
    m_notifyBy->setFixedWidth(110);
    m_sendHtml = new QCheckBox("Use HTML Formatted E-mail", body);
    m_sendHtml->setObjectName("SendHTMLCheck");
    m_notifyBefore = lineEdit("NotifyBeforeEdit", body);
    m_notifyBefore->setMaxLength(4);
    m_notifyBefore->setValidator(new QIntValidator(0, 9999, m_notifyBefore));
    m_notifyBefore->setFixedWidth(50);

    auto* fields = new QGridLayout;
    fields->setHorizontalSpacing(10);
    fields->setVerticalSpacing(6);
    fields->setColumnStretch(3, 1);
    auto label = [&](const QString& text, int row, QWidget* buddy) {
        auto* caption = new QLabel(text, body);
        caption->setBuddy(buddy); // a screen reader names the field by it
        fields->addWidget(caption, row, 0);
    };
    label("Tenant ID", 0, m_id);
    fields->addWidget(m_id->withSearchButton(), 0, 1);
    fields->addWidget(m_note, 0, 2, 1, 2);
    label("First Name", 1, m_firstName);
    fields->addWidget(m_firstName, 1, 1);
    label("Last Name", 2, m_lastName);
    fields->addWidget(m_lastName, 2, 1);
    // What the tenant quotes with a bank transfer; empty, its ID serves.
    auto* reference = new QLabel("Payment Ref.", body);
    reference->setBuddy(m_payRef);
    m_payRef->setAccessibleName("Payment reference");
    fields->addWidget(reference, 2, 2);
    fields->addWidget(m_payRef, 2, 3);
    label("Email", 3, m_email);
    fields->addWidget(m_email, 3, 1, 1, 3);
    label("Notification By", 4, m_notifyBy);
    m_notifyBy->setAccessibleName("Notification By");
    fields->addWidget(m_notifyBy, 4, 1, Qt::AlignLeft);
    fields->addWidget(m_sendHtml, 4, 2, 1, 2);
    label("Notify", 5, m_notifyBefore);
    m_notifyBefore->setAccessibleName("Notify Days Before Date Due");
    auto* days = new QHBoxLayout;
    days->setSpacing(8);
    days->addWidget(m_notifyBefore);
    days->addWidget(new QLabel("Days Before Date Due", body));
    days->addStretch(1);
    fields->addLayout(days, 5, 1, 1, 3);
    m_place = new TPlaceBoxes(body);
    fields->addWidget(m_place, 6, 0, 1, 4);

    auto* bills = new QGroupBox("Private Bills", body);
    bills->setObjectName("PrivateBills");
    m_grid = new TPrivateBillGrid(dm, bills);
    m_grid->setAccessibleName("Private Bills");
    // Insert and Down on the last row start a bill too; the button shows the way.
    m_addBill = button("&Add bill", "AddBillButton", bills);
    m_addBill->setAccessibleName("Add bill");
    connect(m_addBill, &QPushButton::clicked, this, [this] {
        m_grid->setFocus();
        m_grid->startNewRow();
        m_grid->editCurrentRow();
    });
    auto* billButtons = new QHBoxLayout;
    billButtons->addWidget(m_addBill);
    billButtons->addStretch(1);
    auto* billsLayout = new QVBoxLayout(bills);
    billsLayout->setContentsMargins(8, 8, 8, 8);
    billsLayout->addWidget(m_grid);
    billsLayout->addLayout(billButtons);

    m_newSave = button<TRoleButton>("&New", "NewSaveButton", body);
    m_deleteCancel = button<TRoleButton>("&Delete", "DeleteCancelButton", body);
    m_help = button("&Help", "HelpButton", body);
    m_close = button("&Close", "CloseButton", body);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_newSave);
    buttons->addWidget(m_deleteCancel);
    buttons->addStretch(1);
    buttons->addWidget(m_help);
    buttons->addWidget(m_close);

    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->setSpacing(10);
    layout->addLayout(fields);
    layout->addWidget(bills, 1);
    layout->addLayout(buttons);

    setTabOrder(m_id, m_id->searchButton());
    setTabOrder(m_id->searchButton(), m_firstName);
    setTabOrder(m_firstName, m_lastName);
    setTabOrder(m_lastName, m_payRef);
    setTabOrder(m_payRef, m_email);
    setTabOrder(m_email, m_notifyBy);
    setTabOrder(m_notifyBy, m_sendHtml);
    setTabOrder(m_sendHtml, m_notifyBefore);
    setTabOrder(m_notifyBefore, m_place->propertyBox());
    setTabOrder(m_place->propertyBox(), m_place->unitBox());
    setTabOrder(m_place->unitBox(), m_grid);
    setTabOrder(m_grid, m_addBill);
    setTabOrder(m_addBill, m_newSave);
    setTabOrder(m_newSave, m_deleteCancel);
    setTabOrder(m_deleteCancel, m_help);
    setTabOrder(m_help, m_close);

    connect(m_id, &TTenantLookup::left, this, &TTenantForm::SwitchEditedTenant);
    connect(m_id, &QComboBox::activated, this, &TTenantForm::SwitchEditedTenant);
    connect(m_id, &QComboBox::editTextChanged, m_grid, &TPrivateBillGrid::setTenantId);
    for (QLineEdit* edit : {m_firstName, m_lastName, m_email, m_payRef, m_notifyBefore})
        connect(edit, &QLineEdit::textEdited, this, &TTenantForm::beginChange);
    connect(m_notifyBy, &QComboBox::activated, this, &TTenantForm::beginChange);
    connect(m_sendHtml, &QCheckBox::clicked, this, &TTenantForm::beginChange);
    connect(m_place, &TPlaceBoxes::edited, this, &TTenantForm::beginChange);
    connect(m_newSave, &QPushButton::clicked, this, &TTenantForm::NewSaveButtonClick);
    connect(m_deleteCancel, &QPushButton::clicked, this, &TTenantForm::DeleteCancelButtonClick);
    connect(m_help, &QPushButton::clicked, this, &TTenantForm::HelpButtonClick);
    connect(m_close, &QPushButton::clicked, this, &TTenantForm::reject);

    startNewRow({});
    resize(600, 470);
}

void TTenantForm::openTenant(const QString& id)
{
    if (const std::optional<TenantRow> row = FindTenant(m_dm.store(), id))
        showTenant(*row, State::Shown);
    else
        startNewRow(id);
}

void TTenantForm::SwitchEditedTenant()
{
    const QString text = m_id->tenantId();
    const std::optional<TenantRow> stored = m_dm.isOpen() ? FindTenant(m_dm.store(), text) : std::nullopt;
    if (!stored) {
        if (m_state != State::New)
            startNewRow(text); // the changes to the tenant on screen are dropped
        return;                // a new row keeps the text as its ID
    }
    // Leaving the box on the tenant already on screen keeps its changes.
    if (m_state != State::New && stored->ID == m_loaded.ID)
        return;
    // Showing a tenant is no change to it; a new row on screen is abandoned:
    // nothing of it was written.
    showTenant(*stored, State::Shown);
}

void TTenantForm::startNewRow(const QString& id)
{
    if (m_state != State::New)
        m_before = m_loaded.ID;
    m_loaded = TenantRow{};
    m_id->setTenantId(id);
    m_firstName->clear();
    m_lastName->clear();
    m_email->clear();
    m_payRef->clear();
    m_notifyBy->setValue({});
    m_sendHtml->setChecked(false);
    m_notifyBefore->clear();
    if (m_dm.isOpen())
        m_place->refill(m_dm.store());
    m_grid->showNewTenant(id);
    setState(State::New);
}

void TTenantForm::showTenant(const TenantRow& row, State state)
{
    m_loaded = row;
    m_id->setTenantId(row.ID);
    m_firstName->setText(row.FirstName);
    m_lastName->setText(row.LastName);
    m_email->setText(row.Email);
    m_payRef->setText(row.PayRef);
    m_notifyBy->setValue(row.NotifyBy);
    m_sendHtml->setChecked(row.SendHTML == "Yes");
    m_notifyBefore->setText(row.NotifyBefore ? QString::number(*row.NotifyBefore) : QString());
    m_place->refill(m_dm.store(), PlaceOf(m_dm.store(), row.ID));
    m_grid->showStoredTenant(row.ID);
    setState(state);
}

void TTenantForm::setState(State state)
{
    m_state = state;
    m_note->setText(state == State::New ? "New Tenant" : QString());
    const bool shown = state == State::Shown;
    m_newSave->setRole(shown ? "&New" : "&Save");
    m_deleteCancel->setRole(shown ? "&Delete" : "&Cancel");
}

void TTenantForm::beginChange()
{
    if (m_state == State::Shown)
        setState(State::Changed);
}

TenantRow TTenantForm::enteredRow() const
{
    TenantRow row;
    row.ID = m_id->tenantId();
    row.FirstName = m_firstName->text();
    row.LastName = m_lastName->text();
    row.Email = m_email->text();
    row.PayRef = m_payRef->text();
    row.NotifyBy = m_notifyBy->value();
    if (!m_notifyBefore->text().isEmpty())
        row.NotifyBefore = m_notifyBefore->text().toInt();
    row.SendHTML = m_sendHtml->isChecked()                     ? "Yes"
        : m_loaded.SendHTML.isEmpty() && m_state != State::New ? QString()
                                                               : "No";
    // The move dates are set in the wizard and on the command line; kept here.
    row.MoveIn = m_loaded.MoveIn;
    row.MoveOut = m_loaded.MoveOut;
    return row;
}

void TTenantForm::NewSaveButtonClick()
{
    if (m_state == State::Shown) {
        startNewRow({});
        m_id->setFocus();
    } else {
        save();
    }
}

void TTenantForm::DeleteCancelButtonClick()
{
    if (m_state == State::Shown)
        deleteTenant();
    else
        cancel();
}

void TTenantForm::HelpButtonClick()
{
    ShowHelpOrSay(HelpRequest::Topic, 11);
}

bool TTenantForm::idBoxOnRow()
{
    // A shortcut pressed while another ID is typed acts as leaving the box first.
    if (m_state == State::New || m_id->tenantId() == m_loaded.ID)
        return true;
    SwitchEditedTenant();
    return false;
}

void TTenantForm::save()
{
    if (!idBoxOnRow() || !m_grid->commitPending())
        return;
    const TenantRow row = enteredRow();
    const bool isNew = m_state == State::New;
    const std::vector<PrivateBillRow> bills = isNew ? m_grid->keptBills() : std::vector<PrivateBillRow>{};
    const std::optional<TenantPlace> place = m_place->place();
    bool agreed = true;
    const bool stored = Perform(m_dm,
                                [&](Store& store) { agreed = StoreTenantAsking(store, row, isNew, bills, place); });
    if (!stored || !agreed)
        return;
    if (const std::optional<TenantRow> now = FindTenant(m_dm.store(), row.ID))
        showTenant(*now, State::Shown);
}

void TTenantForm::cancel()
{
    if (m_state == State::New) {
        // Nothing of a new row was written: dropping it drops its kept bills.
        const std::optional<TenantRow> before = m_before.isEmpty() ? std::nullopt : FindTenant(m_dm.store(), m_before);
        if (before)
            showTenant(*before, State::Shown);
        else
            startNewRow({});
    } else if (const std::optional<TenantRow> stored = FindTenant(m_dm.store(), m_loaded.ID)) {
        showTenant(*stored, State::Shown);
    } else {
        startNewRow({});
    }
}

void TTenantForm::deleteTenant()
{
    if (!idBoxOnRow())
        return;
    if (!AskDeleteTenant(m_dm.store(), m_loaded.ID, "Are you sure you want to delete this data",
                         TenantCaption(m_loaded.ID, m_loaded.FirstName, m_loaded.LastName)))
        return;
    const QString id = m_loaded.ID;
    if (!Perform(m_dm, [&](Store& store) { Books::RemoveTenant(store, id, true); }))
        return;
    m_before.clear();
    m_state = State::New; // nothing to come back to
    startNewRow({});
}

void TTenantForm::reject()
{
    // The row on screen is abandoned; nothing of a new row was ever written.
    m_grid->revertPending();
    m_dm.reread({TDM::Data::Balance});
    TForm::reject();
}

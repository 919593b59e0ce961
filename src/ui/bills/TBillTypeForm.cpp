#include "TBillTypeForm.h"

#include "TAssignedTenants.h"
#include "TBillTypeLookup.h"
#include "app/TDM.h"
#include "app/actions/PropertyActions.h"
#include "store/StoreError.h"
#include "ui/shell/Help.h"
#include "ui/shell/MessageService.h"
#include "ui/shell/MoneyBox.h"
#include "ui/shell/Operation.h"
#include "ui/shell/TPropertyChoice.h"
#include "ui/shell/TRoleButton.h"
#include "ui/shell/TextBox.h"
#include "ui/tenants/TTenantLookup.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

template <class Button = QPushButton> Button* button(const QString& text, const QString& name, QWidget* parent)
{
    auto* b = new Button(text, parent);
    b->setObjectName(name);
    b->setAutoDefault(false); // Enter in a field never presses a button here
    return b;
}

QCheckBox* check(const QString& text, const QString& name, QWidget* parent)
{
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(name);
    return box;
}

} // namespace

TBillTypeForm::TBillTypeForm(TDM& dm, QWidget* parent) : TForm("General Bill", parent), m_dm(dm)
{
    setObjectName("BillTypeForm");
    QWidget* body = this->body();

    m_code = new TBillTypeLookup(dm, true, {"ID", "Description"}, body);
    m_code->setObjectName("CodeBox");
    m_code->setAccessibleName("Bill Type");
    m_code->lineEdit()->setAccessibleName("Bill Type");
    m_code->setFixedWidth(200);
    m_note = new QLabel(body);
    m_note->setObjectName("NewBillNote");
    m_note->setStyleSheet("font-weight: bold;");
    m_desc = new QLineEdit(body);
    m_desc->setObjectName("DescEdit");
    LimitToColumn(m_desc, "billtype", "xDesc", "Description");
    m_lateFee = MakeMoneyBox("LateFeeEdit", body);
    m_lateFee->setFixedWidth(120);
    m_usePct = check("Use Percentage", "UsePctCheck", body);
    m_onceLF = check("Per Month Charge", "OnceLFCheck", body);
    m_shared = check("Shared Bill", "SharedCheck", body);
    m_divBy = new QSpinBox(body);
    m_divBy->setObjectName("DivByEdit");
    m_divBy->setRange(0, 999999);
    m_divBy->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_divBy->setFixedWidth(70);
    m_divBy->setAccessibleName("Divide Bill By");
    m_divByCaption = new QLabel("Divide Bill By", body);
    m_divByCaption->setBuddy(m_divBy);

    auto* fields = new QGridLayout;
    fields->setHorizontalSpacing(10);
    fields->setVerticalSpacing(6);
    fields->setColumnStretch(3, 1);
    auto label = [&](const QString& text, int row, QWidget* buddy) {
        auto* caption = new QLabel(text, body);
        caption->setBuddy(buddy); // a screen reader names the field by it
        fields->addWidget(caption, row, 0);
    };
    label("Bill Type", 0, m_code);
    fields->addWidget(m_code, 0, 1);
    fields->addWidget(m_note, 0, 2, 1, 2);
    label("Description", 1, m_desc);
    fields->addWidget(m_desc, 1, 1, 1, 3);
    label("Late Fee", 2, m_lateFee);
    m_lateFee->setAccessibleName("Late Fee");
    fields->addWidget(m_lateFee, 2, 1, Qt::AlignLeft);
    fields->addWidget(m_usePct, 2, 2, 1, 2);
    fields->addWidget(m_onceLF, 3, 2, 1, 2);
    fields->addWidget(m_shared, 4, 2);
    auto* divBy = new QHBoxLayout;
    divBy->setSpacing(8);
    divBy->addWidget(m_divByCaption);
    divBy->addWidget(m_divBy);
    divBy->addStretch(1);
    fields->addLayout(divBy, 4, 3);
    m_property = new TPropertyChoice("Every property", "BillPropertyBox", body);
    auto* propertyCaption = new QLabel("P&roperty", body);
    m_property->setCaption(propertyCaption);
    fields->addWidget(propertyCaption, 3, 0);
    fields->addWidget(m_property, 3, 1);

    auto* tenants = new QGroupBox("Assign Tenants To This Bill", body);
    tenants->setObjectName("AssignTenants");
    m_tenants = new TAssignedTenants(dm, {"&Add", "Add A&ll", "Remove"}, tenants);
    auto* tenantsLayout = new QVBoxLayout(tenants);
    tenantsLayout->setContentsMargins(8, 8, 8, 8);
    tenantsLayout->addWidget(m_tenants);

    m_newSave = button<TRoleButton>("&New", "NewSaveButton", body);
    m_deleteCancel = button<TRoleButton>("&Delete", "DeleteCancelButton", body);
    m_help = button("&Help", "HelpButton", body);
    m_close = button("Close", "CloseButton", body);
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
    layout->addWidget(tenants, 1);
    layout->addLayout(buttons);

    setTabOrder(m_code, m_desc);
    setTabOrder(m_desc, m_lateFee);
    setTabOrder(m_lateFee, m_usePct);
    setTabOrder(m_usePct, m_property);
    setTabOrder(m_property, m_onceLF);
    setTabOrder(m_onceLF, m_shared);
    setTabOrder(m_shared, m_divBy);
    setTabOrder(m_divBy, m_tenants->tenantBox());
    setTabOrder(m_tenants->lastInTabOrder(), m_newSave);
    setTabOrder(m_newSave, m_deleteCancel);
    setTabOrder(m_deleteCancel, m_help);
    setTabOrder(m_help, m_close);

    connect(m_code, &TBillTypeLookup::left, this, &TBillTypeForm::SwitchEditedBillType);
    connect(m_code, &QComboBox::activated, this, &TBillTypeForm::SwitchEditedBillType);
    connect(m_desc, &QLineEdit::textEdited, this, &TBillTypeForm::beginChange);
    connect(m_lateFee, &QDoubleSpinBox::valueChanged, this, [this] {
        if (m_lateFee->hasFocus())
            beginChange();
    });
    connect(m_divBy, &QSpinBox::valueChanged, this, [this] {
        if (m_divBy->hasFocus())
            beginChange();
    });
    connect(m_usePct, &QCheckBox::clicked, this, &TBillTypeForm::beginChange);
    connect(m_onceLF, &QCheckBox::clicked, this, &TBillTypeForm::beginChange);
    connect(m_property, &QComboBox::activated, this, &TBillTypeForm::beginChange);
    connect(m_shared, &QCheckBox::clicked, this, &TBillTypeForm::SharedClick);
    connect(m_tenants, &TAssignedTenants::assignmentsChanged, this, &TBillTypeForm::recount);
    connect(m_newSave, &QPushButton::clicked, this, &TBillTypeForm::NewSaveButtonClick);
    connect(m_deleteCancel, &QPushButton::clicked, this, &TBillTypeForm::DeleteCancelButtonClick);
    connect(m_help, &QPushButton::clicked, this, [] { ShowHelp(HelpRequest::Topic, 22); });
    connect(m_close, &QPushButton::clicked, this, &TBillTypeForm::reject);

    startNewRow({}, "New Bill");
    resize(600, 500);
}

void TBillTypeForm::openBillType(const QString& code)
{
    if (const std::optional<BillTypeRow> row = FindBillType(m_dm.store(), code))
        showBillType(*row, State::Changed);
    else
        startNewRow(code, "New Bill Type");
}

void TBillTypeForm::SwitchEditedBillType()
{
    const QString text = m_code->billType();
    std::optional<BillTypeRow> stored;
    try {
        stored = m_dm.isOpen() ? FindBillType(m_dm.store(), text) : std::nullopt;
    } catch (const StoreError& e) {
        Messages().showError(e.message());
        return;
    }
    if (!stored) {
        if (m_state != State::New) {
            startNewRow(text, "New Bill Type"); // the changes to the type on screen are dropped
        } else if (m_row.xCode != text) {
            // A new row keeps the text as its code; its assignments follow the code.
            m_row.xCode = text;
            m_tenants->showBillType(text, true);
        }
        return;
    }
    // Leaving the box on the type already on screen keeps its changes.
    if (m_state != State::New && stored->xCode == m_row.xCode)
        return;
    // The stored type opens with all its assignments; a new row on screen
    // goes with exactly the assignments added for it.
    abandonRow();
    showBillType(*stored, State::Changed);
}

void TBillTypeForm::startNewRow(const QString& code, const QString& note)
{
    if (m_state != State::New)
        m_before = m_row.xCode;
    m_row = BillTypeRow::fastEditorDefaults(code);
    m_code->setBillType(code);
    m_desc->clear();
    m_lateFee->clear(); // a new type starts without a late fee
    m_usePct->setChecked(true);
    m_onceLF->setChecked(false);
    m_shared->setChecked(true);
    m_divBy->setValue(1);
    m_tenants->showBillType(code, true);
    if (m_dm.isOpen())
        m_property->refill(m_dm.store(), 0);
    setState(State::New);
    m_note->setText(note);
    showDivBy();
}

void TBillTypeForm::showBillType(const BillTypeRow& row, State state)
{
    m_row = row;
    m_code->setBillType(row.xCode);
    m_desc->setText(row.xDesc);
    m_lateFee->setValue(row.LateFee.value_or(0));
    m_usePct->setChecked(row.UsePct == "Yes");
    m_onceLF->setChecked(row.OnceLF == "Yes");
    m_shared->setChecked(row.Shared == "Yes");
    m_divBy->setValue(row.DivBy.value_or(0));
    m_tenants->showBillType(row.xCode, false);
    m_property->refill(m_dm.store(), PropertyOfBillType(m_dm.store(), row.xCode));
    setState(state);
    showDivBy();
}

void TBillTypeForm::setState(State state)
{
    m_state = state;
    if (state != State::New)
        m_note->clear();
    const bool shown = state == State::Shown;
    m_newSave->setRole(shown ? "&New" : "&Save");
    m_deleteCancel->setRole(shown ? "&Delete" : "&Cancel");
}

void TBillTypeForm::beginChange()
{
    if (m_state == State::Shown)
        setState(State::Changed);
}

void TBillTypeForm::showDivBy()
{
    // Shown while the bill is shared among two or more.
    const bool shown = m_shared->isChecked() && m_divBy->value() >= 2;
    m_divBy->setVisible(shown);
    m_divByCaption->setVisible(shown);
    m_divBy->setReadOnly(!m_shared->isChecked());
}

void TBillTypeForm::SharedClick()
{
    beginChange();
    if (!m_shared->isChecked())
        m_divBy->setValue(0);
    showDivBy();
}

void TBillTypeForm::recount()
{
    beginChange();
    try {
        BillTypeRow row = enteredRow();
        row.xCode = m_tenants->billType();
        RecountSharers(m_dm.store(), row);
        m_row.DivBy = row.DivBy;
        m_shared->setChecked(row.Shared == "Yes");
        m_divBy->setValue(*row.DivBy);
    } catch (const StoreError& e) {
        Messages().showError(e.message());
    }
    showDivBy();
}

BillTypeRow TBillTypeForm::enteredRow() const
{
    BillTypeRow row = m_row;
    row.xCode = m_state == State::New ? m_code->billType() : m_row.xCode;
    row.xDesc = m_desc->text();
    if (m_lateFee->text().isEmpty())
        row.LateFee.reset();
    else
        row.LateFee = m_lateFee->value();
    row.UsePct = m_usePct->isChecked() ? "Yes" : "No";
    row.OnceLF = m_onceLF->isChecked() ? "Yes" : "No";
    row.Shared = m_shared->isChecked() ? "Yes" : "No";
    row.DivBy = m_divBy->value();
    return row;
}

void TBillTypeForm::NewSaveButtonClick()
{
    if (m_state == State::Shown) {
        startNewRow({}, "New Bill");
        m_code->setFocus();
    } else {
        save();
    }
}

void TBillTypeForm::DeleteCancelButtonClick()
{
    if (m_state == State::Shown)
        deleteBillType();
    else
        cancel();
}

bool TBillTypeForm::codeBoxOnRow()
{
    // A shortcut pressed while another code is typed acts as leaving the box first.
    const QString text = m_code->billType();
    if (text == m_row.xCode)
        return true;
    const State before = m_state;
    SwitchEditedBillType();
    // A new row merely takes a new code; anything else shows another row.
    return before == State::New && m_state == State::New && m_row.xCode == text;
}

void TBillTypeForm::abandonRow()
{
    if (m_state == State::New)
        m_tenants->discardNew();
}

void TBillTypeForm::save()
{
    if (!codeBoxOnRow())
        return;
    BillTypeRow row = enteredRow();
    const bool isNew = m_state == State::New;
    const std::optional<qint64> property = m_property->chosen();
    if (!Perform(m_dm, [&](Store& store) {
            if (isNew)
                Books::AddBillTypeAt(store, row, property);
            else
                Books::ChangeBillTypeAt(store, row.xCode, Books::BillTypeChanges::of(row), property);
        }))
        return;
    m_tenants->stored();
    m_before.clear();
    if (const std::optional<BillTypeRow> now = FindBillType(m_dm.store(), row.xCode))
        showBillType(*now, State::Shown);
}

void TBillTypeForm::cancel()
{
    if (m_state == State::New) {
        abandonRow();
        const std::optional<BillTypeRow> before = m_before.isEmpty() ? std::nullopt
                                                                     : FindBillType(m_dm.store(), m_before);
        if (before)
            showBillType(*before, State::Shown);
        else
            startNewRow({}, "New Bill");
    } else if (const std::optional<BillTypeRow> stored = FindBillType(m_dm.store(), m_row.xCode)) {
        showBillType(*stored, State::Shown);
    } else {
        startNewRow({}, "New Bill");
    }
}

void TBillTypeForm::deleteBillType()
{
    if (!codeBoxOnRow())
        return;
    if (ShowMsgDlg("Are you sure you want to delete this bill?", MsgKind::Confirmation, MsgButtons::YesNo) != mrYes)
        return;
    const QString code = m_row.xCode;
    if (!Perform(m_dm, [&](Store& store) { Books::RemoveBillType(store, code); }))
        return;
    m_before.clear();
    m_state = State::New; // nothing to come back to
    startNewRow({}, "New Bill");
}

void TBillTypeForm::reject()
{
    abandonRow();
    TForm::reject();
}

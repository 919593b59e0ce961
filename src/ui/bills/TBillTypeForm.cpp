/*
 * Editor for general bill types: code, description, late-fee settings, sharing, property and
 * assigned tenants, built on TFastEditor's New, Shown and Changed states. The code box drives
 * which row is on screen. Leaving it or choosing in it runs SwitchEditedBillType, which either
 * opens a stored type with its version stamp or turns the screen into a new row under the typed
 * code. m_row holds the row as last shown, and enteredRow lays the boxes over it. save and
 * deleteRow first make sure the code box still names that row, then write through Books calls
 * inside Perform. Assignment changes in TAssignedTenants trigger recount, which recalculates the
 * count shown in Divide Bill By.
 */
#include "TBillTypeForm.h"

#include "TAssignedTenants.h"
#include "TBillTypeLookup.h"
#include "app/TDM.h"
#include "app/actions/PropertyActions.h"
#include "ledger/recalculation/LateFeeLimits.h"
#include "ledger/versions/RowVersions.h"
#include "store/StoreError.h"
#include "ui/shell/Help.h"
#include "ui/shell/LateFeeLimitBoxes.h"
#include "ui/shell/MessageService.h"
#include "ui/shell/MoneyEdit.h"
#include "ui/shell/Operation.h"
#include "ui/shell/TPropertyChoice.h"
#include "ui/shell/TextBox.h"
#include "ui/tenants/TTenantLookup.h"

#include <QCheckBox>
#include <QComboBox>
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

QCheckBox* check(const QString& text, const QString& name, QWidget* parent)
{
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(name);
    return box;
}

} // namespace

TBillTypeForm::TBillTypeForm(TDM& dm, QWidget* parent) : TFastEditor(tr("General Bill"), parent), m_dm(dm)
{
    setObjectName("BillTypeForm");
    QWidget* body = this->body();

    m_code = new TBillTypeLookup(dm, true, {tr("ID"), tr("Description")}, body);
    m_code->setObjectName("CodeBox");
    m_code->setAccessibleName(tr("Bill Type"));
    m_code->lineEdit()->setAccessibleName(tr("Bill Type"));
    m_code->setFixedWidth(200);
    QLabel* note = makeNote("NewBillNote");
    m_desc = new QLineEdit(body);
    m_desc->setObjectName("DescEdit");
    LimitToColumn(m_desc, "billtype", "xDesc", tr("Description"));
    m_lateFee = new MoneyEdit("LateFeeEdit", body, MoneyEdit::Kind::Rate);
    m_lateFee->setFixedWidth(120);
    m_usePct = check(tr("Use Percentage"), "UsePctCheck", body);
    m_onceLF = check(tr("Per Month Charge"), "OnceLFCheck", body);
    m_shared = check(tr("Shared Bill"), "SharedCheck", body);
    m_divBy = new QSpinBox(body);
    m_divBy->setObjectName("DivByEdit");
    // The range lets any stored count be shown; the spin buttons are removed because the value is
    // only set by code.
    m_divBy->setRange(0, 999999);
    m_divBy->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_divBy->setFixedWidth(70);
    m_divBy->setAccessibleName(tr("Divide Bill By"));
    // Counted from the tenants assigned, never typed.
    m_divBy->setReadOnly(true);
    m_divByCaption = new QLabel(tr("Divide Bill By"), body);
    m_divByCaption->setBuddy(m_divBy);
    m_grace = MakeGraceDaysBox(body);
    m_cap = MakeLateFeeCapEdit(body);
    // A shared bill is divided equally, or weighted by the days each tenant
    // lived there in the bill's period.
    m_divide = new QComboBox(body);
    m_divide->setObjectName("DivideBox");
    m_divide->setAccessibleName(tr("Divide"));
    m_divide->addItems({tr("Divide equally"), tr("By days occupied")});
    m_divide->setFixedWidth(180);

    QGridLayout* fields = fieldGrid();
    addCaption(tr("Bill Type"), 0, m_code);
    fields->addWidget(m_code, 0, 1);
    fields->addWidget(note, 0, 2, 1, 2);
    addCaption(tr("Description"), 1, m_desc);
    fields->addWidget(m_desc, 1, 1, 1, 3);
    addCaption(tr("Late Fee"), 2, m_lateFee);
    m_lateFee->setAccessibleName(tr("Late Fee"));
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
    m_property = new TPropertyChoice(tr("Every property"), "BillPropertyBox", body);
    auto* propertyCaption = new QLabel(tr("P&roperty"), body);
    m_property->setCaption(propertyCaption);
    // The property choice shares row 3 with Per Month Charge in the columns to its right.
    fields->addWidget(propertyCaption, 3, 0);
    fields->addWidget(m_property, 3, 1);
    addCaption(tr("Grace Days"), 5, m_grace);
    fields->addWidget(m_grace, 5, 1, Qt::AlignLeft);
    addCaption(tr("Late Fee Cap"), 6, m_cap);
    fields->addWidget(m_cap, 6, 1, Qt::AlignLeft);
    addCaption(tr("Divide"), 7, m_divide);
    fields->addWidget(m_divide, 7, 1, 1, 2, Qt::AlignLeft);

    auto* tenants = new QGroupBox(tr("Assign Tenants To This Bill"), body);
    tenants->setObjectName("AssignTenants");
    m_tenants = new TAssignedTenants(dm, {tr("&Add"), tr("Add A&ll"), tr("Remove")}, tenants);
    auto* tenantsLayout = new QVBoxLayout(tenants);
    tenantsLayout->setContentsMargins(8, 8, 8, 8);
    tenantsLayout->addWidget(m_tenants);

    layOut(tenants, tr("Close"));

    setTabOrder(m_code, m_desc);
    setTabOrder(m_desc, m_lateFee);
    setTabOrder(m_lateFee, m_usePct);
    setTabOrder(m_usePct, m_property);
    setTabOrder(m_property, m_onceLF);
    setTabOrder(m_onceLF, m_shared);
    setTabOrder(m_shared, m_divBy);
    setTabOrder(m_divBy, m_grace);
    setTabOrder(m_grace, m_cap);
    setTabOrder(m_cap, m_divide);
    setTabOrder(m_divide, m_tenants->tenantBox());
    // The tab chain goes through the tenant widget and continues from its last widget.
    setTabOrder(m_tenants->lastInTabOrder(), newSaveButton());
    setTabOrder(newSaveButton(), deleteCancelButton());
    setTabOrder(deleteCancelButton(), helpButton());
    setTabOrder(helpButton(), closeButton());

    connect(m_code, &TBillTypeLookup::left, this, &TBillTypeForm::SwitchEditedBillType);
    connect(m_code, &QComboBox::activated, this, &TBillTypeForm::SwitchEditedBillType);
    // textEdited fires only on user typing, so showFields filling the boxes does not start a
    // change.
    connect(m_desc, &QLineEdit::textEdited, this, &TBillTypeForm::beginChange);
    connect(m_lateFee, &QLineEdit::textEdited, this, &TBillTypeForm::beginChange);
    connect(m_grace, &QSpinBox::valueChanged, this, [this] {
        // valueChanged also fires when showLimits sets the value, so only a change made while the
        // box has focus counts as an edit.
        if (m_grace->hasFocus())
            beginChange();
    });
    connect(m_cap, &QLineEdit::textEdited, this, &TBillTypeForm::beginChange);
    connect(m_divide, &QComboBox::activated, this, &TBillTypeForm::beginChange);
    connect(m_usePct, &QCheckBox::clicked, this, &TBillTypeForm::beginChange);
    connect(m_onceLF, &QCheckBox::clicked, this, &TBillTypeForm::beginChange);
    connect(m_property, &QComboBox::activated, this, &TBillTypeForm::beginChange);
    connect(m_shared, &QCheckBox::clicked, this, &TBillTypeForm::SharedClick);
    connect(m_tenants, &TAssignedTenants::assignmentsChanged, this, &TBillTypeForm::recount);

    // The form opens on an empty new row.
    startNewRow({}, tr("New Bill"));
    resize(600, 580);
}

void TBillTypeForm::openBillType(const QString& code)
{
    // An unknown code opens a new row under that code instead of failing.
    const RowStamp stamp = ReadRowStamp(m_dm.store(), VersionedTable::BillType, code);
    if (const std::optional<BillTypeRow> row = FindBillType(m_dm.store(), code))
        showBillType(*row, State::Changed, stamp.version);
    else
        startNewRow(code, tr("New Bill Type"));
}

void TBillTypeForm::SwitchEditedBillType()
{
    const QString text = m_code->billType();
    std::optional<BillTypeRow> stored;
    RowStamp stamp;
    try {
        // With no open store, both reads are skipped and the typed code is treated as a new type.
        if (m_dm.isOpen())
            stamp = ReadRowStamp(m_dm.store(), VersionedTable::BillType, text);
        stored = m_dm.isOpen() ? FindBillType(m_dm.store(), text) : std::nullopt;
    } catch (const StoreError& e) {
        Messages().showError(e.message());
        return;
    }
    if (!stored) {
        if (state() != State::New) {
            // Typing an unknown code while a stored type is on screen starts a fresh new row under
            // that code.
            startNewRow(text, tr("New Bill Type")); // the changes to the type on screen are dropped
        } else if (m_row.xCode != text) {
            // A new row keeps the text as its code; its assignments follow the code.
            m_row.xCode = text;
            // The true flag matches the one startNewRow passes for a new row.
            m_tenants->showBillType(text, true);
        }
        return;
    }
    // Leaving the box on the type already on screen keeps its changes.
    if (state() != State::New && stored->xCode == m_row.xCode)
        return;
    // The stored type opens with all its assignments; a new row on screen
    // goes with exactly the assignments added for it.
    abandonNewRow();
    // A stored type is opened as Changed, keeping the version read before the row.
    showBillType(*stored, State::Changed, stamp.version);
}

void TBillTypeForm::startNewRow(const QString& code, const QString& note)
{
    keepRowBefore();
    showFields(BillTypeRow{.xCode = code}); // a new type's defaults, as every window and command starts it
    m_tenants->showBillType(code, true);
    if (m_dm.isOpen())
        m_property->refill(m_dm.store(), 0);
    setState(State::New, note);
    showDivBy();
}

void TBillTypeForm::showFields(const BillTypeRow& row)
{
    m_row = row;
    m_code->setBillType(row.xCode);
    m_desc->setText(row.xDesc);
    m_lateFee->setRate(row.LateFee.value_or(0));
    m_usePct->setChecked(row.UsePct);
    m_onceLF->setChecked(row.OnceLF);
    m_shared->setChecked(row.Shared);
    m_divBy->setValue(row.DivBy.value_or(0));
    // Grace days, cap and divide mode come from m_row, which was set above.
    showLimits();
}

void TBillTypeForm::showBillType(const BillTypeRow& row, State state, qint64 version)
{
    showFields(row);
    // The version is kept for ChangeBillTypeAt, which passes it as the expected version of the
    // row.
    m_version = version;
    m_tenants->showBillType(row.xCode, false);
    // The property shown is the one stored for this type.
    m_property->refill(m_dm.store(), PropertyOfBillType(m_dm.store(), row.xCode));
    setState(state);
    showDivBy();
}

QString TBillTypeForm::rowKey() const
{
    return m_row.xCode;
}

bool TBillTypeForm::showStored(const QString& code)
{
    // The version first: a change between the two reads refuses the save
    // rather than passing unseen.
    const RowStamp stamp = ReadRowStamp(m_dm.store(), VersionedTable::BillType, code);
    const std::optional<BillTypeRow> row = FindBillType(m_dm.store(), code);
    // A missing row leaves the screen as it was and returns false.
    if (row)
        showBillType(*row, State::Shown, stamp.version);
    return row.has_value();
}

void TBillTypeForm::newRow()
{
    startNewRow({}, tr("New Bill"));
}

QWidget* TBillTypeForm::keyBox() const
{
    return m_code;
}

void TBillTypeForm::HelpButtonClick()
{
    ShowHelp(HelpRequest::Topic, 22);
}

void TBillTypeForm::showDivBy()
{
    // Shown while the bill is shared among two or more.
    const bool shown = m_shared->isChecked() && m_divBy->value() >= 2;
    m_divBy->setVisible(shown);
    m_divByCaption->setVisible(shown);
}

void TBillTypeForm::SharedClick()
{
    beginChange();
    // Unsharing zeroes the count, so the box hides and the zero is what enteredRow reads.
    if (!m_shared->isChecked())
        m_divBy->setValue(0);
    showDivBy();
}

void TBillTypeForm::recount()
{
    beginChange();
    try {
        BillTypeRow row = enteredRow();
        // The code is taken from the tenant widget, which follows the code of a new row as it is
        // retyped.
        row.xCode = m_tenants->billType();
        // RecountSharers sets Shared and DivBy from the assignments; both are copied back to the
        // boxes, and DivBy also to m_row.
        RecountSharers(m_dm.store(), row);
        m_row.DivBy = row.DivBy;
        m_shared->setChecked(row.Shared);
        m_divBy->setValue(*row.DivBy);
    } catch (const StoreError& e) {
        // On a store failure the boxes keep their previous values, but the change has already
        // begun.
        Messages().showError(e.message());
    }
    showDivBy();
}

void TBillTypeForm::showLimits()
{
    m_grace->setValue(m_row.GraceDays);
    m_cap->setText(LateFeeCapText(m_row.LateFeeCap, m_row.CapPct, MoneyLocale()));
    m_divide->setCurrentIndex(m_row.ByDays ? 1 : 0);
}

BillTypeRow TBillTypeForm::enteredRow() const
{
    BillTypeRow row = m_row;
    // Only a new row takes its code from the box; a stored row keeps its own code, so a retyped
    // box cannot rename it.
    row.xCode = state() == State::New ? m_code->billType() : m_row.xCode;
    row.xDesc = m_desc->text();
    // Read strictly when stored (save); a text that is no rate counts as none until then.
    if (m_lateFee->text().trimmed().isEmpty())
        row.LateFee.reset();
    else
        row.LateFee = m_lateFee->typedRate().value_or(0);
    row.UsePct = m_usePct->isChecked();
    row.OnceLF = m_onceLF->isChecked();
    row.Shared = m_shared->isChecked();
    row.DivBy = m_divBy->value();
    row.GraceDays = m_grace->value();
    // Index 1 is "By days occupied", index 0 divides equally.
    row.ByDays = m_divide->currentIndex() == 1;
    return row;
}

bool TBillTypeForm::codeBoxOnRow()
{
    // A shortcut pressed while another code is typed acts as leaving the box first.
    const QString text = m_code->billType();
    // For example, with GAS on screen and GAS in the box the row is already in place; with WATER
    // typed on a new row the switch just renames it and true is returned; if a stored type is
    // loaded instead, the save or delete stops.
    if (text == m_row.xCode)
        return true;
    const State before = state();
    SwitchEditedBillType();
    // A new row merely takes a new code; anything else shows another row.
    return before == State::New && state() == State::New && m_row.xCode == text;
}

void TBillTypeForm::abandonNewRow()
{
    if (state() == State::New)
        m_tenants->discardNew();
}

void TBillTypeForm::save()
{
    if (!codeBoxOnRow())
        return;
    BillTypeRow row = enteredRow();
    const bool isNew = state() == State::New;
    const std::optional<qint64> property = m_property->chosen();
    // Property and cap text are read before Perform, so the operation works from the values shown
    // when Save was pressed.
    const QString cap = m_cap->text();
    if (!Perform(m_dm, [&](Store& store) {
             // The late fee and the cap as typed are refused like any other field, with nothing stored.
             if (row.LateFee)
                 row.LateFee = m_lateFee->rate(tr("Late Fee"));
             const LateFeeCapValue typed = ParseLateFeeCap(cap, MoneyLocale());
             row.LateFeeCap = typed.LateFeeCap;
             row.CapPct = typed.CapPct;
             // A new row is added with its property; a stored row is changed with the version read
             // when it was shown.
             if (isNew)
                 Books::AddBillTypeAt(store, row, property);
             else {
                 Books::BillTypeChanges changes = Books::BillTypeChanges::of(row);
                 changes.Version = m_version;
                 Books::ChangeBillTypeAt(store, row.xCode, changes, property);
             }
         }).done())
        return;
    // The tenant widget is told its assignments are stored only after the row write succeeded.
    m_tenants->stored();
    rowSaved(row.xCode);
}

void TBillTypeForm::deleteRow()
{
    if (!codeBoxOnRow())
        return;
    if (ShowMsgDlg(tr("Are you sure you want to delete this bill?"), MsgKind::Confirmation, MsgButtons::YesNo) != mrYes)
        return;
    // The code is copied before the question's answer is acted on and captured by reference in the
    // operation.
    const QString code = m_row.xCode;
    if (!Perform(m_dm, [&](Store& store) { Books::RemoveBillType(store, code); }).done())
        return;
    rowDeleted();
}

void TBillTypeForm::reject()
{
    // A new row's pending assignments are discarded before the dialog closes without saving.
    abandonNewRow();
    TFastEditor::reject();
}

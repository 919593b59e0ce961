/*
 * Builds and runs the tenant fast editor: one tenant's fields, where it lives, and a grid of its
 * private bills, all driven by the ID lookup box. Leaving the ID box or picking from its list runs
 * SwitchEditedTenant, which reads the row version before the row and then either shows the stored
 * tenant or starts a new row carrying the typed ID. m_loaded and m_version hold the tenant on
 * screen. Save and delete first check through idBoxOnRow that the ID box still names that tenant.
 * Saving commits the grid's pending bill edit first and, for a new tenant, sends the bills the
 * grid kept in memory along with the row.
 */
#include "TTenantForm.h"

#include "TNotifyByBox.h"
#include "TPlaceBoxes.h"
#include "TPrivateBillGrid.h"
#include "TTenantLookup.h"
#include "TenantBoxes.h"
#include "TenantStoring.h"
#include "app/TDM.h"
#include "app/actions/TenantActions.h"
#include "ledger/common/Refusal.h"
#include "ledger/versions/RowVersions.h"
#include "ui/shell/DateBox.h"
#include "ui/shell/Help.h"
#include "ui/shell/MessageService.h"
#include "ui/shell/Operation.h"
#include "ui/shell/TextBox.h"

#include <QCheckBox>
#include <QDateEdit>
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
    // The edit is parented to `parent`, which owns and deletes it; the object name is what style
    // sheets and tests find it by.
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    return edit;
}

} // namespace

TTenantForm::TTenantForm(TDM& dm, QWidget* parent) : TFastEditor(tr("Tenant Data"), parent), m_dm(dm)
{
    setObjectName("TenantForm");
    QWidget* body = this->body();

    // `true` makes this a typing box: the user may type an ID no tenant has, which is how a new
    // tenant gets its ID.
    m_id = new TTenantLookup(dm, true, body);
    m_id->setObjectName("IDBox");
    m_id->setAccessibleName(tr("Tenant ID"));
    m_id->lineEdit()->setAccessibleName(tr("Tenant ID"));
    m_id->setFixedWidth(170);
    QLabel* note = makeNote("NewTenantNote");
    m_boxes.firstName = lineEdit("FirstNameEdit", body);
    m_boxes.lastName = lineEdit("LastNameEdit", body);
    m_boxes.email = lineEdit("EmailEdit", body);
    LimitToColumn(m_boxes.firstName, "tenant", "FirstName", tr("First Name"));
    LimitToColumn(m_boxes.lastName, "tenant", "LastName", tr("Last Name"));
    LimitToColumn(m_boxes.email, "tenant", "Email", tr("Email"));
    m_boxes.payRef = lineEdit("PayRefEdit", body);
    LimitToColumn(m_boxes.payRef, "tenant", "PayRef", tr("Payment reference"));
    m_boxes.notifyBy = new TNotifyByBox(body);
    m_boxes.notifyBy->setObjectName("NotifyByBox");
    m_boxes.notifyBy->setFixedWidth(110);
    m_boxes.sendHtml = new QCheckBox(tr("Use HTML Formatted E-mail"), body);
    m_boxes.sendHtml->setObjectName("SendHTMLCheck");
    m_boxes.notifyBefore = lineEdit("NotifyBeforeEdit", body);
    m_boxes.notifyBefore->setMaxLength(4);
    // Four characters and the validator together hold the number of days within 0 to 9999.
    m_boxes.notifyBefore->setValidator(new QIntValidator(0, 9999, m_boxes.notifyBefore));
    m_boxes.notifyBefore->setFixedWidth(50);
    // When the tenant lives here: private bills are charged for those days.
    m_boxes.moveIn = MakeOptionalDateBox("MoveInBox", tr("Move-in Date"), body);
    m_boxes.moveOut = MakeOptionalDateBox("MoveOutBox", tr("Move-out Date"), body);

    QGridLayout* fields = fieldGrid();
    addCaption(tr("Tenant ID"), 0, m_id);
    fields->addWidget(m_id->withSearchButton(), 0, 1);
    fields->addWidget(note, 0, 2, 1, 2);
    addCaption(tr("First Name"), 1, m_boxes.firstName);
    fields->addWidget(m_boxes.firstName, 1, 1);
    addCaption(tr("Last Name"), 2, m_boxes.lastName);
    fields->addWidget(m_boxes.lastName, 2, 1);
    // What the tenant quotes with a bank transfer; empty, its ID serves.
    auto* reference = new QLabel(tr("Payment Ref."), body);
    reference->setBuddy(m_boxes.payRef);
    m_boxes.payRef->setAccessibleName(tr("Payment reference"));
    fields->addWidget(reference, 2, 2);
    fields->addWidget(m_boxes.payRef, 2, 3);
    addCaption(tr("Email"), 3, m_boxes.email);
    fields->addWidget(m_boxes.email, 3, 1, 1, 3);
    addCaption(tr("Notification By"), 4, m_boxes.notifyBy);
    m_boxes.notifyBy->setAccessibleName(tr("Notification By"));
    fields->addWidget(m_boxes.notifyBy, 4, 1, Qt::AlignLeft);
    fields->addWidget(m_boxes.sendHtml, 4, 2, 1, 2);
    addCaption(tr("Notify"), 5, m_boxes.notifyBefore);
    m_boxes.notifyBefore->setAccessibleName(tr("Notify Days Before Date Due"));
    auto* days = new QHBoxLayout;
    days->setSpacing(8);
    days->addWidget(m_boxes.notifyBefore);
    days->addWidget(new QLabel(tr("Days Before Date Due"), body));
    days->addStretch(1);
    fields->addLayout(days, 5, 1, 1, 3);
    addCaption(tr("Move-in Date"), 6, m_boxes.moveIn);
    fields->addWidget(m_boxes.moveIn, 6, 1, Qt::AlignLeft);
    addCaption(tr("Move-out Date"), 7, m_boxes.moveOut);
    fields->addWidget(m_boxes.moveOut, 7, 1, Qt::AlignLeft);
    m_place = new TPlaceBoxes(body);
    fields->addWidget(m_place, 8, 0, 1, 4);

    auto* bills = new QGroupBox(tr("Private Bills"), body);
    bills->setObjectName("PrivateBills");
    m_grid = new TPrivateBillGrid(dm, bills);
    m_grid->setAccessibleName(tr("Private Bills"));
    // Insert and Down on the last row start a bill too; the button shows the way.
    m_addBill = makeButton(tr("&Add bill"), "AddBillButton", bills);
    m_addBill->setAccessibleName(tr("Add bill"));
    // The grid takes the focus first, so the editor that editCurrentRow opens on the started row
    // is live for typing at once.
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

    layOut(bills, tr("C&lose"));

    // The chain follows the screen: the search button right after the ID box, the grid before its
    // Add button, then the editor's own buttons.
    setTabOrder(m_id, m_id->searchButton());
    setTabOrder(m_id->searchButton(), m_boxes.firstName);
    setTabOrder(m_boxes.firstName, m_boxes.lastName);
    setTabOrder(m_boxes.lastName, m_boxes.payRef);
    setTabOrder(m_boxes.payRef, m_boxes.email);
    setTabOrder(m_boxes.email, m_boxes.notifyBy);
    setTabOrder(m_boxes.notifyBy, m_boxes.sendHtml);
    setTabOrder(m_boxes.sendHtml, m_boxes.notifyBefore);
    setTabOrder(m_boxes.notifyBefore, m_boxes.moveIn);
    setTabOrder(m_boxes.moveIn, m_boxes.moveOut);
    setTabOrder(m_boxes.moveOut, m_place->propertyBox());
    setTabOrder(m_place->propertyBox(), m_place->unitBox());
    setTabOrder(m_place->unitBox(), m_grid);
    setTabOrder(m_grid, m_addBill);
    setTabOrder(m_addBill, newSaveButton());
    setTabOrder(newSaveButton(), deleteCancelButton());
    setTabOrder(deleteCancelButton(), helpButton());
    setTabOrder(helpButton(), closeButton());

    // Leaving the box and picking from its list both switch the tenant; each change of the text
    // also goes to the grid, so fresh bill rows carry the ID being typed.
    connect(m_id, &TTenantLookup::left, this, &TTenantForm::SwitchEditedTenant);
    connect(m_id, &QComboBox::activated, this, &TTenantForm::SwitchEditedTenant);
    connect(m_id, &QComboBox::editTextChanged, m_grid, &TPrivateBillGrid::setTenantId);
    // textEdited, activated and clicked fire only on the user's own actions, not when showTenant
    // fills the boxes, so showing a tenant never starts a change.
    for (QLineEdit* edit : {m_boxes.firstName, m_boxes.lastName, m_boxes.email, m_boxes.payRef, m_boxes.notifyBefore})
        connect(edit, &QLineEdit::textEdited, this, &TTenantForm::beginChange);
    connect(m_boxes.notifyBy, &QComboBox::activated, this, &TTenantForm::beginChange);
    connect(m_boxes.sendHtml, &QCheckBox::clicked, this, &TTenantForm::beginChange);
    connect(m_place, &TPlaceBoxes::edited, this, &TTenantForm::beginChange);
    for (QDateEdit* box : {m_boxes.moveIn, m_boxes.moveOut})
        connect(box, &QDateEdit::dateChanged, this, [this, box] {
            if (box->hasFocus()) // showing a tenant sets the dates too
                beginChange();
        });

    // The window opens on an empty new row.
    startNewRow({});
    resize(600, 530);
}

void TTenantForm::openTenant(const QString& id)
{
    // showStored returns false when no tenant has `id`, and the form then opens a new row that
    // already carries that ID.
    if (!showStored(id))
        startNewRow(id);
}

void TTenantForm::SwitchEditedTenant()
{
    const QString text = m_id->tenantId();
    // With the data module closed, both reads are skipped: the ID counts as unknown and at most a
    // new row follows.
    const RowStamp stamp = m_dm.isOpen() ? ReadRowStamp(m_dm.store(), VersionedTable::Tenant, text) : RowStamp{};
    const std::optional<TenantRow> stored = m_dm.isOpen() ? FindTenant(m_dm.store(), text) : std::nullopt;
    // An unknown ID on a row that is already new resets nothing, so fields typed there survive a
    // retyped ID.
    if (!stored) {
        if (state() != State::New)
            startNewRow(text); // the changes to the tenant on screen are dropped
        return;                // a new row keeps the text as its ID
    }
    // Leaving the box on the tenant already on screen keeps its changes.
    if (state() != State::New && stored->ID == m_loaded.ID)
        return;
    // Showing a tenant is no change to it; a new row on screen is abandoned:
    // nothing of it was written.
    showTenant(*stored, State::Shown, stamp.version);
}

void TTenantForm::startNewRow(const QString& id)
{
    // keepRowBefore runs while m_loaded still holds the tenant on screen, before the next line
    // clears it.
    keepRowBefore();
    m_loaded = TenantRow{};
    m_id->setTenantId(id);
    ShowTenantIn(m_boxes, TenantRow{});
    // The place boxes need the store; with it closed they are left as they were.
    if (m_dm.isOpen())
        m_place->refill(m_dm.store());
    m_grid->showNewTenant(id);
    setState(State::New, tr("New Tenant"));
}

void TTenantForm::showTenant(const TenantRow& row, State state, qint64 version)
{
    // Callers come here only after reading `row` from the store, so the place refill below does
    // not check m_dm.isOpen().
    m_loaded = row;
    m_version = version;
    m_id->setTenantId(row.ID);
    ShowTenantIn(m_boxes, row);
    m_place->refill(m_dm.store(), PlaceOf(m_dm.store(), row.ID));
    m_grid->showStoredTenant(row.ID);
    setState(state);
}

QString TTenantForm::rowKey() const
{
    // The key is the loaded ID, not the box text, which may already hold another ID being typed;
    // on a new row it is the ID of an empty TenantRow.
    return m_loaded.ID;
}

bool TTenantForm::showStored(const QString& id)
{
    // The version first: a change between the two reads refuses the save
    // rather than passing unseen.
    const RowStamp stamp = ReadRowStamp(m_dm.store(), VersionedTable::Tenant, id);
    const std::optional<TenantRow> row = FindTenant(m_dm.store(), id);
    if (row)
        showTenant(*row, State::Shown, stamp.version);
    return row.has_value();
}

void TTenantForm::newRow()
{
    startNewRow({});
}

QWidget* TTenantForm::keyBox() const
{
    return m_id;
}

TenantRow TTenantForm::enteredRow() const
{
    // The ID comes from the box rather than m_loaded, so a new tenant is saved under the ID typed
    // for it.
    return TenantRowIn(m_boxes, m_id->tenantId());
}

void TTenantForm::HelpButtonClick()
{
    ShowHelpOrSay(HelpRequest::Topic, 11);
}

bool TTenantForm::idBoxOnRow()
{
    // A shortcut pressed while another ID is typed acts as leaving the box first.
    if (state() == State::New || m_id->tenantId() == m_loaded.ID)
        return true;
    // The save or delete is dropped: the user now sees the tenant the box names and presses again.
    SwitchEditedTenant();
    return false;
}

void TTenantForm::save()
{
    // A bill row being edited must commit first; if the grid refuses it, nothing of the tenant is
    // saved.
    if (!idBoxOnRow() || !m_grid->commitPending())
        return;
    const TenantRow row = enteredRow();
    const bool isNew = state() == State::New;
    // Only a new tenant sends bills along: a stored tenant's bill rows are stored by the grid as
    // they are left.
    const std::vector<PrivateBillRow> bills = isNew ? m_grid->keptBills() : std::vector<PrivateBillRow>{};
    const std::optional<TenantPlace> place = m_place->place();
    // A local copy passed by pointer, so StoreTenantAsking may change it while m_version stays as
    // it was read.
    qint64 version = m_version;
    // StoreTenantAsking runs its writes through this callback, which reports whether Perform
    // completed the operation.
    const auto perform = [this](const std::function<void(Store&)>& operation) {
        return Perform(m_dm, operation).done();
    };
    // rowSaved runs only after a successful store, with the ID that was entered.
    if (StoreTenantAsking(perform, row, isNew, bills, place, &version))
        rowSaved(row.ID);
}

void TTenantForm::deleteRow()
{
    if (!idBoxOnRow())
        return;
    // The question names the tenant as "ID (First Last)", or the ID alone when both names are
    // blank.
    if (!AskDeleteTenant(m_dm.store(), m_loaded.ID, tr("Are you sure you want to delete this data"),
                         TenantCaption(m_loaded.ID, m_loaded.FirstName, m_loaded.LastName)))
        return;
    // Copied before the operation, which captures it by reference and runs inside Perform while
    // the copy is alive.
    const QString id = m_loaded.ID;
    if (!Perform(m_dm, [&](Store& store) { Books::RemoveTenant(store, id, true); }).done())
        return;
    // rowDeleted is reached only when the removal completed.
    rowDeleted();
}

void TTenantForm::reject()
{
    // A bill row of a stored tenant is stored as it is left, and closing
    // leaves it: stored after its checks, or the window stays open on it
    // with the refusal. A new tenant's row is abandoned with the tenant;
    // nothing of it was ever written.
    if (!m_grid->keepsInMemory() && !m_grid->commitPending())
        return;
    // Reached after a successful commit, or at once for a new tenant; revertPending then drops
    // whatever edit is still open.
    m_grid->revertPending();
    // Balances are re-read as the window closes, since bill rows may have been stored from the
    // grid while it was open.
    m_dm.reread({TDM::Data::Balance});
    TFastEditor::reject();
}

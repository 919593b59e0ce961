/*
 * Builds the steps of the tenant wizard on top of TRecordWizard and supplies the hooks that base
 * calls: starting a new row, loading a stored one, reading the picked tenant, storing and
 * deleting. Values typed into the pages travel through enteredRow into a TenantRow. checkNames and
 * checkEmail check each step and call go only when it passes. storeRow, the action of the
 * notification step, writes the row through StoreTenantAsking inside ConflictRetry. m_loaded,
 * m_version and m_loadedPlace hold what loadRow read, or what startNewRow reset, and storeRow
 * compares against them to skip a save that would change nothing.
 */
#include "TTenantWizard.h"

#include "TNotifyByBox.h"
#include "TPlaceBoxes.h"
#include "TTenantForm.h"
#include "TTenantLookup.h"
#include "TenantBoxes.h"
#include "TenantStoring.h"
#include "app/ConflictRetry.h"
#include "app/TDM.h"
#include "app/actions/PropertyActions.h"
#include "app/actions/TenantActions.h"
#include "ledger/common/Refusal.h"
#include "ledger/versions/RowVersions.h"
#include "store/StoreError.h"
#include "ui/shell/DateBox.h"
#include "ui/shell/MessageService.h"
#include "ui/shell/ModalRun.h"
#include "ui/shell/Operation.h"
#include "ui/shell/TextBox.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Field-by-field equality over the ten columns the wizard edits; storeRow uses it to tell an
// edited tenant from m_loaded, so a column left out here would go unsaved whenever it is the only
// one changed.
bool sameRow(const TenantRow& a, const TenantRow& b)
{
    return a.ID == b.ID && a.FirstName == b.FirstName && a.LastName == b.LastName && a.Email == b.Email
        && a.NotifyBy == b.NotifyBy && a.NotifyBefore == b.NotifyBefore && a.SendHTML == b.SendHTML
        && a.MoveIn == b.MoveIn && a.MoveOut == b.MoveOut && a.PayRef == b.PayRef;
}

// The edit is owned by `parent` through Qt's parent-child ownership, so the wizard never deletes
// it itself.
QLineEdit* lineEdit(const QString& name, int width, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setFixedWidth(width);
    return edit;
}

} // namespace

// The make calls run in the order of the Step enum; focusField compares currentIndex() with Step
// values and go takes them, so the two orders must stay alike.
TTenantWizard::TTenantWizard(TDM& dm, QWidget* parent) : TRecordWizard(tr("Tenant Data Wizard"), parent), m_dm(dm)
{
    setObjectName("TenantWizard");
    setSidePicture("side.png");
    makeChoicePage(tr("What would you like to do?"), {},
                   {tr("Enter a New Tenant"), tr("Edit an Existing Tenant"), tr("Delete a Tenant")}, "NewChoice");
    makeMethodPage(tr("This Wizard is recommended for people who are new to Haverlet"));
    makePickStep();
    makeNamesPage();
    makeEmailPage();
    makeNotificationPage();
    makeDonePage(tr("Tenant data was successfully stored in Haverlet!"), Again::SameActivity);
    makeDeleteStep();
    setHelpTopics(12, 13, 14); // help on new tenants until a choice is made
    resize(600, 400);
}

// The lookup is parented to the pick page; pickedRow reads the chosen ID from it and setPicked
// writes one into it.
void TTenantWizard::makePickStep()
{
    QWidget* page = makePickPage(tr("Select the tenant whose information you would like to edit :"));
    m_pick = new TTenantLookup(m_dm, false, page);
    m_pick->setObjectName("TenantPick");
    m_pick->setFixedWidth(220);
    addPickBox(page, m_pick, m_pick->withSearchButton());
}

void TTenantWizard::makeNamesPage()
{
    QWidget* page = makePage("NamesPage",
                             tr("Please enter the first name, last name, and tenant ID of your new tenant."),
                             tr("A tenant ID is any set of letters, numbers, or spaces that you would like to use "
                                "throughout Haverlet to refer to this tenant."));
    QFormLayout* form = addForm(page);
    form->addRow(tr("Tenant Code/ID :"), m_id = lineEdit("IDEdit", 160, page));
    form->addRow(tr("First Name :"), m_boxes.firstName = lineEdit("FirstNameEdit", 200, page));
    form->addRow(tr("Last Name :"), m_boxes.lastName = lineEdit("LastNameEdit", 200, page));
    LimitToColumn(m_id, "tenant", "ID", tr("Tenant ID"));
    LimitToColumn(m_boxes.firstName, "tenant", "FirstName", tr("First Name"));
    LimitToColumn(m_boxes.lastName, "tenant", "LastName", tr("Last Name"));
    // The property/unit boxes sit on the names step so that checkNames can test a new tenant's
    // place before the user goes on.
    m_place = new TPlaceBoxes(page);
    pageLayout(page)->addSpacing(6);
    pageLayout(page)->addWidget(m_place);
    pageLayout(page)->addStretch(1);
    // checkNames is this step's action and calls go(Email) itself only when every check passes; on
    // a refusal the wizard stays here.
    setRowStep(page, {m_id, m_boxes.firstName}, [this] { checkNames(); });
}

void TTenantWizard::makeEmailPage()
{
    QWidget* page = makePage("EmailPage", tr("Enter your Tenant's email Address"),
                             tr("(i.e. jsmith@example.com)\n"
                                "Haverlet will use this e-mail address for sending e-mail notification of bills "
                                "and other information"));
    m_boxes.email = lineEdit("EmailEdit", 300, page);
    m_boxes.email->setAccessibleName(tr("Email Address"));
    LimitToColumn(m_boxes.email, "tenant", "Email", tr("Email"));
    pageLayout(page)->addWidget(m_boxes.email);
    auto* html = new QLabel(tr("Some e-mail programs support the use of special formatting codes in e-mail messages "
                               "so that users can receive e-mail that resembles full webpages. Check this box if "
                               "your tenant can receive HTML formatted e-mail"),
                            page);
    html->setObjectName("PageText");
    html->setWordWrap(true);
    pageLayout(page)->addSpacing(8);
    pageLayout(page)->addWidget(html);
    m_boxes.sendHtml = new QCheckBox(tr("Use HTML Formatted E-mail"), page);
    m_boxes.sendHtml->setObjectName("SendHTMLCheck");
    // What the tenant quotes with a bank transfer: the bills ask for it and
    // a bank statement's lines are matched by it.
    auto* reference = new QLabel(tr("Payment &reference (left empty, the Tenant ID serves):"), page);
    reference->setObjectName("PageText");
    m_boxes.payRef = lineEdit("PayRefEdit", 200, page);
    m_boxes.payRef->setAccessibleName(tr("Payment reference"));
    LimitToColumn(m_boxes.payRef, "tenant", "PayRef", tr("Payment reference"));
    reference->setBuddy(m_boxes.payRef);
    pageLayout(page)->addWidget(m_boxes.sendHtml);
    pageLayout(page)->addSpacing(8);
    pageLayout(page)->addWidget(reference);
    pageLayout(page)->addWidget(m_boxes.payRef);
    pageLayout(page)->addStretch(1);
    // checkEmail moves on with go(Notification) only after both the address check and the payment
    // reference check pass.
    setRowStep(page, {m_boxes.email}, [this] { checkEmail(); });
}

void TTenantWizard::makeNotificationPage()
{
    QWidget* page = makePage("NotificationPage", tr("Notification Method."),
                             tr("Please select the method by which the tenant would like to receive any Haverlet "
                                "notifications."));
    QFormLayout* form = addForm(page);
    m_boxes.notifyBy = new TNotifyByBox(page);
    m_boxes.notifyBy->setObjectName("NotifyByBox");
    m_boxes.notifyBy->setFixedWidth(120);
    m_boxes.notifyBy->setAccessibleName(tr("Notify Using"));
    form->addRow(tr("Notify Using :"), m_boxes.notifyBy);

    // Max length 4 and QIntValidator(0, 9999) keep the text to a whole number of days; an empty
    // box is still allowed, and TenantRowIn then leaves NotifyBefore unset.
    m_boxes.notifyBefore = lineEdit("NotifyBeforeEdit", 50, page);
    m_boxes.notifyBefore->setMaxLength(4);
    m_boxes.notifyBefore->setAccessibleName(tr("Notify Days Before Due Date"));
    m_boxes.notifyBefore->setValidator(new QIntValidator(0, 9999, m_boxes.notifyBefore));
    auto* days = new QHBoxLayout;
    days->setSpacing(8);
    days->addWidget(m_boxes.notifyBefore);
    days->addWidget(new QLabel(tr("Days Before Due Date"), page));
    days->addStretch(1);
    form->addRow(tr("Notify :"), days);
    // When the tenant lives here: private bills are charged for those days.
    form->addRow(tr("Move-in Date :"), m_boxes.moveIn = MakeOptionalDateBox("MoveInBox", tr("Move-in Date"), page));
    form->addRow(tr("Move-out Date :"), m_boxes.moveOut = MakeOptionalDateBox("MoveOutBox", tr("Move-out Date"), page));
    pageLayout(page)->addStretch(1);
    // This is the last entry step, so its action stores the row; no separate confirmation page
    // comes before storing.
    setRowStep(page, {m_boxes.notifyBy}, [this] { storeRow(); });
}

// loadRow fills these display-only boxes with the loaded tenant, and deleteRow reads the ID to
// delete back from m_delId.
void TTenantWizard::makeDeleteStep()
{
    QFormLayout* form = makeDeletePage(tr("Are you sure you want to delete this tenant?"));
    QWidget* page = form->parentWidget();
    auto shown = [&](const QString& name, int width) {
        QLineEdit* edit = lineEdit(name, width, page);
        showOnly(edit);
        return edit;
    };
    form->addRow(tr("Tenant ID"), m_delId = shown("DeleteIDEdit", 160));
    form->addRow(tr("First Name"), m_delFirstName = shown("DeleteFirstNameEdit", 200));
    form->addRow(tr("Last Name"), m_delLastName = shown("DeleteLastNameEdit", 200));
    form->addRow(tr("Email"), m_delEmail = shown("DeleteEmailEdit", 300));
}

// The wizard lives on the stack and is destroyed when Run returns.
void TTenantWizard::Run(TDM& dm, QWidget* parent, Start start, const QString& id)
{
    TTenantWizard wizard(dm, parent);
    wizard.run(start, id, parent);
}

// Opens the one-form editor in place of the steps: on tenant `id` when it is non-empty, on an
// empty form otherwise; it returns when the modal run ends.
void TTenantWizard::runFastEditor(const QString& id, QWidget* parent)
{
    TTenantForm form(m_dm, parent);
    if (!id.isEmpty())
        form.openTenant(id);
    RunModal(form);
}

// Clears every trace of a tenant loaded earlier (row, version 0, place) so that another new tenant
// entered after Done inherits none of it.
void TTenantWizard::startNewRow(const QString& id)
{
    beginRow(true);
    m_loaded = TenantRow{};
    m_version = 0;
    m_loadedPlace = {};
    m_id->setText(id);
    m_id->setReadOnly(false);
    // With the store closed, the place boxes are left as they were.
    if (m_dm.isOpen())
        m_place->refill(m_dm.store());
    ShowTenantIn(m_boxes, TenantRow{});
}

bool TTenantWizard::loadRow(const QString& id)
{
    // The version first: a change between the two reads refuses the save
    // rather than passing unseen.
    const RowStamp stamp = m_dm.isOpen() ? ReadRowStamp(m_dm.store(), VersionedTable::Tenant, id) : RowStamp{};
    // With the store closed, both reads yield nothing and the tenant counts as not found; the
    // wizard's state stays untouched.
    const std::optional<TenantRow> row = m_dm.isOpen() ? FindTenant(m_dm.store(), id) : std::nullopt;
    if (!row)
        return false;
    beginRow(false);
    m_loaded = *row;
    // m_version is later passed by pointer to StoreTenantAsking, which sends it with the changes
    // and replaces it with the version it stored.
    m_version = stamp.version;
    // storeRow compares the chosen place with this to tell whether the tenant moved.
    m_loadedPlace = PlaceOf(m_dm.store(), row->ID);
    m_id->setText(row->ID);
    // The ID is the key the edit is stored under, so it cannot be changed while editing.
    m_id->setReadOnly(true);
    m_place->refill(m_dm.store(), m_loadedPlace);
    ShowTenantIn(m_boxes, *row);
    m_delId->setText(row->ID);
    m_delFirstName->setText(row->FirstName);
    m_delLastName->setText(row->LastName);
    m_delEmail->setText(row->Email);
    return true;
}

// The key of the loaded row; empty after startNewRow.
QString TTenantWizard::rowKey() const
{
    return m_loaded.ID;
}

void TTenantWizard::setPicked(const QString& id)
{
    m_pick->setTenantId(id);
}

// The ID comes from m_id, which is not part of TenantBoxes; every other field comes from the
// boxes.
TenantRow TTenantWizard::enteredRow() const
{
    return TenantRowIn(m_boxes, m_id->text());
}

// With `load` set, the picked tenant is also loaded onto the fields. An empty pick, or a load that
// fails, refreshes the lookup, tells the user, puts focus back on the pick box and returns
// nullopt.
std::optional<QString> TTenantWizard::pickedRow(bool load)
{
    const QString id = m_pick->tenantId();
    if (id.isEmpty() || (load && !loadRow(id))) {
        m_pick->reread(); // a tenant that has gone meanwhile is no choice
        ShowMsgDlg(tr("Tenant ID can not be empty"), MsgKind::Information, MsgButtons::Ok);
        m_pick->setFocus();
        return std::nullopt;
    }
    return id;
}

// A Refusal carries a message and a field name, which is shown and then focused; a StoreError goes
// to the error service without moving focus. Only a pass reaches go(Email).
void TTenantWizard::checkNames()
{
    const TenantRow row = enteredRow();
    try {
        CheckTenantNames(m_dm.store(), row, rowIsNew());
        // Asked here, beside the Property box, rather than after the last step.
        if (rowIsNew())
            Books::CheckNewTenantPlace(m_dm.store(), row.ID, m_place->place());
    } catch (const Refusal& e) {
        ShowMsgDlg(e.message(), MsgKind::Information, MsgButtons::Ok);
        focusField(e.field());
        return;
    } catch (const StoreError& e) {
        Messages().showError(e.message());
        return;
    }
    go(Email);
}

void TTenantWizard::checkEmail()
{
    // An address stored before it was checked is kept while it is not changed.
    const QString email = m_boxes.email->text();
    // Example: stored "a@b" and a box holding " a@b " compare equal once trimmed, so the address
    // check is skipped for an edited tenant; for a new tenant it always runs.
    if (rowIsNew() || email.trimmed() != m_loaded.Email)
        try {
            CheckTenantEmail(email);
        } catch (const Refusal& e) {
            ShowMsgDlg(e.message(), MsgKind::Information, MsgButtons::Ok);
            m_boxes.email->setFocus();
            return;
        }
    // Unlike the address check, the payment reference check takes the whole entered row and reads
    // the store, so it can also fail with a StoreError.
    try {
        CheckPaymentReference(m_dm.store(), enteredRow());
    } catch (const Refusal& e) {
        ShowMsgDlg(e.message(), MsgKind::Information, MsgButtons::Ok);
        m_boxes.payRef->setFocus();
        return;
    } catch (const StoreError& e) {
        Messages().showError(e.message());
        return;
    }
    go(Notification);
}

// Each entry maps a refusal's field name to the step that holds its box. On a match the wizard
// goes back to that step, unless it is already there, and focuses the box; a name missing from the
// table changes nothing.
void TTenantWizard::focusField(const QString& field)
{
    // A field of an earlier step (a too long address found when storing)
    // takes the user back to that step.
    const std::tuple<const char*, Step, QWidget*> boxes[] = {{"ID", Names, m_id},
                                                             {"FirstName", Names, m_boxes.firstName},
                                                             {"LastName", Names, m_boxes.lastName},
                                                             {"Property", Names, m_place->boxOf("Property")},
                                                             {"Unit", Names, m_place->boxOf("Unit")},
                                                             {"Email", Email, m_boxes.email},
                                                             {"SendHTML", Email, m_boxes.sendHtml},
                                                             {"PayRef", Email, m_boxes.payRef},
                                                             {"NotifyBy", Notification, m_boxes.notifyBy},
                                                             {"NotifyBefore", Notification, m_boxes.notifyBefore},
                                                             {"MoveOut", Notification, m_boxes.moveOut}};
    for (const auto& [name, step, box] : boxes) {
        if (field != name)
            continue;
        if (currentIndex() != step)
            go(step);
        box->setFocus();
    }
}

void TTenantWizard::storeRow()
{
    const TenantRow row = enteredRow();
    const std::optional<TenantPlace> place = m_place->place();
    // Only a chosen place that differs from the loaded one counts as a move; when no place is
    // chosen, moved is false.
    const bool moved = place && *place != m_loadedPlace;
    // Opened on a stored tenant and nothing changed: there is nothing to store.
    if (rowIsNew() || rowWasPicked() || moved || !sameRow(row, m_loaded)) {
        // Example: editing A1 and pressing on with unchanged boxes and place skips the store and
        // the announcement, but still reaches rowStored below.
        try {
            Store& store = m_dm.store();
            // Adapts ConflictRetry::run to the TenantRun shape and always reports true; its
            // failures arrive as exceptions, which the catches below handle.
            const auto retried = [&](const std::function<void(Store&)>& operation) {
                ConflictRetry::run(store, [&] { operation(store); });
                return true;
            };
            // m_version goes in as the version loadRow read and comes back as the stored one. A No
            // to the take-over question returns here, so the wizard stays on this step.
            if (!StoreTenantAsking(retried, row, rowIsNew(), {}, place, &m_version))
                return;
        } catch (const Refusal& e) {
            ShowMsgDlg(e.message(), MsgKind::Information, MsgButtons::Ok);
            focusField(e.field());
            return;
        } catch (const StoreError& e) {
            // The store's own words under the notice, so the cause can be acted on.
            qWarning("Storing tenant %s failed: %s", qPrintable(row.ID), qPrintable(e.message()));
            ShowMsgDlg(tr("Some error(s) is raised, can not save this data\n%1").arg(e.message()), MsgKind::Information,
                       MsgButtons::YesNo);
            return;
        }
        announceStored(m_dm);
    }
    // The normalized row becomes the new baseline, so the next edit round in the same wizard is
    // compared with what was stored.
    m_loaded = NormalizedTenant(row);
    rowStored(mode() == Mode::New ? tr("Do you want to create another new tenant?")
                                  : tr("Do you want to edit tenant data again?"));
}

void TTenantWizard::deleteRow()
{
    const QString id = m_delId->text();
    // The page asked already; a tenant who owes or holds money is asked about again.
    if (!AskDeleteTenant(m_dm.store(), id, {}, {}))
        return;
    // Perform runs the removal as one unit of work; when it does not complete, the wizard stays
    // open on the delete page.
    if (!Perform(m_dm, [&](Store& store) { Books::RemoveTenant(store, id, true); }).done())
        return;
    ShowMsgDlg(tr("Tenant Data has been deleted"), MsgKind::Confirmation, MsgButtons::Ok);
    // Closes the wizard once the tenant is gone.
    accept();
}

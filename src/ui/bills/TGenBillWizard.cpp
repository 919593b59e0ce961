/*
 * The general-bill wizard: it builds its pages on TRecordWizard and supplies the row hooks that
 * the base calls. A row is either started new or loaded from the store together with its row
 * version. showRow puts it on every page, checkCode and checkLateFee check the entry pages before
 * moving on, and storeRow writes it as one unit of work from the tenants page. The tenants box
 * keeps assignments under the row's code. Abandoning a new row discards them, and each change to
 * them reruns recount. The fast-editor path opens TBillTypeForm instead of the steps.
 */
#include "TGenBillWizard.h"

#include "TAssignedTenants.h"
#include "TBillTypeForm.h"
#include "TBillTypeLookup.h"
#include "app/TDM.h"
#include "app/actions/PropertyActions.h"
#include "ledger/common/Refusal.h"
#include "ledger/recalculation/LateFeeLimits.h"
#include "ledger/versions/RowVersions.h"
#include "store/StoreError.h"
#include "ui/shell/BusyCursor.h"
#include "ui/shell/LateFeeLimitBoxes.h"
#include "ui/shell/MessageService.h"
#include "ui/shell/ModalRun.h"
#include "ui/shell/MoneyEdit.h"
#include "ui/shell/Operation.h"
#include "ui/shell/TPropertyChoice.h"
#include "ui/shell/TextBox.h"
#include "ui/tenants/TTenantLookup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

TGenBillWizard::TGenBillWizard(TDM& dm, QWidget* parent) : TRecordWizard(tr("General Bills"), parent), m_dm(dm)
{
    setObjectName("GenBillWizard");
    setSidePicture("side.png");
    setHelpTopics(22, 22, 22);
    makeChoicePage(tr("General Bills"),
                   tr("You can add, edit, or delete general bills here. Select an activity and click Next to begin its "
                      "wizard."),
                   {tr("Add a Bill"), tr("Edit a Bill"), tr("Delete a Bill")}, "AddChoice");
    makeMethodPage(tr("If you are new to Haverlet and would like to be stepped through the general bill wizard, "
                      "select Wizard."));
    makePickStep();
    makeCodePage();
    makeLateFeePage();
    makeTenantsPage();
    makeDonePage(tr("General Bill data has been saved successfully"), Again::FirstStep);
    makeDeleteStep();
    resize(640, 430);
}

void TGenBillWizard::makePickStep()
{
    QWidget* page = makePickPage(tr("Select the Bill ID you wish to modify"));
    // A typing box: the user may type any code, and pickedRow then refuses one that no type has.
    m_pick = new TBillTypeLookup(m_dm, true, {tr("ID"), tr("Description")}, page);
    m_pick->setObjectName("BillPick");
    m_pick->setAccessibleName(tr("Bill ID"));
    m_pick->lineEdit()->setAccessibleName(tr("Bill ID"));
    m_pick->setFixedWidth(220);
    addPickBox(page, m_pick, m_pick);
}

void TGenBillWizard::makeCodePage()
{
    QWidget* page = makePage(
        "CodePage",
        tr("Enter the General Bill ID and Description Below. When finished entering the information, click next."));
    QFormLayout* form = addForm(page);
    form->addRow(tr("Bill ID :"), m_code = MakeTextBox("CodeEdit", tr("Bill ID"), 180, page));
    form->addRow(tr("Description :"), m_desc = MakeTextBox("DescEdit", tr("Description"), 300, page));
    LimitToColumn(m_code, "billtype", "xCode", tr("Bill ID"));
    LimitToColumn(m_desc, "billtype", "xDesc", tr("Description"));
    m_property = new TPropertyChoice(tr("Every property"), "BillPropertyBox", page);
    auto* caption = new QLabel(tr("P&roperty :"), page);
    m_property->setCaption(caption);
    form->addRow(caption, m_property);
    pageLayout(page)->addStretch(1);
    // Next runs checkCode, which moves to the late-fee step itself. A refusal keeps the wizard on
    // this page.
    setRowStep(page, {m_code, m_desc}, [this] { checkCode(); });
}

void TGenBillWizard::makeLateFeePage()
{
    QWidget* page = makePage(
        "LateFeePage", {},
        tr("By default, late fees are assessed on a tenant as a fixed amount; however, if you would like the late "
           "fee to be a percentage of the total bill amount, check the box that says 'Use Percentage On Late Fee "
           "Value'. You may also choose whether to charge late fees by the day or by the month.\n\n"
           "If you want to charge by the day, simply uncheck 'Per Month Charge'."));
    QFormLayout* form = addForm(page);
    m_lateFee = new MoneyEdit("LateFeeEdit", page, MoneyEdit::Kind::Rate);
    m_lateFee->setAccessibleName(tr("Late Fee"));
    m_lateFee->setFixedWidth(120);
    form->addRow(tr("Late Fee :"), m_lateFee);
    m_usePct = new QCheckBox(tr("Use Percentage On Late Fee Value"), page);
    m_usePct->setObjectName("UsePctCheck");
    m_onceLF = new QCheckBox(tr("Per Month Charge"), page);
    m_onceLF->setObjectName("OnceLFCheck");
    pageLayout(page)->addWidget(m_usePct);
    pageLayout(page)->addWidget(m_onceLF);
    QFormLayout* limits = addForm(page);
    limits->addRow(tr("Grace Days :"), m_grace = MakeGraceDaysBox(page));
    limits->addRow(tr("Late Fee Cap :"), m_cap = MakeLateFeeCapEdit(page));
    pageLayout(page)->addStretch(1);
    // Next runs checkLateFee, which moves on to the tenants step only when the limits pass.
    setRowStep(page, {m_lateFee}, [this] { checkLateFee(); });
}

void TGenBillWizard::makeTenantsPage()
{
    QWidget* page = makePage(
        "TenantsPage", tr("Assigned Tenants"),
        tr("Please select each tenant you would like to share this bill from the drop down list and "
           "click the add button until you have all the tenants you want in the list. The bill will "
           "be equally shared by all the tenants you add to the list."));
    m_tenants = new TAssignedTenants(m_dm, {tr("&Add"), tr("Add A&ll"), tr("&Remove")}, page);
    pageLayout(page)->addWidget(m_tenants, 1);
    // A shared bill is divided equally, or weighted by the days each tenant
    // lived there in the bill's period.
    m_divide = new QComboBox(page);
    m_divide->setObjectName("DivideBox");
    m_divide->setAccessibleName(tr("Divide"));
    m_divide->addItems({tr("Divide equally"), tr("By days occupied")});
    m_divide->setFixedWidth(180);
    addForm(page)->addRow(tr("Divide :"), m_divide);
    // Each assignment change recounts the sharers in the store right away, without waiting for
    // storeRow.
    connect(m_tenants, &TAssignedTenants::assignmentsChanged, this, &TGenBillWizard::recount);
    // Next on the tenants step saves the row.
    setRowStep(page, {m_tenants->tenantBox()}, [this] { storeRow(); });
}

void TGenBillWizard::makeDeleteStep()
{
    QFormLayout* form = makeDeletePage(tr("Are you sure you want to delete this general bill?"));
    QWidget* page = form->parentWidget();
    m_delCode = MakeTextBox("DeleteCodeEdit", tr("Bill ID"), 180, page);
    m_delDesc = MakeTextBox("DeleteDescEdit", tr("Description"), 300, page);
    showOnly(m_delCode);
    showOnly(m_delDesc);
    form->addRow(tr("Bill ID :"), m_delCode);
    form->addRow(tr("Description :"), m_delDesc);
}

void TGenBillWizard::Run(TDM& dm, QWidget* parent, Start start, const QString& code)
{
    TGenBillWizard wizard(dm, parent);
    wizard.run(start, code, parent);
}

void TGenBillWizard::runFastEditor(const QString& code, QWidget* parent)
{
    TBillTypeForm form(m_dm, parent);
    // An empty code leaves the form on the new row its constructor starts.
    if (!code.isEmpty())
        form.openBillType(code);
    RunModal(form);
}

void TGenBillWizard::startNewRow(const QString& code)
{
    // beginRow(true) makes rowIsNew hold. Version 0 because no stored row has been read.
    beginRow(true);
    m_row = BillTypeRow{.xCode = code};
    m_version = 0;
    // Only a new row's code can be typed. A loaded row's code is its key, so loadRow makes the box
    // read-only.
    m_code->setReadOnly(false);
    m_code->setFocusPolicy(Qt::StrongFocus);
    showRow();
}

bool TGenBillWizard::loadRow(const QString& code)
{
    // The version first: a change between the two reads refuses the save
    // rather than passing unseen.
    const RowStamp stamp = m_dm.isOpen() ? ReadRowStamp(m_dm.store(), VersionedTable::BillType, code) : RowStamp{};
    const std::optional<BillTypeRow> row = m_dm.isOpen() ? FindBillType(m_dm.store(), code) : std::nullopt;
    if (!row)
        return false;
    beginRow(false);
    m_row = *row;
    // Kept so that storeRow can pass it as the version the change is based on.
    m_version = stamp.version;
    m_code->setReadOnly(true);
    m_code->setFocusPolicy(Qt::ClickFocus);
    showRow();
    return true;
}

void TGenBillWizard::showRow()
{
    m_code->setText(m_row.xCode);
    m_desc->setText(m_row.xDesc);
    m_delCode->setText(m_row.xCode);
    m_delDesc->setText(m_row.xDesc);
    // A row without a late fee shows 0.
    m_lateFee->setRate(m_row.LateFee.value_or(0));
    m_usePct->setChecked(m_row.UsePct);
    m_onceLF->setChecked(m_row.OnceLF);
    m_grace->setValue(m_row.GraceDays);
    m_cap->setText(LateFeeCapText(m_row.LateFeeCap, m_row.CapPct, MoneyLocale()));
    // Index 1 is "By days occupied"; enteredRow maps it back the same way.
    m_divide->setCurrentIndex(m_row.ByDays ? 1 : 0);
    m_tenants->showBillType(m_row.xCode, rowIsNew());
    if (m_dm.isOpen())
        m_property->refill(m_dm.store(), rowIsNew() ? 0 : PropertyOfBillType(m_dm.store(), m_row.xCode));
}

void TGenBillWizard::abandonRow()
{
    // Only assignments added for a new type are dropped. A stored type's assignments stay as they
    // are.
    if (hasNewRow())
        m_tenants->discardNew();
    TRecordWizard::abandonRow();
}

QString TGenBillWizard::rowKey() const
{
    return m_row.xCode;
}

void TGenBillWizard::setPicked(const QString& code)
{
    m_pick->setBillType(code);
}

BillTypeRow TGenBillWizard::enteredRow() const
{
    // Copying m_row carries over the grace days, cap and cap-percent flag, which these boxes do
    // not set.
    BillTypeRow row = m_row;
    row.xCode = m_code->text();
    row.xDesc = m_desc->text();
    row.LateFee = m_lateFee->typedRate().value_or(0); // read strictly on the late-fee step
    row.UsePct = m_usePct->isChecked();
    row.OnceLF = m_onceLF->isChecked();
    row.ByDays = m_divide->currentIndex() == 1;
    return row;
}

void TGenBillWizard::recount()
{
    // With the store closed there is nothing to recount.
    if (!m_dm.isOpen())
        return;
    try {
        RecountSharers(m_dm.store(), m_row);
    } catch (const StoreError& e) {
        Messages().showError(e.message());
    }
}

void TGenBillWizard::checkLateFee()
{
    try {
        // The limits as typed: kept with the row once they pass.
        BillTypeRow row = enteredRow();
        row.LateFee = m_lateFee->rate(tr("Late Fee"));
        row.GraceDays = m_grace->value();
        // The cap text gives both the amount and whether it is a percentage.
        const LateFeeCapValue cap = ParseLateFeeCap(m_cap->text(), MoneyLocale());
        row.LateFeeCap = cap.LateFeeCap;
        row.CapPct = cap.CapPct;
        CheckBillTypeLateFee(row);
        // Only the three limits go into m_row, and only once CheckBillTypeLateFee passes. The late
        // fee itself is read again from its box by enteredRow when storing.
        m_row.GraceDays = row.GraceDays;
        m_row.LateFeeCap = row.LateFeeCap;
        m_row.CapPct = row.CapPct;
    } catch (const Refusal& e) {
        ShowMsgDlg(e.message(), MsgKind::Information, MsgButtons::Ok);
        // On a refusal the wizard stays on this step with the focus on the late fee.
        m_lateFee->setFocus();
        return;
    }
    // The assignments belong to the code as typed now.
    m_row.xCode = rowIsNew() ? m_code->text().trimmed() : m_row.xCode;
    // Example: new type A gets tenants, the user goes back and renames it B. A's new assignments
    // are discarded and the box is shown empty under B.
    if (m_tenants->billType() != m_row.xCode) {
        // A new type renamed on the way back: what it had under its
        // former code goes with that code.
        if (rowIsNew())
            m_tenants->discardNew();
        m_tenants->showBillType(m_row.xCode, rowIsNew());
    }
    go(Tenants);
}

std::optional<QString> TGenBillWizard::pickedRow(bool load)
{
    const QString code = m_pick->billType();
    // A code of only spaces is refused like an empty one.
    if (code.trimmed().isEmpty()) {
        ShowMsgDlg(tr("Bill ID could not be empty"), MsgKind::Information, MsgButtons::Ok);
        m_pick->setFocus();
        return std::nullopt;
    }
    // A typed code that no type has would change or delete nothing: say so.
    bool exists = false;
    try {
        exists = BillTypeExists(m_dm.store(), code);
    } catch (const StoreError& e) {
        Messages().showError(e.message());
        // A store error stops the pick without any further message.
        return std::nullopt;
    }
    if (!exists) {
        m_dm.reread({TDM::Data::LookBillType}); // a type gone meanwhile is no choice
        ShowMsgDlg(RefusalText::unknownBillType(code), MsgKind::Information, MsgButtons::Ok);
        m_pick->setFocus();
        return std::nullopt;
    }
    // With load false the code is only checked and returned.
    if (load)
        loadRow(code);
    return code;
}

void TGenBillWizard::checkCode()
{
    try {
        // A new row is checked against the store. A stored row has only its description checked.
        if (rowIsNew())
            CheckNewBillType(m_dm.store(), enteredRow());
        else
            CheckBillTypeDescription(enteredRow());
    } catch (const Refusal& e) {
        ShowMsgDlg(e.message(), MsgKind::Information, MsgButtons::Ok);
        (e.field() == "xDesc" ? m_desc : m_code)->setFocus();
        return;
    } catch (const StoreError& e) {
        Messages().showError(e.message());
        return;
    }
    go(LateFee);
}

void TGenBillWizard::storeRow()
{
    BillTypeRow row = enteredRow();
    // The code comes from m_row, which checkLateFee set to the trimmed code, and not from the raw
    // box text.
    row.xCode = m_row.xCode;
    const bool isNew = rowIsNew();
    const std::optional<qint64> property = m_property->chosen();
    {
        BusyCursor busy;
        // The type and the late fees it changes, as one unit of work.
        qint64 version = m_version;
        if (!Perform(m_dm, [&](Store& store) {
                 if (isNew) {
                     Books::AddBillTypeAt(store, row, property);
                     // The new row's version is read inside the same unit of work that added it.
                     version = ReadRowStamp(store, VersionedTable::BillType, row.xCode.trimmed()).version;
                 } else {
                     Books::BillTypeChanges changes = Books::BillTypeChanges::of(row);
                     // The version read with the row goes along with the change, so a change made
                     // in between refuses the save. The call returns the new version.
                     changes.Version = m_version;
                     version = Books::ChangeBillTypeAt(store, row.xCode, changes, property);
                 }
             }).done())
            return;
        m_version = version;
    }
    m_row = row;
    // The assignments are marked as stored only after the type itself is saved.
    m_tenants->stored();
    rowStored(tr("Do you want to add, edit or delete data again?"));
}

void TGenBillWizard::deleteRow()
{
    // The code comes from the delete page's box, which showRow filled from m_row.
    const QString code = m_delCode->text();
    // The wizard closes only when the removal succeeds.
    if (Perform(m_dm, [&](Store& store) { Books::RemoveBillType(store, code); }).done())
        accept();
}

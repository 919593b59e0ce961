#include "TGenBillWizard.h"

#include "TAssignedTenants.h"
#include "TBillTypeForm.h"
#include "TBillTypeLookup.h"
#include "app/TDM.h"
#include "app/actions/PropertyActions.h"
#include "ledger/common/Refusal.h"
#include "ledger/recalculation/LateFeeLimits.h"
#include "store/StoreError.h"
#include "ui/shell/BusyCursor.h"
#include "ui/shell/LateFeeLimitBoxes.h"
#include "ui/shell/MessageService.h"
#include "ui/shell/ModalRun.h"
#include "ui/shell/MoneyBox.h"
#include "ui/shell/Operation.h"
#include "ui/shell/TPropertyChoice.h"
#include "ui/shell/TextBox.h"
#include "ui/tenants/TTenantLookup.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

void runAndFollow(TGenBillWizard& wizard, TDM& dm, QWidget* parent)
{
    RunModal(wizard);
    if (const std::optional<QString> code = wizard.fastEditorRequest()) {
        TBillTypeForm form(dm, parent);
        if (!code->isEmpty())
            form.openBillType(*code);
        RunModal(form);
    }
}

} // namespace

TGenBillWizard::TGenBillWizard(TDM& dm, QWidget* parent) : TWizardFrame("General Bills", parent), m_dm(dm)
{
    setObjectName("GenBillWizard");
    setSidePicture("side.png");
    setHelpTopic(22);
    makeChoicePage();
    makeMethodPage();
    makePickPage();
    makeCodePage();
    makeLateFeePage();
    makeTenantsPage();
    makeDonePage();
    makeDeletePage();
    resize(640, 430);
}

void TGenBillWizard::makeChoicePage()
{
    QWidget* page = makePage("ChoicePage", "General Bills",
                             "You can add, edit, or delete general bills here. Select an activity and click Next to "
                             "begin its wizard.");
    auto* group = new QButtonGroup(page);
    m_addChoice = addChoice("Add a Bill", "AddChoice", group, page);
    m_editChoice = addChoice("Edit a Bill", "EditChoice", group, page);
    m_deleteChoice = addChoice("Delete a Bill", "DeleteChoice", group, page);
    m_addChoice->setChecked(true);
    pageLayout(page)->addStretch(1);
}

void TGenBillWizard::makeMethodPage()
{
    QWidget* page = makePage("MethodPage", "Do you want to use the wizard or the fast editor?",
                             "If you are new to Haverlet and would like to be stepped through the general bill wizard, "
                             "select Wizard.");
    auto* group = new QButtonGroup(page);
    m_wizardChoice = addChoice("Wizard", "WizardChoice", group, page);
    m_fastChoice = addChoice("Fast Editor", "FastEditorChoice", group, page);
    m_wizardChoice->setChecked(true);
    pageLayout(page)->addStretch(1);
}

void TGenBillWizard::makePickPage()
{
    QWidget* page = makePage("PickPage", "Select the Bill ID you wish to modify");
    m_pick = new TBillTypeLookup(m_dm, true, {"ID", "Description"}, page);
    m_pick->setObjectName("BillPick");
    m_pick->setAccessibleName("Bill ID");
    m_pick->lineEdit()->setAccessibleName("Bill ID");
    m_pick->setFixedWidth(220);
    pageLayout(page)->addSpacing(6);
    pageLayout(page)->addWidget(m_pick);
    pageLayout(page)->addStretch(1);
}

void TGenBillWizard::makeCodePage()
{
    QWidget* page = makePage(
        "CodePage",
        "Enter the General Bill ID and Description Below. When finished entering the information, click next.");
    QFormLayout* form = addForm(page);
    form->addRow("Bill ID :", m_code = MakeTextBox("CodeEdit", "Bill ID", 180, page));
    form->addRow("Description :", m_desc = MakeTextBox("DescEdit", "Description", 300, page));
    LimitToColumn(m_code, "billtype", "xCode", "Bill ID");
    LimitToColumn(m_desc, "billtype", "xDesc", "Description");
    m_property = new TPropertyChoice("Every property", "BillPropertyBox", page);
    auto* caption = new QLabel("P&roperty :", page);
    m_property->setCaption(caption);
    form->addRow(caption, m_property);
    pageLayout(page)->addStretch(1);
}

void TGenBillWizard::makeLateFeePage()
{
    QWidget* page = makePage(
        "LateFeePage", {},
        "By default, late fees are assessed on a tenant as a dollar amount; however, if you would like the late "
        "fee to be a percentage of the total bill amount, check the box that says 'Use Percentage'. You may also "
        "choose whether to charge late fees by the day or by the month.\n\n"
        "If you want to charge by the day, simply uncheck 'Per Month Charge'.");
    QFormLayout* form = addForm(page);
    m_lateFee = MakeMoneyBox("LateFeeEdit", page);
    m_lateFee->setAccessibleName("Late Fee");
    m_lateFee->setFixedWidth(120);
    form->addRow("Late Fee :", m_lateFee);
    m_usePct = new QCheckBox("Use Percentage On Late Fee Value", page);
    m_usePct->setObjectName("UsePctCheck");
    m_onceLF = new QCheckBox("Per Month Charge", page);
    m_onceLF->setObjectName("OnceLFCheck");
    pageLayout(page)->addWidget(m_usePct);
    pageLayout(page)->addWidget(m_onceLF);
    QFormLayout* limits = addForm(page);
    limits->addRow("Grace Days :", m_grace = MakeGraceDaysBox(page));
    limits->addRow("Late Fee Cap :", m_cap = MakeLateFeeCapEdit(page));
    pageLayout(page)->addStretch(1);
}

void TGenBillWizard::makeTenantsPage()
{
    QWidget* page = makePage("TenantsPage", "Assigned Tenants",
                             "Please select each tenant you would like to share this bill from the drop down list and "
                             "click the add button until you have all the tenants you want in the list. The bill will "
                             "be equally shared by all the tenants you add to the list.");
    m_tenants = new TAssignedTenants(m_dm, {"&Add", "Add A&ll", "&Remove"}, page);
    pageLayout(page)->addWidget(m_tenants, 1);
    // A shared bill is divided equally, or weighted by the days each tenant
    // lived there in the bill's period.
    m_divide = new QComboBox(page);
    m_divide->setObjectName("DivideBox");
    m_divide->setAccessibleName("Divide");
    m_divide->addItems({"Divide equally", "By days occupied"});
    m_divide->setFixedWidth(180);
    addForm(page)->addRow("Divide :", m_divide);
    connect(m_tenants, &TAssignedTenants::assignmentsChanged, this, &TGenBillWizard::recount);
}

void TGenBillWizard::makeDonePage()
{
    QWidget* page = makePage("DonePage", "General Bill data has been saved successfully");
    const AgainQuestion again = addAgainQuestion(page);
    m_question = again.question;
    m_yes = again.yes;
    m_no = again.no;
    pageLayout(page)->addStretch(1);
}

void TGenBillWizard::makeDeletePage()
{
    QWidget* page = makePage("DeletePage", "Are you sure you want to delete this general bill?");
    QFormLayout* form = addForm(page);
    m_delCode = MakeTextBox("DeleteCodeEdit", "Bill ID", 180, page);
    m_delDesc = MakeTextBox("DeleteDescEdit", "Description", 300, page);
    for (QLineEdit* edit : {m_delCode, m_delDesc}) {
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::ClickFocus);
    }
    form->addRow("Bill ID :", m_delCode);
    form->addRow("Description :", m_delDesc);
    pageLayout(page)->addStretch(1);
}

void TGenBillWizard::Run(TDM& dm, QWidget* parent)
{
    TGenBillWizard wizard(dm, parent);
    runAndFollow(wizard, dm, parent);
}

void TGenBillWizard::RunNew(TDM& dm, QWidget* parent, const QString& code)
{
    TGenBillWizard wizard(dm, parent);
    wizard.startNewBillType(code);
    runAndFollow(wizard, dm, parent);
}

void TGenBillWizard::RunEdit(TDM& dm, QWidget* parent, const QString& code)
{
    TGenBillWizard wizard(dm, parent);
    wizard.startEditBillType(code);
    runAndFollow(wizard, dm, parent);
}

void TGenBillWizard::startNewBillType(const QString& code)
{
    m_mode = Mode::Add;
    m_addChoice->setChecked(true);
    startNewRow(code);
    go(Code);
}

void TGenBillWizard::startEditBillType(const QString& code)
{
    m_mode = Mode::Edit;
    m_editChoice->setChecked(true);
    m_pick->setBillType(code);
    if (loadRow(code))
        go(Code);
    else
        go(Pick);
}

void TGenBillWizard::go(Step step)
{
    if (step == Done) {
        m_yes->setChecked(true);
        setFinish(false);
    }
    showPage(step);
    QWidget* first = nullptr;
    switch (step) {
    case Choice:
        first = m_addChoice->isChecked() ? m_addChoice : m_editChoice->isChecked() ? m_editChoice : m_deleteChoice;
        break;
    case Method: first = m_wizardChoice->isChecked() ? m_wizardChoice : m_fastChoice; break;
    case Pick: first = m_pick; break;
    case Code: first = m_code->isReadOnly() ? m_desc : m_code; break;
    case LateFee: first = m_lateFee; break;
    case Tenants: first = m_tenants->tenantBox(); break;
    case Done: first = m_yes; break;
    case Delete: first = NextButton(); break;
    }
    first->setFocus();
}

void TGenBillWizard::startNewRow(const QString& code)
{
    m_hasRow = true;
    m_rowIsNew = true;
    m_row = BillTypeRow::wizardDefaults(code);
    m_code->setReadOnly(false);
    m_code->setFocusPolicy(Qt::StrongFocus);
    showRow();
}

bool TGenBillWizard::loadRow(const QString& code)
{
    const std::optional<BillTypeRow> row = m_dm.isOpen() ? FindBillType(m_dm.store(), code) : std::nullopt;
    if (!row)
        return false;
    m_hasRow = true;
    m_rowIsNew = false;
    m_row = *row;
    m_code->setReadOnly(true);
    m_code->setFocusPolicy(Qt::ClickFocus);
    showRow();
    return true;
}

void TGenBillWizard::showRow()
{
    m_code->setText(m_row.xCode);
    m_desc->setText(m_row.xDesc);
    m_lateFee->setValue(m_row.LateFee.value_or(0));
    m_usePct->setChecked(m_row.UsePct == "Yes");
    m_onceLF->setChecked(m_row.OnceLF == "Yes");
    m_grace->setValue(m_row.GraceDays);
    m_cap->setText(LateFeeCapText(m_row.LateFeeCap, m_row.CapPct));
    m_divide->setCurrentIndex(m_row.ByDays == "Yes" ? 1 : 0);
    m_tenants->showBillType(m_row.xCode, m_rowIsNew);
    if (m_dm.isOpen())
        m_property->refill(m_dm.store(), m_rowIsNew ? 0 : PropertyOfBillType(m_dm.store(), m_row.xCode));
}

void TGenBillWizard::abandonRow()
{
    if (m_hasRow && m_rowIsNew)
        m_tenants->discardNew();
    m_hasRow = false;
    m_rowIsNew = false;
}

BillTypeRow TGenBillWizard::enteredRow() const
{
    BillTypeRow row = m_row;
    row.xCode = m_code->text();
    row.xDesc = m_desc->text();
    row.LateFee = m_lateFee->value();
    row.UsePct = m_usePct->isChecked() ? "Yes" : "No";
    row.OnceLF = m_onceLF->isChecked() ? "Yes" : "No";
    row.ByDays = m_divide->currentIndex() == 1 ? "Yes" : "No";
    return row;
}

void TGenBillWizard::recount()
{
    if (!m_dm.isOpen())
        return;
    try {
        RecountSharers(m_dm.store(), m_row);
    } catch (const StoreError& e) {
        Messages().showError(e.message());
    }
}

void TGenBillWizard::NextButtonClick()
{
    switch (Step(currentIndex())) {
    case Choice:
        m_mode = m_addChoice->isChecked() ? Mode::Add : m_editChoice->isChecked() ? Mode::Edit : Mode::Delete;
        go(Method);
        break;
    case Method:
        if (m_mode != Mode::Add) {
            go(Pick);
        } else if (m_wizardChoice->isChecked()) {
            startNewRow({});
            go(Code);
        } else {
            m_fastEditor = QString();
            accept();
        }
        break;
    case Pick: pick(); break;
    case Code: checkCode(); break;
    case LateFee:
        try {
            // The limits as typed: kept with the row once they pass.
            BillTypeRow row = enteredRow();
            row.GraceDays = m_grace->value();
            const LateFeeCapValue cap = ParseLateFeeCap(m_cap->text());
            row.LateFeeCap = cap.LateFeeCap;
            row.CapPct = cap.CapPct;
            CheckBillTypeLateFee(row);
            m_row.GraceDays = row.GraceDays;
            m_row.LateFeeCap = row.LateFeeCap;
            m_row.CapPct = row.CapPct;
        } catch (const Refusal& e) {
            ShowMsgDlg(e.message(), MsgKind::Information, MsgButtons::Ok);
            m_lateFee->setFocus();
            break;
        }
        // The assignments belong to the code as typed now.
        m_row.xCode = m_rowIsNew ? m_code->text().trimmed() : m_row.xCode;
        if (m_tenants->billType() != m_row.xCode) {
            // A new type renamed on the way back: what it had under its
            // former code goes with that code.
            if (m_rowIsNew)
                m_tenants->discardNew();
            m_tenants->showBillType(m_row.xCode, m_rowIsNew);
        }
        go(Tenants);
        break;
    case Tenants: storeRow(); break;
    case Done:
        if (m_no->isChecked()) {
            // Each type stored ran the late-fee pass over its items.
            accept();
        } else {
            go(Choice);
            setBackVisible(false);
        }
        break;
    case Delete: deleteBillType(); break;
    }
}

void TGenBillWizard::BackButtonClick()
{
    switch (Step(currentIndex())) {
    case Choice:
    case Done: break;
    case Method: go(Choice); break;
    case Pick: go(Method); break;
    case Code:
        if (m_mode == Mode::Add) {
            abandonRow();
            go(Method);
        } else {
            // Picking again reads the type afresh; changes made so far are dropped.
            m_pick->setBillType(m_row.xCode);
            abandonRow();
            go(Pick);
        }
        break;
    case LateFee: go(Code); break;
    case Tenants: go(LateFee); break;
    case Delete:
        setFinish(false);
        go(Pick);
        break;
    }
}

void TGenBillWizard::reject()
{
    abandonRow();
    TWizardFrame::reject();
}

void TGenBillWizard::pick()
{
    const QString code = m_pick->billType();
    if (code.trimmed().isEmpty()) {
        ShowMsgDlg("Bill ID could not be empty", MsgKind::Information, MsgButtons::Ok);
        m_pick->setFocus();
        return;
    }
    // A typed code that no type has would change or delete nothing: say so.
    bool exists = false;
    try {
        exists = BillTypeExists(m_dm.store(), code);
    } catch (const StoreError& e) {
        Messages().showError(e.message());
        return;
    }
    if (!exists) {
        m_dm.reread({TDM::Data::LookBillType}); // a type gone meanwhile is no choice
        ShowMsgDlg(RefusalText::unknownBillType(code), MsgKind::Information, MsgButtons::Ok);
        m_pick->setFocus();
        return;
    }
    if (m_mode == Mode::Edit && m_fastChoice->isChecked()) {
        m_fastEditor = code;
        accept();
        return;
    }
    loadRow(code);
    if (m_mode == Mode::Delete) {
        m_hasRow = false;
        m_delCode->setText(m_row.xCode);
        m_delDesc->setText(m_row.xDesc);
        setFinish(true);
        go(Delete);
    } else {
        go(Code);
    }
}

void TGenBillWizard::checkCode()
{
    try {
        if (m_rowIsNew)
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
    row.xCode = m_row.xCode;
    const bool isNew = m_rowIsNew;
    const std::optional<qint64> property = m_property->chosen();
    {
        BusyCursor busy;
        // The type and the late fees it changes, as one unit of work.
        if (!Perform(m_dm, [&](Store& store) {
                if (isNew)
                    Books::AddBillTypeAt(store, row, property);
                else
                    Books::ChangeBillTypeAt(store, row.xCode, Books::BillTypeChanges::of(row), property);
            }))
            return;
    }
    m_row = row;
    m_tenants->stored();
    m_hasRow = false;
    m_rowIsNew = false;
    m_question->setText("Do you want to add, edit or delete data again?");
    go(Done);
}

void TGenBillWizard::deleteBillType()
{
    const QString code = m_delCode->text();
    if (Perform(m_dm, [&](Store& store) { Books::RemoveBillType(store, code); }))
        accept();
}

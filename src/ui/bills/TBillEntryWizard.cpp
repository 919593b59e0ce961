/*
 * Step-by-step wizard for entering general bills. The steps are bill type, due date with an
 * optional covered period, amount and status, then a done page that offers another entry or a bar
 * chart of the type's bills for the current year. NextButtonClick and BackButtonClick dispatch on
 * the current page index cast to Step, so the pages are built in the enum's order. Each step
 * checks its input before go() moves on. Only storeEntry writes, through Books::EnterBill inside
 * Perform, and startNewEntry clears the boxes for the next bill.
 */
#include "TBillEntryWizard.h"

#include "TBillTypeLookup.h"
#include "TGenBillWizard.h"
#include "app/TDM.h"
#include "app/actions/BillActions.h"
#include "ledger/bills/BillEntries.h"
#include "ledger/bills/BillTypes.h"
#include "ledger/common/Refusal.h"
#include "reports/BillChart.h"
#include "reports/TRptColection.h"
#include "store/Clock.h"
#include "store/StoreError.h"
#include "ui/reports/RunReport.h"
#include "ui/shell/BusyCursor.h"
#include "ui/shell/DateBox.h"
#include "ui/shell/MessageService.h"
#include "ui/shell/MoneyEdit.h"
#include "ui/shell/Operation.h"

#include <QButtonGroup>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

QPushButton* pageButton(const QString& text, const QString& name, QWidget* page)
{
    auto* button = new QPushButton(text, page);
    button->setObjectName(name);
    // With auto-default off, these buttons do not take over Enter when focused, so Enter stays
    // with the wizard's own buttons.
    button->setAutoDefault(false);
    return button;
}

} // namespace

TBillEntryWizard::TBillEntryWizard(TDM& dm, QWidget* parent) : TWizardFrame(tr("Bill Entry Wizard"), parent), m_dm(dm)
{
    setObjectName("BillEntryWizard");
    setSidePicture("side.png");
    setHelpTopic(41, HelpMissing::Say);
    makeBillTypePage();
    makeDueDatePage();
    makeAmountPage();
    makeDonePage();
    // The chart page is built last, so its index matches Step::Chart.
    makeChartPage();
    // The boxes must exist before they are cleared, so this runs after every page is made.
    startNewEntry();
    resize(640, 430);
}

void TBillEntryWizard::makeBillTypePage()
{
    QWidget* page = makePage("BillTypePage", tr("Select Bill ID :"),
                             tr("Please Choose the Bill ID of the bill you want to enter."));
    auto* note = new QLabel(tr("If this is a new bill, simply type a new name in the box and the new bill wizard will "
                               "guide you through the process of creating it."),
                            page);
    note->setObjectName("PageText");
    note->setWordWrap(true);
    pageLayout(page)->addWidget(note);
    m_bill = new TBillTypeLookup(m_dm, true, {tr("Code"), tr("Description")}, page);
    m_bill->setObjectName("BillBox");
    m_bill->setAccessibleName(tr("Bill ID"));
    m_bill->lineEdit()->setAccessibleName(tr("Bill ID"));
    m_bill->setFixedWidth(220);
    pageLayout(page)->addSpacing(6);
    pageLayout(page)->addWidget(m_bill);
    pageLayout(page)->addStretch(1);
}

void TBillEntryWizard::makeDueDatePage()
{
    QWidget* page = makePage("DueDatePage", {},
                             tr("Please enter the due date for this bill as it appears on the bill itself. It is "
                                "important that you put the correct date here so that you and your tenants can keep "
                                "track of what is owed accurately."));
    m_dueDate = MakeDateBox("DueDateEdit", tr("Due Date"), page);
    m_dueDate->setFixedWidth(130);
    QFormLayout* form = addForm(page);
    form->addRow(tr("Due Date"), m_dueDate);
    // The days the bill covers, for a type divided by days occupied; empty,
    // the due date's month.
    form->addRow(tr("From"), m_from = MakeOptionalDateBox("FromEdit", tr("From"), page));
    form->addRow(tr("To"), m_to = MakeOptionalDateBox("ToEdit", tr("To"), page));
    pageLayout(page)->addStretch(1);
}

void TBillEntryWizard::makeAmountPage()
{
    QWidget* page = makePage("AmountPage", tr("Please enter the amount that your tenant(s) owe(s) on this bill"));
    QFormLayout* form = addForm(page);
    m_amount = new MoneyEdit("AmountEdit", page, MoneyEdit::Kind::Currency);
    m_amount->setAccessibleName(tr("Amount"));
    m_amount->setFixedWidth(160);
    form->addRow(tr("Amount :"), m_amount);
    m_status = new QComboBox(page);
    m_status->setObjectName("StatusBox");
    m_status->setAccessibleName(tr("Status"));
    // The blank first item lets the status be left empty; the text itself, not the index, is
    // stored.
    m_status->addItems({"", "UNPAID", "PAID", "PARTIAL"});
    m_status->setFixedWidth(120);
    form->addRow(tr("Status :"), m_status);
    pageLayout(page)->addStretch(1);
}

void TBillEntryWizard::makeDonePage()
{
    QWidget* page = makePage("DonePage", tr("You have successfully entered a new bill!"));
    const AgainQuestion again = addAgainQuestion(page, tr("Would you like to enter another bill?"));
    m_yes = again.yes;
    m_no = again.no;
    auto* chart = pageButton(tr("View Bill Chart"), "ViewChartButton", page);
    connect(chart, &QPushButton::clicked, this, &TBillEntryWizard::ViewChartButtonClick);
    auto* row = new QHBoxLayout;
    row->addWidget(chart);
    row->addStretch(1);
    pageLayout(page)->addSpacing(10);
    pageLayout(page)->addLayout(row);
    pageLayout(page)->addStretch(1);
}

void TBillEntryWizard::makeChartPage()
{
    auto* page = new QWidget;
    page->setObjectName("ChartPage");
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    m_chartView = new QChartView(page);
    m_chartView->setObjectName("BillChart");
    m_chartView->setAccessibleName(tr("Bill Chart"));
    m_chartView->setRenderHint(QPainter::Antialiasing);
    m_chartView->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(m_chartView, 1);
    auto* print = pageButton(tr("&Print"), "PrintButton", page);
    connect(print, &QPushButton::clicked, this, &TBillEntryWizard::PrintButtonClick);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(print);
    layout->addLayout(row);
    addPage(page);
}

void TBillEntryWizard::go(Step step)
{
    if (step == Done) {
        // Yes is preselected each time the done page opens, and setFinish(false) keeps the wizard
        // open for another entry.
        m_yes->setChecked(true);
        setFinish(false);
    }
    showPage(step);
    QWidget* first = nullptr;
    switch (step) {
    case BillType: first = m_bill; break;
    case DueDate: first = m_dueDate; break;
    case Amount: first = m_amount; break;
    case Done: first = m_yes; break;
    // On the chart page Next gets focus, since Next or Back there both return to the done page.
    case Chart: first = NextButton(); break;
    }
    first->setFocus();
}

void TBillEntryWizard::startNewEntry()
{
    m_bill->setBillType({});
    m_dueDate->setDate(Clock::today());
    ShowOptionalDate(m_from, {});
    ShowOptionalDate(m_to, {});
    m_amount->setAmount(ZeroMoney);
    m_status->setCurrentIndex(0);
}

void TBillEntryWizard::NextButtonClick()
{
    // The page index is taken as the step, relying on pages having been added in enum order.
    switch (Step(currentIndex())) {
    case BillType: checkBillType(); break;
    case DueDate: checkDueDate(); break;
    case Amount: storeEntry(); break;
    case Done:
        // No ends the wizard; otherwise the boxes are cleared and entry starts again from the bill
        // type.
        if (m_no->isChecked()) {
            // Each bill entered ran the late-fee pass over its type's items.
            accept();
        } else {
            startNewEntry();
            go(BillType);
        }
        break;
    case Chart: go(Done); break;
    }
}

void TBillEntryWizard::BackButtonClick()
{
    switch (Step(currentIndex())) {
    case BillType:
    // The first step has nothing before it, and the done page cannot go back because the entry is
    // already stored.
    case Done: break;
    case DueDate: go(BillType); break;
    case Amount: go(DueDate); break;
    case Chart: go(Done); break;
    }
}

void TBillEntryWizard::checkBillType()
{
    const QString code = m_bill->billType();
    bool exists = false;
    try {
        // A code that fails CheckBillEntryCode throws Refusal, shown as information with focus
        // back in the box; a store failure is shown as an error and the page stays.
        CheckBillEntryCode(code);
        exists = BillTypeExists(m_dm.store(), code);
    } catch (const Refusal& e) {
        ShowMsgDlg(e.message(), MsgKind::Information, MsgButtons::Ok);
        m_bill->setFocus();
        return;
    } catch (const StoreError& e) {
        Messages().showError(e.message());
        return;
    }
    if (exists) {
        go(DueDate);
        return;
    }
    // Harmless either way: Yes opens the wizard that creates it.
    if (ShowMsgDlg(tr("Bill ID does not exist. Do you want to create it?"), MsgKind::Information, MsgButtons::YesNo,
                   MsgDefault::Yes)
        != mrYes) {
        m_bill->setFocus();
        return;
    }
    // After the general-bill wizard the page does not advance; the code is put back, and the next
    // Next runs this check again, moving on only if the type now exists.
    TGenBillWizard::Run(m_dm, this, TGenBillWizard::Start::NewRow, code);
    // The next Next looks the code up again.
    m_bill->setBillType(code);
    m_bill->setFocus();
}

void TBillEntryWizard::checkDueDate()
{
    if (!AcceptDistantDate(m_dueDate->date(), tr("Due Date"))) {
        m_dueDate->setFocus();
        return;
    }
    bool second = false;
    try {
        // Only a bill of the same type in the due date's month counts as a second entry.
        second = HasEntryInMonth(m_dm.store(), m_bill->billType(), m_dueDate->date());
    } catch (const StoreError& e) {
        Messages().showError(e.message());
        return;
    }
    // A bill that really comes twice a month may be entered again.
    if (second && ShowMsgDlg(BillEntryText::secondEntryQuestion(), MsgKind::Confirmation, MsgButtons::YesNo) != mrYes) {
        m_dueDate->setFocus();
        return;
    }
    // m_again is recomputed on every pass, so going back and choosing another month clears it.
    m_again = second;
    go(Amount);
}

void TBillEntryWizard::storeEntry()
{
    BillEntryInput entry;
    entry.BillID = m_bill->billType();
    entry.xDueDate = m_dueDate->date();
    entry.xFrom = OptionalDateIn(m_from);
    entry.xTo = OptionalDateIn(m_to);
    entry.xStatus = m_status->currentText();
    entry.again = m_again;
    qint64 xNo = 0;
    {
        BusyCursor busy;
        if (!Perform(m_dm, [&](Store& store) {
                 // The amount is parsed inside Perform, so an unreadable amount fails the
                 // operation and focus returns to the amount box, with nothing stored.
                 entry.Amount = m_amount->amount(tr("Bill Amount"));
                 xNo = Books::EnterBill(store, entry);
             }).done()) {
            m_amount->setFocus();
            return;
        }
    }
    // The xNo is kept only after a successful store, so lastEntry() keeps the previous value on
    // failure.
    m_lastEntry = xNo;
    go(Done);
}

void TBillEntryWizard::ViewChartButtonClick()
{
    // Always the current year, whatever the due date just entered.
    const QString code = m_bill->billType();
    // The year comes from today's date, so a bill due in another year is not in the chart.
    const int year = Clock::today().year();
    BillChartData data;
    try {
        // A store failure leaves the previous chart in place and the page unchanged.
        data = ReadBillChart(m_dm.store(), code, year);
    } catch (const StoreError& e) {
        Messages().showError(e.message());
        return;
    }
    QChart* chart = MakeBillChart(data);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setTitle(tr("%1, Period : %2").arg(code, QString::number(year)));
    QChart* before = m_chartView->chart();
    m_chartView->setChart(chart);
    // setChart releases the view's ownership of the previous chart, so it is deleted here;
    // deleting the null of the first time does nothing.
    delete before;
    go(Chart);
}

void TBillEntryWizard::PrintButtonClick()
{
    ReportParams params;
    params.billId = m_bill->billType();
    params.year = Clock::today().year();
    // The report uses the same code and current year as the chart, and is shown on screen.
    ProduceReport(m_dm, TRptColection(), "BILLCHART", params, ReportDevice::Screen, this);
}

/*
 * Lists windows of the program, each with a recipe that builds it from a data module, and walks
 * one of them for a QTest data-driven test. addRows makes a row for each language and window
 * index. walk takes the row's values, switches the program's language, and builds and shows that
 * window. It then brings each of the window's pages forward in turn and hands the window and page
 * name to the caller's check. pagesOf decides what counts as a page: wizard pages, the settings
 * form's pages, or the window as a whole.
 */
#include "WindowWalk.h"

#include "MoneyLiteral.h"
#include "app/TDM.h"
#include "ledger/bills/BillEntryEditing.h"
#include "ledger/settings/Place.h"
#include "reports/ReportPages.h"
#include "ui/bills/TBillArcForm.h"
#include "ui/bills/TBillEntryEditForm.h"
#include "ui/bills/TBillEntryWizard.h"
#include "ui/bills/TBillTypeForm.h"
#include "ui/bills/TChooseBillForm.h"
#include "ui/bills/TGenBillWizard.h"
#include "ui/bills/TRichTextForm.h"
#include "ui/bookkeeping/TBillIssuerForm.h"
#include "ui/bookkeeping/TCategoryForm.h"
#include "ui/bookkeeping/TExpenseForm.h"
#include "ui/bookkeeping/TPayBillForm.h"
#include "ui/bookkeeping/TSecurityDepositForm.h"
#include "ui/main/TMainForm.h"
#include "ui/payments/TBankImportForm.h"
#include "ui/payments/TBankMappingForm.h"
#include "ui/payments/TPayDivForm.h"
#include "ui/payments/TPayEditForm.h"
#include "ui/payments/TPayWizard.h"
#include "ui/reports/TPreviewerForm.h"
#include "ui/reports/TSelectionForm.h"
#include "ui/reports/TSendBillForm.h"
#include "ui/settings/TBackUpForm.h"
#include "ui/settings/TContactRSForm.h"
#include "ui/settings/TFirstWizard.h"
#include "ui/settings/TLogForm.h"
#include "ui/settings/TOptionForm.h"
#include "ui/settings/TProtectForm.h"
#include "ui/shell/Help.h"
#include "ui/shell/Look.h"
#include "ui/shell/TAboutForm.h"
#include "ui/shell/THelpViewer.h"
#include "ui/shell/TMsgBox.h"
#include "ui/shell/TMsgDlg.h"
#include "ui/shell/TSplashForm.h"
#include "ui/shell/TWizardFrame.h"
#include "ui/tenants/TPrivBillWizard.h"
#include "ui/tenants/TTenantForm.h"
#include "ui/tenants/TTenantLookupDialog.h"
#include "ui/tenants/TTenantWizard.h"

#include <QCoreApplication>
#include <QtTest>

namespace WindowWalk {

namespace {

// The main window showing one of its pages.
Window pageOfMain(const QString& name, Action action)
{
    // Each call builds a fresh main window and runs the action on it, so every recipe hands a new
    // window to its caller, who then owns it.
    return {name, [action](TDM& dm) {
                auto* main = new TMainForm(dm);
                main->RunAction(action);
                return main;
            }};
}

} // namespace

const QList<Window>& windows()
{
    // Built once, on first call. A window's index in this list is the value that addRows writes to
    // the window column and walk reads back, so both rely on the same order.
    static const QList<Window> all = {
        {"main window, home page", [](TDM& dm) { return new TMainForm(dm); }},
        pageOfMain("main window, tenant page", Action::TenantData),
        pageOfMain("main window, report page", Action::Reports),
        pageOfMain("main window, entered-bills page", Action::EditEnteredBills),
        pageOfMain("main window, bill-type page", Action::GeneralBills),
        {"report selection, tenant", [](TDM& dm) { return new TSelectionForm(dm, ReportAsks::Tenant, nullptr); }},
        {"report selection, bill chart",
         [](TDM& dm) { return new TSelectionForm(dm, ReportAsks::BillChart, nullptr); }},
        {"report previewer",
         [](TDM&) {
             // The previewer is built from a ready document rather than the data module: here a
             // one-column report with a single row.
             ReportDocument doc("Numbers");
             doc.columnSets = {{{"Number", 1, Qt::AlignRight}}};
             doc.addRow({"1"});
             return new TPreviewerForm(ReportPages(std::move(doc)), [] { return CsvTable(); });
         }},
        {"tenant wizard", [](TDM& dm) { return new TTenantWizard(dm); }},
        {"tenant fast editor", [](TDM& dm) { return new TTenantForm(dm); }},
        {"tenant lookup", [](TDM& dm) { return new TTenantLookupDialog(dm); }},
        {"private-bill wizard", [](TDM& dm) { return new TPrivBillWizard(dm, "A"); }},
        pageOfMain("main window, payment history page", Action::PaymentHistory),
        {"payment wizard", [](TDM& dm) { return new TPayWizard(dm); }},
        {"payment division",
         [](TDM&) {
             // A division as a payment leaves it, made without the store: of the 150 paid, 100
             // plus the 10 late fee settle the Room bill, and the remaining 40 goes to the deposit
             // row added below.
             PaymentDivision d{.TenantID = "A",
                               .Payment = 150_m,
                               .rows = {{.BillID = "Room",
                                         .Amount = 100_m,
                                         .LateFee = 10_m,
                                         .AmtPaid = 100_m,
                                         .LFPaid = 10_m,
                                         .DateDue = QDate(2024, 3, 5),
                                         .xNo = 1}}};
             d.rows.push_back({.BillID = DepositRowText, .Amount = 40_m});
             return new TPayDivForm(d);
         }},
        {"payment editing",
         [](TDM& dm) {
             // The payment is passed in as a row value; nothing is written to the store first.
             return new TPayEditForm(dm, {1, "A", QDate(2024, 3, 5), 150_m, 0_m, "Check", "12", "Rent"});
         }},
        {"general-bill wizard", [](TDM& dm) { return new TGenBillWizard(dm); }},
        {"general-bill fast editor", [](TDM& dm) { return new TBillTypeForm(dm); }},
        {"bill entry wizard", [](TDM& dm) { return new TBillEntryWizard(dm); }},
        {"entered-bill editing",
         [](TDM& dm) {
             return new TBillEntryEditForm(dm, BillEntryRow{1, "WATER", 90_m, QDate(2024, 3, 15), QDate(2024, 3, 10)});
         }},
        {"bill-type chooser", [](TDM&) { return new TChooseBillForm; }},
        {"backup and restore", [](TDM& dm) { return new TBackUpForm(dm); }},
        {"settings", [](TDM& dm) { return new TOptionForm(dm); }},
        {"first-run wizard", [](TDM& dm) { return new TFirstWizard(dm); }},
        {"password window", [](TDM& dm) { return new TProtectForm(dm, "lee", "desk"); }},
        {"log", [](TDM& dm) { return new TLogForm(dm); }},
        {"send/print bills", [](TDM& dm) { return new TSendBillForm(dm); }},
        {"sent-bill archive", [](TDM& dm) { return new TBillArcForm(dm); }},
        {"archived bill", [](TDM&) { return new TRichTextForm("<p>Dear Ann</p>"); }},
        {"referral-service contact", [](TDM& dm) { return new TContactRSForm(dm); }},
        pageOfMain("main window, bill issuer page", Action::BillIssuers),
        pageOfMain("main window, pay bill page", Action::PayBills),
        pageOfMain("main window, properties page", Action::Properties),
        pageOfMain("main window, expenses page", Action::Expenses),
        pageOfMain("main window, security deposits page", Action::SecurityDeposits),
        {"receive security deposit",
         [](TDM& dm) { return new TSecurityDepositForm(dm, TSecurityDepositForm::Mode::Receive); }},
        {"return security deposit",
         [](TDM& dm) { return new TSecurityDepositForm(dm, TSecurityDepositForm::Mode::Return); }},
        {"expense", [](TDM& dm) { return new TExpenseForm(dm); }},
        {"bank statement", [](TDM& dm) { return new TBankImportForm(dm); }},
        {"CSV mappings", [](TDM& dm) { return new TBankMappingForm(dm, {}, {}); }},
        {"bill issuer", [](TDM& dm) { return new TBillIssuerForm(dm); }},
        {"pay bill", [](TDM& dm) { return new TPayBillForm(dm); }},
        {"categories", [](TDM& dm) { return new TCategoryForm(dm); }},
        {"message dialog",
         [](TDM&) {
             auto* dlg = new TMsgDlg;
             // A YesNo confirmation, so the walk sees the dialog with more than one button.
             dlg->setup("Are you sure to delete this Tenant", MsgKind::Confirmation, MsgButtons::YesNo);
             return dlg;
         }},
        {"wait box", [](TDM&) { return new TMsgBox; }},
        {"help viewer", [](TDM&) { return new THelpViewer(":/help"); }},
        {"about", [](TDM&) { return new TAboutForm; }},
        {"splash", [](TDM&) { return new TSplashForm; }},
    };
    return all;
}

// Each Page pairs a name passed to check with an action that brings that page forward. The actions
// hold raw pointers into window, so they are only usable while it lives.
QList<Page> pagesOf(QWidget* window)
{
    QList<Page> pages;
    if (auto* wizard = qobject_cast<TWizardFrame*>(window)) {
        // Wizard pages are named from 1: a three-page wizard gives page 1, page 2 and page 3, with
        // showPage called on 0, 1 and 2.
        for (int i = 0; i < wizard->pageCount(); ++i)
            pages << Page{QString("page %1").arg(i + 1), [wizard, i] { wizard->showPage(i); }};
    } else if (auto* settings = qobject_cast<TOptionForm*>(window)) {
        // The settings pages are listed by hand, so a new page appears in the walk only once it is
        // added here.
        const std::pair<const char*, TOptionForm::Page> shown[] = {{"Identification", TOptionForm::Identification},
                                                                   {"Email", TOptionForm::Email},
                                                                   {"Protection", TOptionForm::Protection},
                                                                   {"Messages", TOptionForm::Messages},
                                                                   {"Place", TOptionForm::Place}};
        for (const auto& [name, page] : shown)
            pages << Page{name, [settings, page = page] { settings->showPage(page); }};
    } else {
        // Any other window is one page with an empty name and an action that does nothing, so
        // check runs once on the window as it opened.
        pages << Page{"", [] {}};
    }
    return pages;
}

const QStringList& languages()
{
    // Built once from SpokenLanguages, keeping its order; only the codes are kept.
    static const QStringList spoken = [] {
        QStringList codes;
        for (const SpokenLanguage& language : SpokenLanguages())
            codes << language.code;
        return codes;
    }();
    return spoken;
}

void addRows()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("window");
    // Rows go language by language, so with two languages every window comes twice. Each tag is
    // the code, a colon and the window's name.
    for (const QString& language : languages())
        for (int i = 0; i < windows().size(); ++i)
            QTest::newRow(qPrintable(language + ": " + windows()[i].name)) << language << i;
}

void walk(TDM& dm, const QString& language, int window, const std::function<void(QWidget*, const QString&)>& check)
{
    // The language is applied before the window is built, so it is in place from the window's
    // first moment. The other two fields are left empty.
    ApplyPlace(PlacePreferences{std::nullopt, QString(), language});
    std::unique_ptr<QWidget> shown(windows()[window].make(dm));
    shown->show();
    // QFAIL returns from walk at once, so no page is checked.
    if (!QTest::qWaitForWindowExposed(shown.get()))
        QFAIL("the window was never shown");
    for (const Page& page : pagesOf(shown.get())) {
        page.show();
        // Lets the page switch, and anything it queued, run before check looks at the window.
        QCoreApplication::processEvents();
        check(shown.get(), page.name);
        // Stops at the first page that fails, so each row reports one failure.
        if (QTest::currentTestFailed())
            break;
    }
    // The window is destroyed before the language is reset, so it never receives the switch back
    // to English.
    shown.reset();
    ApplyPlace(PlacePreferences{}); // back to the program's English for what follows
}

} // namespace WindowWalk

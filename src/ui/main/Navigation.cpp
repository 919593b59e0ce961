/*
 * Turns each Action into an Opener, a function that opens a window for it on the main form.
 * Dialogs are built on the stack for one call and destroyed when their modal run ends. Pages are
 * shown by name on the main form, given a function that creates the page. All openers reach the
 * books through `main.dm()`, and store errors are shown through Messages(). It also holds the
 * restore, private-bill, password-window and first-run entry points used by other parts of the
 * program.
 */
#include "Navigation.h"

#include "TBillEntryPage.h"
#include "TBillTypePage.h"
#include "TMainForm.h"
#include "TPayHistoryPage.h"
#include "TReportPage.h"
#include "TTenantPage.h"
#include "app/TDM.h"
#include "store/StoreError.h"
#include "ui/bills/TBillArcForm.h"
#include "ui/bills/TBillEntryWizard.h"
#include "ui/bills/TChooseBillForm.h"
#include "ui/bookkeeping/TBillIssuerPage.h"
#include "ui/bookkeeping/TExpensePage.h"
#include "ui/bookkeeping/TPayBillPage.h"
#include "ui/bookkeeping/TSecurityDepositPage.h"
#include "ui/main/TPropertyPage.h"
#include "ui/payments/TBankImportForm.h"
#include "ui/payments/TPayWizard.h"
#include "ui/reports/TSendBillForm.h"
#include "ui/settings/TBackUpForm.h"
#include "ui/settings/TContactRSForm.h"
#include "ui/settings/TFirstWizard.h"
#include "ui/settings/TLogForm.h"
#include "ui/settings/TOptionForm.h"
#include "ui/settings/TProtectForm.h"
#include "ui/shell/Help.h"
#include "ui/shell/Look.h"
#include "ui/shell/MessageService.h"
#include "ui/shell/ModalRun.h"
#include "ui/shell/TAboutForm.h"
#include "ui/tenants/TPrivBillWizard.h"
#include "ui/tenants/TTenantWizard.h"

#include <type_traits>

namespace {

// A modal window made for the occasion and disposed of when it closes. Its
// constructor takes (TDM&, QWidget* parent), or only the parent.
template <class Window> void OpenModal(TMainForm& main)
{
    // `if constexpr` is decided at compile time, so only the matching constructor has to exist for
    // a given Window.
    if constexpr (std::is_constructible_v<Window, TDM&, QWidget*>) {
        Window window(main.dm(), &main);
        RunModal(window);
    } else {
        Window window(&main);
        RunModal(window);
    }
}

// The idle lock follows the stored delay at once.
void rereadIdleLock(TMainForm& main)
{
    // On a StoreError the message is shown and the lock keeps the minutes it had before.
    try {
        main.setIdleLockMinutes(main.dm().LockTrayIconMinutes());
    } catch (const StoreError& e) {
        Messages().showError(e.message());
    }
}

} // namespace

// The lambdas capture nothing and receive the main form only when called, so one Opener can be
// kept and called many times. A value outside the enum falls through to the empty Opener at the
// end.
Opener OpenerOf(Action action)
{
    switch (action) {
    case Action::Tenants: return [](TMainForm& main) { TTenantWizard::Run(main.dm(), &main); };
    case Action::BillSettings: return [](TMainForm& main) { RunChooseBillForm(main.dm(), &main); };
    // An instance of the function template converts straight to the std::function Opener.
    case Action::PaymentsEntry: return OpenModal<TPayWizard>;
    case Action::BillEntry: return OpenModal<TBillEntryWizard>;
    // Also the way out of books that cannot be used: the page "problem"
    // offers it, so the window works while the store is closed or damaged.
    case Action::BackupRestore: return [](TMainForm& main) { OpenRestoreOf(main, {}); };
    case Action::Reports:
        // The page is known under the name "report", so each later opening uses that same name.
        return [](TMainForm& main) { main.showPage("report", [&main] { return new TReportPage(main); }); };
    case Action::Settings:
        return [](TMainForm& main) {
            // The stored delay is read again only when TOptionForm::Run returns true.
            if (TOptionForm::Run(main.dm(), &main))
                rereadIdleLock(main);
        };
    case Action::SendPrintBills: return OpenModal<TSendBillForm>;
    case Action::PaymentHistory:
        // Opening the page again from home starts on the current month.
        return [](TMainForm& main) {
            // The page is added only when it is missing and the store has no problem. If no page
            // exists, qobject_cast gets a null page and returns null, so openCurrentMonth is
            // skipped and only showPage runs.
            if (!main.page("payedit") && !main.storeProblem())
                main.addPage("payedit", new TPayHistoryPage(main));
            if (auto* page = qobject_cast<TPayHistoryPage*>(main.page("payedit")))
                page->openCurrentMonth();
            main.showPage("payedit");
        };
    case Action::EditEnteredBills:
        return [](TMainForm& main) {
            // Open is called after showPage on every opening, so the month is reset even when the
            // page already existed.
            main.showPage("billentry", [&main] { return new TBillEntryPage(main); });
            // Opened from home, the page starts again on the current month.
            if (auto* page = qobject_cast<TBillEntryPage*>(main.page("billentry")))
                page->Open();
        };
    case Action::TenantData:
        return [](TMainForm& main) { main.showPage("tenant", [&main] { return new TTenantPage(main); }); };
    case Action::GeneralBills:
        return [](TMainForm& main) { main.showPage("billtype", [&main] { return new TBillTypePage(main); }); };
    case Action::ContactReferralService: return OpenModal<TContactRSForm>;
    case Action::LogFile: return OpenModal<TLogForm>;
    case Action::BillArchives: return OpenModal<TBillArcForm>;
    case Action::BillIssuers:
        return [](TMainForm& main) { main.showPage("billissuer", [&main] { return new TBillIssuerPage(main); }); };
    case Action::Expenses:
        return [](TMainForm& main) { main.showPage("expense", [&main] { return new TExpensePage(main); }); };
    case Action::SecurityDeposits:
        return [](TMainForm& main) { main.showPage("secdep", [&main] { return new TSecurityDepositPage(main); }); };
    case Action::Properties:
        return [](TMainForm& main) { main.showPage("property", [&main] { return new TPropertyPage(main); }); };
    case Action::PayBills:
        return [](TMainForm& main) { main.showPage("paybill", [&main] { return new TPayBillPage(main); }); };
    case Action::BankStatement: return OpenModal<TBankImportForm>;
    case Action::GetTour: return [](TMainForm&) { ShowTour(); };
    case Action::HelpHowTo: return [](TMainForm&) { ShowHelpOrSay(HelpRequest::Contents); };
    case Action::HelpContent: return [](TMainForm&) { ShowHelpOrSay(HelpRequest::Contents); };
    case Action::HelpIndex: return [](TMainForm&) { ShowHelpOrSay(HelpRequest::Index); };
    case Action::About: return OpenModal<TAboutForm>;
    // Closing emits TMainForm::closed, which main() connects to quitting the application.
    case Action::Exit: return [](TMainForm& main) { main.close(); };
    }
    // Reached only for a value that none of the cases name; callers get an empty Opener.
    return {};
}

bool WorksWithoutBooks(Action action)
{
    // Six actions return true, and the default returns false for every other action, including any
    // added to the enum later.
    switch (action) {
    case Action::BackupRestore:
    case Action::HelpHowTo:
    case Action::HelpContent:
    case Action::HelpIndex:
    case Action::About:
    case Action::Exit: return true;
    default: return false;
    }
}

void OpenRestoreOf(TMainForm& main, const QString& backupFile)
{
    {
        // The inner block destroys the backup window before the delay is read again, so the read
        // sees the books as the window left them. An empty backupFile opens the window without a
        // chosen restore file.
        TBackUpForm window(main.dm(), &main);
        if (!backupFile.isEmpty())
            window.startRestoreOf(backupFile);
        RunModal(window);
    }
    rereadIdleLock(main); // restored books bring their own delay
}

void OpenPrivateBillWizardFor(TMainForm& main, const QString& tenantId)
{
    TPrivBillWizard::OpenFor(main.dm(), tenantId, &main);
}

QWidget* CreatePasswordWindow(TMainForm& main)
{
    // The window is made without a parent, so the caller owns it. Each connection uses main as its
    // context, so Qt drops it when main is destroyed.
    auto* lock = new TProtectForm(main.dm(), main.userName(), main.computerName());
    QObject::connect(lock, &TProtectForm::unlocked, &main, &TMainForm::ShowMainWindow);
    QObject::connect(lock, &TProtectForm::lockedInTray, &main, [&main] { main.setLocked(true); });
    QObject::connect(lock, &TProtectForm::endProgram, &main, &TMainForm::Exit1Click);
    return lock;
}

// Returns the chosen books only when the wizard is accepted. A rejected wizard, or a StoreError
// thrown while building or running it, gives an empty string, and the error is shown.
QString RunFirstRunWizard(TMainForm& main)
{
    try {
        TFirstWizard wizard(main.dm(), &main);
        if (RunModal(wizard) == QDialog::Accepted)
            return wizard.chosenBooks();
    } catch (const StoreError& e) {
        Messages().showError(e.message());
    }
    return {};
}

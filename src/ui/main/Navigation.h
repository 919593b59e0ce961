#pragma once
#include <functional>

class QString;
class QWidget;
class TMainForm;

// Everything the home page, the menus and the tray can start.
enum class Action {
    // the home page's right area
    Tenants,
    BillSettings,
    PaymentsEntry,
    BillEntry,
    BackupRestore,
    Reports,
    Settings,
    SendPrintBills,
    // "House Keeping"
    PaymentHistory,
    EditEnteredBills,
    TenantData,
    GeneralBills,
    ContactReferralService,
    // "Help & Tour"
    GetTour,
    HelpHowTo,
    // the menus
    LogFile,
    BillArchives,
    BillIssuers,
    PayBills,
    Properties,
    Expenses,
    SecurityDeposits,
    BankStatement,
    HelpContent,
    HelpIndex,
    About,
    Exit,
};

using Opener = std::function<void(TMainForm&)>;

// What an action opens. Empty while its window does not exist yet: its home
// entry and menu entries are then shown disabled. Navigation.cpp names the
// window of every action in one place.
Opener OpenerOf(Action action);

// Whether an action is of use while the books cannot be used (a store that
// could not be opened or is damaged): restoring a backup, help, About, Exit.
// Every other action reads or writes the books.
bool WorksWithoutBooks(Action action);

// The private-bill wizard for one tenant, already showing its bills (the
// tenant page's "&View Private Bill").
void OpenPrivateBillWizardFor(TMainForm& main, const QString& tenantId);

// "Backup/Restore"; with a backup file (one opened from the file manager),
// already on the restore page with that file chosen.
void OpenRestoreOf(TMainForm& main, const QString& backupFile);

// The start gates. The password window (TProtectForm) lives for the whole
// run and is made once at start; a right password brings the main window
// back, its tray button leaves the program locked in the tray, and closing
// it ends the program. The first-run wizard runs modally; it returns the
// address of the books on a server it moved to, empty for the books open.
QWidget* CreatePasswordWindow(TMainForm& main);
QString RunFirstRunWizard(TMainForm& main);

// The private-bill wizard past its first step, on the tenant `tenantId`
// (the tenant page's "&View Private Bill").
void OpenPrivateBillWizardFor(TMainForm& main, const QString& tenantId);

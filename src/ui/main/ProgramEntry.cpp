#include "ProgramEntry.h"

#include "Navigation.h"
#include "TMainForm.h"
#include "app/ServerPassword.h"
#include "app/TDM.h"
#include "app/actions/MailSettingsActions.h"
#include "store/BooksLocation.h"
#include "store/StoreError.h"
#include "store/Words.h"
#include "ui/settings/TProtectForm.h"
#include "ui/shell/MessageService.h"
#include "ui/shell/TSplashForm.h"
#include "ui/shell/WidgetMessageService.h"

#include <QApplication>
#include <utility>

ProgramEntry::ProgramEntry(const QString& storeFile) : m_storeFile(storeFile) {}

ProgramEntry::~ProgramEntry()
{
    delete m_passwordWindow;
    m_main.reset();
    m_dm.reset();
    if (m_messages)
        SetMessageService(nullptr);
}

// Books on a server whose role has no password in ~/.pgpass take the one kept
// in the desktop's secret store, else ask for it without showing what is
// typed; it is kept for the program's connections and, once the server has
// accepted it, in the secret store for the next start. A kept password the
// server no longer accepts is forgotten and asked for.
void ProgramEntry::openBooks(QWidget& splash)
{
    bool triedKept = false;
    bool usingKept = false;
    QString typedFor;
    QString typed;
    for (;;) {
        QString address;
        QString question;
        try {
            m_dm->DataModuleCreate();
            if (!typed.isEmpty())
                ServerPassword::Keep(typedFor, typed);
            return;
        } catch (const PasswordRefused& e) {
            if (!std::exchange(usingKept, false))
                throw;
            ServerPassword::Forget(e.address());
            address = e.address();
            question = e.message();
        } catch (const PasswordNeeded& e) {
            if (!std::exchange(triedKept, true) && ServerPassword::UseKept(e.address())) {
                usingKept = true;
                continue;
            }
            address = e.address();
            question = e.message();
        }
        splash.hide();
        const std::optional<QString> password = Messages().inputPassword(Words::tr("Books on the office server"),
                                                                         question);
        if (!password)
            throw StoreError(question);
        BooksLocation::rememberPassword(address, *password);
        typedFor = address;
        typed = *password;
        splash.show();
    }
}

void ProgramEntry::switchBooks(const QString& address)
{
    if (!m_homeFolder.isEmpty()) {
        try {
            BooksLocation::keepChoice(m_homeFolder, address);
        } catch (const StoreError& e) {
            Messages().showError(e.message());
        }
    }
    delete m_passwordWindow;
    m_main.reset();
    m_dm.reset();
    m_storeFile = address;
    start();
    // The program ends with this main window, as it would have with the first.
    QObject::connect(m_main.get(), &TMainForm::closed, qApp, &QCoreApplication::quit);
}

void ProgramEntry::start()
{
    QApplication::setApplicationDisplayName("Haverlet");
    auto splash = std::make_unique<TSplashForm>();
    splash->showNow();

    // The long-lived windows and the data module. The shared message windows
    // come first so that a failure of the store can be shown.
    if (!InstalledMessageService()) {
        m_messages = std::make_unique<WidgetMessageService>();
        m_messages->createWindows();
        SetMessageService(m_messages.get());
    }
    m_dm = std::make_unique<TDM>(m_storeFile);
    m_main = std::make_unique<TMainForm>(*m_dm);
    try {
        openBooks(*splash);
    } catch (const std::exception& e) {
        splash->hide();                                      // it stays on top: it would cover the error box
        const QString message = QString::fromUtf8(e.what()); // the store's own message
        Messages().showError(message);
        // Books that could not be opened, or were found damaged, are not
        // offered: the main window says why instead of its home page.
        if (!m_dm->isOpen() || m_dm->isDamaged())
            m_main->showStoreProblem(m_dm->isDamaged() ? m_dm->damageMessage() : message);
    }
    // A password older books kept in clear goes to the desktop's secret store
    // once one answers; until then it stays where it is, and Settings says so.
    if (m_dm->isOpen() && !m_dm->isDamaged()) {
        try {
            Books::MoveSmtpPasswordToSecretStore(m_dm->store());
        } catch (const std::exception&) {
            // left in the books: sending still works
        }
    }
    // Read apart from the recalculations: a failed recalculation must not
    // leave a password-protected program without its idle lock.
    try {
        m_main->setIdleLockMinutes(m_dm->LockTrayIconMinutes());
    } catch (const StoreError& e) {
        Messages().showError(e.message());
    }
    m_passwordWindow = CreatePasswordWindow(*m_main);
    m_main->setPasswordWindow(m_passwordWindow);
    splash.reset();

    // The gates. The lock comes first: the first-run wizard, which edits the
    // password, waits for the right password. Protection switched on in the
    // wizard holds the main window back at once.
    bool showMain = true;
    try {
        // Books that cannot be used are not set up: the main window says why.
        const bool firstRun = !m_main->storeProblem() && m_dm->isOpen() && !m_dm->HasOptionalRow();
        auto* lock = qobject_cast<TProtectForm*>(m_passwordWindow.data());
        if (lock && m_dm->PasswordEnabled()) {
            showMain = false;
            lock->show();
            if (firstRun)
                QObject::connect(
                    lock, &TProtectForm::unlocked, m_main.get(),
                    [this] {
                        if (m_main->storeProblem() || !m_dm->isOpen() || m_dm->HasOptionalRow())
                            return;
                        const QString chosen = RunFirstRunWizard(*m_main);
                        // From the event loop: the lock window that called is replaced.
                        if (!chosen.isEmpty())
                            QMetaObject::invokeMethod(
                                qApp, [this, chosen] { switchBooks(chosen); }, Qt::QueuedConnection);
                    },
                    Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
        } else if (firstRun) {
            const QString chosen = RunFirstRunWizard(*m_main);
            if (!chosen.isEmpty()) {
                switchBooks(chosen);
                return;
            }
            if (lock && m_dm->PasswordEnabled()) {
                showMain = false;
                lock->show();
            }
        }
    } catch (const StoreError& e) {
        Messages().showError(e.message());
    }
    if (showMain)
        m_main->show();
    if (!m_backupFile.isEmpty()) {
        // From the event loop, so the main window is on screen behind it.
        const auto open = [main = m_main.get(), file = m_backupFile] { OpenRestoreOf(*main, file); };
        const auto once = Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection);
        if (auto* lock = qobject_cast<TProtectForm*>(m_passwordWindow.data()); lock && !showMain)
            QObject::connect(lock, &TProtectForm::unlocked, m_main.get(), open, once);
        else
            QMetaObject::invokeMethod(m_main.get(), open, Qt::QueuedConnection);
    }
    // Damage that start-up did not run into: looked for while the user works.
    m_dm->startQuickCheck();
}

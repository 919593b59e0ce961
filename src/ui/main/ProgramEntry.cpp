#include "ProgramEntry.h"

#include "Navigation.h"
#include "TMainForm.h"
#include "app/TDM.h"
#include "store/StoreError.h"
#include "ui/shell/MessageService.h"
#include "ui/shell/TSplashForm.h"
#include "ui/shell/WidgetMessageService.h"

#include <QApplication>

ProgramEntry::ProgramEntry(const QString& storeFile) : m_storeFile(storeFile) {}

ProgramEntry::~ProgramEntry()
{
    delete m_passwordWindow;
    m_main.reset();
    m_dm.reset();
    if (m_messages)
        SetMessageService(nullptr);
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
        m_dm->DataModuleCreate();
    } catch (const std::exception& e) {
        splash->hide();                                      // it stays on top: it would cover the error box
        const QString message = QString::fromUtf8(e.what()); // the store's own message
        Messages().showError(message);
        // Books that could not be opened, or were found damaged, are not
        // offered: the main window says why instead of its home page.
        if (!m_dm->isOpen() || m_dm->isDamaged())
            m_main->showStoreProblem(m_dm->isDamaged() ? m_dm->damageMessage() : message);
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

    // The gates. Each shows its own window instead of the main one; while a
    // window does not exist yet, the main window is shown instead.
    bool showMain = true;
    try {
        if (m_dm->PasswordEnabled() && m_passwordWindow) {
            showMain = false;
            m_passwordWindow->show();
        }
        // The wizard's closing brings the main window, unless the password
        // gate holds it back: then only a right password does.
        if (!m_main->storeProblem() && !m_dm->HasOptionalRow() && m_dm->isOpen())
            RunFirstRunWizard(*m_main);
    } catch (const StoreError& e) {
        Messages().showError(e.message());
    }
    if (showMain)
        m_main->show();
    // Damage that start-up did not run into: looked for while the user works.
    m_dm->startQuickCheck();
}

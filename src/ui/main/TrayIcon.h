#pragma once
#include <QObject>
#include <QPointer>
#include <functional>

class QAction;
class QMenu;
class QSystemTrayIcon;
class QTimer;
class QWidget;

// The main window's tray icon with its menu ("Show Haverlet",
// "Re-Calculate ", "Exit") and the idle lock: once the window has been in
// the tray for the delay, coming back asks for the password (the password
// window is shown instead of the main window).
//
// The menu's recalculation waits while a window is modal or mail is being
// sent (see MustWaitToRecalculate), and runs when the wait is over.
class TrayIcon : public QObject
{
    Q_OBJECT
public:
    // `window` is the main window; `available` says whether the desktop has
    // a system tray now; `minimise` is the window's own "Minimize".
    TrayIcon(QWidget* window, std::function<bool()> available, std::function<void()> minimise);

    QMenu* menu() const { return m_menu; }
    QSystemTrayIcon* icon() const { return m_icon; }
    QAction* recalculateEntry() const { return m_recalc; }

    // The window goes to the tray (where there is none: it is minimised).
    void toTray();
    // The window comes back from the tray; while locked, the password window comes instead.
    void showWindow();
    // The window was minimised instead: no lock then.
    void minimised();

    // The delay in minutes (user.LockTrayIcon); 0 never locks.
    void setIdleLockMinutes(int minutes);
    QTimer* lockTimer() const { return m_lockTimer; }
    void lockTimerFired();
    bool locked() const { return m_locked; }
    void setLocked(bool locked) { m_locked = locked; }
    void setPasswordWindow(QWidget* window) { m_passwordWindow = window; }

    // "Re-Calculate ": asks for `recalculate` now, or once the wait is over.
    void recalculateClicked();
    bool recalculateWaiting() const { return m_recalcWaiting; }
    // A waiting recalculation runs if nothing holds it back any more.
    void runWaitingRecalculation();

signals:
    void showRequested(); // the main window itself, not locked
    void recalculate();
    void exitRequested();

private:
    QWidget* m_window;
    std::function<bool()> m_available;
    std::function<void()> m_minimise;
    QMenu* m_menu;
    QAction* m_recalc;
    QSystemTrayIcon* m_icon;
    QTimer* m_lockTimer;
    bool m_locked = false;
    bool m_recalcWaiting = false;
    QPointer<QWidget> m_passwordWindow;
};

// Whether work that reads the books for windows must wait: under an open
// dialog, which may hold values read before, or while mail is being sent.
bool MustWaitToRecalculate();

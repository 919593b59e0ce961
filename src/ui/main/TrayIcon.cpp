/*
 * Connects the main window to a system tray icon and its menu. Menu entries and icon clicks lead
 * to showWindow, recalculateClicked or exitRequested. toTray hides the window and starts the lock
 * timer, and when the timer fires m_locked is set. While locked, showWindow brings up the password
 * window instead of emitting showRequested. A recalculation asked for while MustWaitToRecalculate
 * holds is kept in m_recalcWaiting and tried again when mail jobs finish or the focus window
 * changes.
 */
#include "TrayIcon.h"

#include "mail/MailSender.h"
#include "ui/shell/Look.h"

#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <climits>

bool MustWaitToRecalculate()
{
    // This is true while any modal widget is active or at least one mail job is running.
    return QApplication::activeModalWidget() || MailJobs::instance().running() > 0;
}

TrayIcon::TrayIcon(QWidget* window, std::function<bool()> available, std::function<void()> minimise) :
    QObject(window), m_window(window), m_available(std::move(available)), m_minimise(std::move(minimise))
{
    m_menu = new QMenu(window);
    m_menu->setObjectName("TrayMenu");
    QAction* show = m_menu->addAction(tr("Show Haverlet"));
    show->setObjectName("ShowHaverlet1");
    m_recalc = m_menu->addAction(tr("Re-Calculate "));
    m_recalc->setObjectName("ReCalculate1");
    m_menu->addSeparator();
    QAction* exit = m_menu->addAction(tr("Exit"));
    exit->setObjectName("Exit1");
    connect(show, &QAction::triggered, this, &TrayIcon::showWindow);
    connect(m_recalc, &QAction::triggered, this, &TrayIcon::recalculateClicked);
    connect(exit, &QAction::triggered, this, &TrayIcon::exitRequested);

    m_icon = new QSystemTrayIcon(ProgramIcon(), this);
    m_icon->setToolTip("Haverlet");
    m_icon->setContextMenu(m_menu);
    connect(m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        // A double click shows the window and a single click pops the menu up at the cursor; any
        // other activation is left to the context menu set above.
        if (reason == QSystemTrayIcon::DoubleClick)
            showWindow();
        else if (reason == QSystemTrayIcon::Trigger)
            m_menu->popup(QCursor::pos());
    });
    // Where the desktop has no tray the icon stays hidden; the program runs on.
    if (QSystemTrayIcon::isSystemTrayAvailable())
        m_icon->show();

    m_lockTimer = new QTimer(this);
    m_lockTimer->setObjectName("LockTimer");
    // With an interval of 0 there is no lock until setIdleLockMinutes sets a delay, because toTray
    // starts the timer only for a positive interval.
    m_lockTimer->setInterval(0);
    connect(m_lockTimer, &QTimer::timeout, this, &TrayIcon::lockTimerFired);

    // A recalculation asked for while it had to wait runs when the wait ends.
    connect(&MailJobs::instance(), &MailJobs::allDone, this, &TrayIcon::runWaitingRecalculation, Qt::QueuedConnection);
    // The connection is queued, so the check runs after the focus change has been handled and not
    // in the middle of it.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &TrayIcon::runWaitingRecalculation, Qt::QueuedConnection);
}

void TrayIcon::toTray()
{
    if (!m_available()) {
        // No tray to come back from: minimise to the taskbar instead.
        m_minimise();
        return;
    }
    m_window->hide();
    // Each trip to the tray starts unlocked, and start() counts the delay again from now.
    m_locked = false;
    if (m_lockTimer->interval() > 0)
        m_lockTimer->start();
}

void TrayIcon::minimised()
{
    m_lockTimer->stop();
    m_locked = false;
}

void TrayIcon::showWindow()
{
    // QPointer turns null when the password window is destroyed, so a deleted window falls through
    // to showRequested.
    if (m_locked && m_passwordWindow) {
        m_passwordWindow->show();
        m_passwordWindow->raise();
        m_passwordWindow->activateWindow();
        return;
    }
    // Not locked (or nothing to ask for the password yet): straight back.
    emit showRequested();
}

void TrayIcon::setIdleLockMinutes(int minutes)
{
    // The clamp keeps minutes times 60000 within int: at most 35791 minutes, and a negative value
    // becomes 0. For example, 5 gives 300000 ms.
    const int bounded = std::clamp(minutes, 0, INT_MAX / 60000);
    m_lockTimer->setInterval(bounded * 60000);
    if (bounded == 0)
        m_lockTimer->stop(); // a zero interval would fire at once: 0 means never
}

void TrayIcon::lockTimerFired()
{
    // The timer is stopped so it fires at most once for each trip to the tray.
    m_lockTimer->stop();
    m_locked = true;
}

void TrayIcon::recalculateClicked()
{
    if (MustWaitToRecalculate()) {
        m_recalcWaiting = true;
        return;
    }
    // The flag is cleared before emitting, so a later focus change does not run the same request
    // again.
    m_recalcWaiting = false;
    emit recalculate();
}

void TrayIcon::runWaitingRecalculation()
{
    // If the wait still holds, recalculateClicked just leaves the request waiting.
    if (m_recalcWaiting)
        recalculateClicked();
}

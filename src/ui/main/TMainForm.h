#pragma once
#include "Navigation.h"
#include "ui/shell/TFrame.h"

#include <QDateTime>
#include <QMap>
#include <QSystemTrayIcon>
#include <QWidget>
#include <functional>
#include <vector>

struct OtherDesk;
class QAction;
class QLabel;
class QMenu;
class QStackedWidget;
class QSystemTrayIcon;
class QTimer;
class TBookMenu;
class TDM;
class TDropMenu;
class TFileMenu;
class THelpMenu;
class THomePage;
class TLinkLabel;
class TStoreProblemPage;
class TrayIcon;

// The hub window: the drawn title strip, the menu bar whose labels drop their
// menus on hover, the page area (the page "home" and the list pages), the
// status bar with the clock; the tray icon with its menu and the idle lock
// are a TrayIcon of its own. Closing it ends the program.
class TMainForm : public QWidget
{
    Q_OBJECT
public:
    explicit TMainForm(TDM& dm, QWidget* parent = nullptr);
    ~TMainForm() override;

    TDM& dm() const { return m_dm; }
    // The names of this computer's user and of the computer, read once when
    // the window is made; the password log records them.
    const QString& userName() const { return m_userName; }
    const QString& computerName() const { return m_computerName; }

    // Runs what an action opens (nothing while it has no window yet, nor,
    // while the books cannot be used, when it needs them).
    void RunAction(Action action);

    // The books cannot be used (not opened, or damaged): the page "problem"
    // takes the home page's place with `message`, and every entry of the
    // home page, the menus and the tray that reads or writes the books is
    // disabled, until books that open and pass the quick check are back
    // (restored from a backup).
    void showStoreProblem(const QString& message);
    bool storeProblem() const { return m_storeProblem; }

    // The page area. A list page (see TListPage; its Back returns to "home")
    // is made on first use and kept between visits:
    //     main.showPage("tenant", [&] { return new TTenantPage(main.dm()); });
    void addPage(const QString& name, QWidget* page);
    QWidget* page(const QString& name) const;
    void showPage(const QString& name, const std::function<QWidget*()>& make = {});
    QString currentPageName() const;

    // Title strip buttons.
    void TrayButtonClick();     // "Minimize to Tray Icon"
    void MinimizeButtonClick(); // "Minimize"
    // Tray menu entries (see TrayIcon).
    void ShowHaverlet1Click();
    // Waits while a window is modal or mail is being sent, and then runs.
    bool recalcWaiting() const;
    void Exit1Click();

    // Idle lock (see TrayIcon): the delay in minutes (user.LockTrayIcon); 0 never locks.
    void setIdleLockMinutes(int minutes);
    QTimer* lockTimer() const;
    void LockTimerTimer();
    bool locked() const;
    void setLocked(bool locked);
    // The password window shown instead of this one while locked.
    void setPasswordWindow(QWidget* window);
    // Whether the desktop has a system tray, asked each time the window goes
    // there; where it has none, "Minimize to Tray Icon" minimises instead.
    std::function<bool()> trayAvailable = &QSystemTrayIcon::isSystemTrayAvailable;

    // Brings the window back (a right password does this; locked stays as it is).
    void ShowMainWindow();

    // The status bar clock: the time from the start, again at each turn of the minute.
    static QString ClockText(const QDateTime& at);
    // From `now` to the next turn of the minute (60,000 on the turn itself).
    static int MsecsToNextMinute(const QTime& now);
    QTimer* clockTimer() const { return m_clockTimer; }
    void ClockTimerTimer();

    // The status bar's word on who else has books on a server open, read
    // again every 30 seconds ("Only you have the books open"); empty for
    // books in a file, which are one person's.
    static QString DesksText(const std::vector<OtherDesk>& others);
    QTimer* desksTimer() const { return m_desksTimer; }
    void refreshDesks();

    // The drop-downs, placed under their labels.
    void showMenu(TDropMenu* menu);
    QPoint menuPosition(const QWidget* label) const;
    TFileMenu* fileMenu() const { return m_fileMenu; }
    THelpMenu* helpMenu() const { return m_helpMenu; }
    TBookMenu* bookMenu() const { return m_bookMenu; }
    QMenu* trayMenu() const;
    QSystemTrayIcon* trayIcon() const;
    THomePage* homePage() const { return m_home; }
    // The home page's notices read again from the books (for today).
    void refreshNotices();

signals:
    // The window was closed: the program ends.
    void closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QWidget* makeMenuBar(QWidget* parent);
    QWidget* makeStatusBar(QWidget* parent);
    void connectEntry(QAction* entry, Action action);
    QLabel* menuLabelAt(const QPoint& globalPos) const;
    void placeInTabOrder(QWidget* page);
    // The tray's recalculation, once it need not wait.
    void recalculate();

    TDM& m_dm;
    QString m_userName;
    QString m_computerName;
    TFrame m_frame;
    QWidget* m_menuBar = nullptr;
    QMap<QLabel*, TDropMenu*> m_menus;
    TFileMenu* m_fileMenu = nullptr;
    THelpMenu* m_helpMenu = nullptr;
    TBookMenu* m_bookMenu = nullptr;
    QStackedWidget* m_pages = nullptr;
    QMap<QString, QWidget*> m_pageByName;
    THomePage* m_home = nullptr;
    QLabel* m_clock = nullptr;
    TLinkLabel* m_lastMenuLabel = nullptr;
    TLinkLabel* m_webLink = nullptr;
    QTimer* m_clockTimer = nullptr;
    QLabel* m_desks = nullptr;
    QTimer* m_desksTimer = nullptr;
    TrayIcon* m_tray = nullptr;
    QList<QPair<QAction*, Action>> m_entries;
    TStoreProblemPage* m_problem = nullptr;
    bool m_storeProblem = false;
    QDate m_noticesDay; // the day the notices were read for

    // Sound books are back: every entry as far as its window exists, and home.
    void leaveStoreProblem();
    void enableEntries();
};

#include "TMainForm.h"

#include "THomeEntry.h"
#include "THomePage.h"
#include "TListPage.h"
#include "TStoreProblemPage.h"
#include "TrayIcon.h"
#include "app/OtherDesks.h"
#include "app/TDM.h"
#include "app/Workstation.h"
#include "app/actions/RecalculationActions.h"
#include "ledger/common/Dates.h"
#include "ledger/deposit/SecurityDeposits.h"
#include "ledger/reports/RentRoll.h"
#include "store/Clock.h"
#include "store/ServerStore.h"
#include "store/StoreError.h"
#include "ui/shell/BusyCursor.h"
#include "ui/shell/Look.h"
#include "ui/shell/MessageService.h"
#include "ui/shell/Operation.h"
#include "ui/shell/TBookMenu.h"
#include "ui/shell/TFileMenu.h"
#include "ui/shell/THelpMenu.h"
#include "ui/shell/TLinkLabel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QShortcut>
#include <QStackedWidget>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

TMainForm::TMainForm(TDM& dm, QWidget* parent) : QWidget(parent), m_dm(dm)
{
    setObjectName("MainForm");
    setWindowTitle("Haverlet");
    m_userName = CurrentUserName();
    m_computerName = ComputerName();
    m_frame = TFrame::apply(this, TTitleStrip::TrayButton | TTitleStrip::MinimizeButton | TTitleStrip::CloseButton);
    m_frame.strip->setHint(TTitleStrip::TrayButton, tr("Minimize to Tray Icon"));
    m_frame.strip->setHint(TTitleStrip::MinimizeButton, tr("Minimize"));
    m_frame.strip->setHint(TTitleStrip::CloseButton, tr("Close Program"));
    connect(m_frame.strip, &TTitleStrip::trayClicked, this, &TMainForm::TrayButtonClick);
    connect(m_frame.strip, &TTitleStrip::minimizeClicked, this, &TMainForm::MinimizeButtonClick);

    m_pages = new QStackedWidget(m_frame.body);
    m_pages->setObjectName("Pages");
    m_home = new THomePage(m_pages);
    connect(m_home, &THomePage::actionRequested, this, &TMainForm::RunAction);
    addPage("home", m_home);

    auto* layout = new QVBoxLayout(m_frame.body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(makeMenuBar(m_frame.body));
    layout->addWidget(m_pages, 1);
    layout->addWidget(makeStatusBar(m_frame.body));

    m_tray = new TrayIcon(
        this, [this] { return trayAvailable(); }, [this] { MinimizeButtonClick(); });
    connect(m_tray, &TrayIcon::showRequested, this, &TMainForm::ShowMainWindow);
    connect(m_tray, &TrayIcon::recalculate, this, &TMainForm::recalculate);
    connect(m_tray, &TrayIcon::exitRequested, this, &TMainForm::Exit1Click);

    connect(&m_dm, &TDM::damaged, this, &TMainForm::showStoreProblem);
    // Books reopened while they could not be used (a restore) are offered
    // again once the quick check finds them sound.
    connect(&m_dm, &TDM::storeOpened, this, [this] {
        if (m_storeProblem)
            m_dm.startQuickCheck();
    });
    connect(&m_dm, &TDM::quickCheckFinished, this, [this](bool sound) {
        if (sound && m_storeProblem && m_dm.isOpen() && !m_dm.isDamaged())
            leaveStoreProblem();
    });
    connect(&m_dm, &TDM::readFailed, this, [](const QString& message) { Messages().showError(message); });
    // The notices follow the tenants (their leases), their deposits and the days to return them.
    connect(&m_dm, &TDM::tablesChanged, this, [this](const QSet<QString>& tables) {
        if (TDM::touches(tables, {"tenant", "secdeposit", "leaseterms"}))
            refreshNotices();
    });
    connect(&m_dm, &TDM::storeOpened, this, &TMainForm::refreshNotices);
    refreshNotices();

    // Tab goes from the title strip over the menu bar into the page, then to
    // the status bar (the home page was made before the menu bar).
    placeInTabOrder(m_home);
    // Small enough for a small screen, never so small that the home page's
    // texts run into each other.
    setMinimumSize(layout->totalMinimumSize().expandedTo(QSize(740, 500)));
    resize(780, 520);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

TMainForm::~TMainForm() = default;

QWidget* TMainForm::makeMenuBar(QWidget* parent)
{
    m_menuBar = new QFrame(parent);
    m_menuBar->setObjectName("MenuBar");
    auto* row = new QHBoxLayout(m_menuBar);
    row->setContentsMargins(6, 0, 6, 0);
    row->setSpacing(0);

    m_fileMenu = new TFileMenu(this);
    m_bookMenu = new TBookMenu(this);
    m_helpMenu = new THelpMenu(this);
    // Each label with its mnemonic: Alt and the underlined letter open the menu.
    // The letter after & in the caption, so that a translation picks its own.
    for (const auto& [name, text, menu] :
         {std::tuple<const char*, QString, TDropMenu*>{"FileLabel", tr("&File"), m_fileMenu},
          {"BookLabel", tr("Boo&k Keeping"), m_bookMenu},
          {"HelpLabel", tr("&Help"), m_helpMenu}}) {
        const int mnemonic = std::max(0, int(text.indexOf('&')));
        const QString caption = QString(text).remove(mnemonic, text.contains('&') ? 1 : 0);
        auto* label = new TLinkLabel(caption, m_menuBar);
        label->setObjectName(name);
        label->setTextFormat(Qt::RichText);
        label->setText(caption.left(mnemonic) + "<u>" + caption.mid(mnemonic, 1) + "</u>" + caption.mid(mnemonic + 1));
        label->setAccessibleName(caption);
        const QKeySequence keys(QKeyCombination(Qt::AltModifier, Qt::Key(caption.at(mnemonic).toUpper().unicode())));
        label->setToolTip(keys.toString(QKeySequence::NativeText));
        auto* shortcut = new QShortcut(keys, this);
        connect(shortcut, &QShortcut::activated, label, &TLinkLabel::click);
        label->setProperty("menuLabel", true);
        label->setAccessibleRole(QAccessible::ButtonMenu);
        label->installEventFilter(this);
        // A click, or Enter or Space on the focused label, opens it too,
        // with its first entry ready for the arrow keys.
        connect(label, &TLinkLabel::clicked, this, [this, menu] {
            showMenu(menu);
            for (QAction* entry : menu->actions())
                if (!entry->isSeparator() && entry->isEnabled()) {
                    menu->setActiveAction(entry);
                    break;
                }
        });
        m_lastMenuLabel = label;
        menu->installEventFilter(this);
        m_menus.insert(label, menu);
        row->addWidget(label);
    }
    row->addStretch(1);

    connectEntry(m_fileMenu->entry("BackupRestore1"), Action::BackupRestore);
    connectEntry(m_fileMenu->entry("Reports1"), Action::Reports);
    connectEntry(m_fileMenu->entry("LogFile1"), Action::LogFile);
    connectEntry(m_fileMenu->entry("BillArchives1"), Action::BillArchives);
    connectEntry(m_fileMenu->entry("Settings1"), Action::Settings);
    connectEntry(m_fileMenu->entry("Exit1"), Action::Exit);
    connectEntry(m_helpMenu->entry("Content1"), Action::HelpContent);
    connectEntry(m_helpMenu->entry("Index1"), Action::HelpIndex);
    connectEntry(m_helpMenu->entry("About1"), Action::About);
    connectEntry(m_bookMenu->entry("BillIssuer1"), Action::BillIssuers);
    connectEntry(m_bookMenu->entry("PayBill1"), Action::PayBills);
    connectEntry(m_bookMenu->entry("Expenses1"), Action::Expenses);
    connectEntry(m_bookMenu->entry("SecurityDeposits1"), Action::SecurityDeposits);
    connectEntry(m_bookMenu->entry("Properties1"), Action::Properties);
    connectEntry(m_bookMenu->entry("BankStatement1"), Action::BankStatement);
    return m_menuBar;
}

QWidget* TMainForm::makeStatusBar(QWidget* parent)
{
    auto* bar = new QFrame(parent);
    bar->setObjectName("StatusBar");
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(8, 2, 8, 2);
    m_clock = new QLabel(bar);
    m_clock->setObjectName("ClockLabel");
    auto* link = m_webLink = new TLinkLabel(ProductWebPage().host(), bar);
    link->setObjectName("WebLink");
    connect(link, &TLinkLabel::clicked, this, [] { OpenWebPage(ProductWebPage()); });
    m_desks = new QLabel(bar);
    m_desks->setObjectName("DesksLabel");
    m_desks->setAccessibleName(tr("Who has the books open"));
    row->addWidget(m_clock);
    row->addSpacing(16);
    row->addWidget(m_desks);
    row->addStretch(1);
    row->addWidget(link);

    // The time at once; then a tick at each turn of the minute, each timed
    // anew so that the clock never runs behind.
    m_clock->setText(ClockText(Clock::now()));
    m_clockTimer = new QTimer(this);
    m_clockTimer->setObjectName("ClockTimer");
    m_clockTimer->setSingleShot(true);
    m_clockTimer->setTimerType(Qt::PreciseTimer);
    connect(m_clockTimer, &QTimer::timeout, this, &TMainForm::ClockTimerTimer);
    m_clockTimer->start(MsecsToNextMinute(QTime::currentTime()));

    // One read of the server's list of connections: nothing that grows with the books.
    m_desksTimer = new QTimer(this);
    m_desksTimer->setObjectName("DesksTimer");
    m_desksTimer->setInterval(30 * 1000);
    connect(m_desksTimer, &QTimer::timeout, this, &TMainForm::refreshDesks);
    m_desksTimer->start();
    QTimer::singleShot(0, this, &TMainForm::refreshDesks);
    return bar;
}

void TMainForm::connectEntry(QAction* entry, Action action)
{
    entry->setEnabled(bool(OpenerOf(action)));
    connect(entry, &QAction::triggered, this, [this, action] { RunAction(action); });
    m_entries.append({entry, action});
}

void TMainForm::RunAction(Action action)
{
    if (storeProblem() && !WorksWithoutBooks(action))
        return;
    if (const Opener open = OpenerOf(action))
        open(*this);
}

void TMainForm::showStoreProblem(const QString& message)
{
    if (!m_problem) {
        m_problem = new TStoreProblemPage;
        connect(m_problem, &TStoreProblemPage::actionRequested, this, &TMainForm::RunAction);
        addPage("problem", m_problem);
    }
    m_storeProblem = true;
    enableEntries();
    m_problem->setMessage(message);
    showPage("problem");
}

void TMainForm::leaveStoreProblem()
{
    m_storeProblem = false;
    enableEntries();
    showPage("home");
}

void TMainForm::enableEntries()
{
    auto offered = [this](Action action) {
        return bool(OpenerOf(action)) && (!m_storeProblem || WorksWithoutBooks(action));
    };
    for (const auto& [entry, action] : m_entries)
        entry->setEnabled(offered(action));
    for (int a = 0; a <= int(Action::Exit); ++a)
        if (THomeEntry* entry = m_home->entry(Action(a)))
            entry->setEnabled(offered(Action(a)));
    m_tray->recalculateEntry()->setEnabled(!m_storeProblem);
}

void TMainForm::addPage(const QString& name, QWidget* page)
{
    page->setObjectName(name);
    if (auto* list = qobject_cast<TListPage*>(page))
        connect(list, &TListPage::backRequested, this, [this] { showPage("home"); });
    m_pages->addWidget(page);
    m_pageByName.insert(name, page);
    if (m_webLink)
        placeInTabOrder(page);
}

void TMainForm::placeInTabOrder(QWidget* page)
{
    // A widget made later joins the end of the window's tab order: bring the
    // page's controls, in their own order, between the menu bar and the status bar.
    if (auto* list = qobject_cast<TListPage*>(page))
        list->keepTabOrder();
    QList<QWidget*> controls;
    for (QWidget* w = page->nextInFocusChain(); w != page; w = w->nextInFocusChain())
        if (page->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy())
            controls << w;
    QWidget* previous = m_lastMenuLabel;
    for (QWidget* w : controls) {
        setTabOrder(previous, w);
        previous = w;
    }
    setTabOrder(previous, m_webLink);
}

QWidget* TMainForm::page(const QString& name) const
{
    return m_pageByName.value(name);
}

void TMainForm::showPage(const QString& requested, const std::function<QWidget*()>& make)
{
    // While the books cannot be used, no other page is shown.
    const QString name = storeProblem() ? QString("problem") : requested;
    if (!m_pageByName.contains(name) && make)
        addPage(name, make());
    if (QWidget* p = page(name))
        m_pages->setCurrentWidget(p);
}

QString TMainForm::currentPageName() const
{
    return m_pages->currentWidget() ? m_pages->currentWidget()->objectName() : QString();
}

void TMainForm::TrayButtonClick()
{
    m_tray->toTray();
}

void TMainForm::MinimizeButtonClick()
{
    m_tray->minimised();
    showMinimized();
}

void TMainForm::ShowHaverlet1Click()
{
    m_tray->showWindow();
}

void TMainForm::ShowMainWindow()
{
    showNormal();
    raise();
    activateWindow();
}

bool TMainForm::recalcWaiting() const
{
    return m_tray->recalculateWaiting();
}

void TMainForm::recalculate()
{
    if (storeProblem())
        return;
    BusyCursor busy;
    // On a new day the start-up recalculations, which also post a new month.
    Perform(m_dm, [this](Store& store) {
        if (!m_dm.CatchUpNewDay())
            Books::Recalculate(store);
    });
}

void TMainForm::Exit1Click()
{
    close();
}

void TMainForm::setIdleLockMinutes(int minutes)
{
    m_tray->setIdleLockMinutes(minutes);
}

QTimer* TMainForm::lockTimer() const
{
    return m_tray->lockTimer();
}

void TMainForm::LockTimerTimer()
{
    m_tray->lockTimerFired();
}

bool TMainForm::locked() const
{
    return m_tray->locked();
}

void TMainForm::setLocked(bool locked)
{
    m_tray->setLocked(locked);
}

void TMainForm::setPasswordWindow(QWidget* window)
{
    m_tray->setPasswordWindow(window);
}

QMenu* TMainForm::trayMenu() const
{
    return m_tray->menu();
}

QSystemTrayIcon* TMainForm::trayIcon() const
{
    return m_tray->icon();
}

QString TMainForm::ClockText(const QDateTime& at)
{
    return DateText::withMonthName(at);
}

void TMainForm::refreshNotices()
{
    m_noticesDay = Clock::today();
    QStringList lines;
    if (m_dm.isOpen() && !m_dm.isDamaged()) {
        try {
            Store& store = m_dm.store();
            const std::vector<SecurityDeposit> overdue = DepositsOverdue(store, m_noticesDay);
            if (!overdue.empty()) {
                QStringList names;
                for (const SecurityDeposit& d : overdue)
                    names << tr("%1%2 (moved out %3)")
                                 .arg(d.TenantID, d.name.isEmpty() ? QString() : " " + d.name,
                                      DateText::shown(d.MoveOut));
                lines << tr("Security deposits not returned within %n day(s): %1", "", DepositReturnDays(store))
                             .arg(names.join(", "));
            }
            const std::vector<LeaseEnding> ending = LeasesEnding(store, m_noticesDay);
            if (!ending.empty()) {
                QStringList names;
                for (const LeaseEnding& l : ending)
                    names << tr("%1%2 (moves out %3)")
                                 .arg(l.TenantID, l.name.isEmpty() ? QString() : " " + l.name,
                                      DateText::shown(l.MoveOut));
                lines << tr("Leases ending within %1 days: %2").arg(LeaseEndingDays).arg(names.join(", "));
            }
        } catch (const StoreError&) {
            // The books' failure is told where it is found; the home page stays as it is.
            return;
        }
    }
    m_home->setNotices(lines);
}

QString TMainForm::DesksText(const std::vector<OtherDesk>& others)
{
    if (others.empty())
        return tr("Only you have the books open");
    QStringList names;
    for (const OtherDesk& desk : others)
        names << (desk.computer.isEmpty() ? desk.person : tr("%1 on %2").arg(desk.person, desk.computer));
    return tr("Also open by %1").arg(names.join(", "));
}

void TMainForm::refreshDesks()
{
    QString text;
    if (m_dm.isOpen() && !m_dm.isDamaged() && OnServer(m_dm.store())) {
        try {
            text = DesksText(OtherDesks(m_dm.store()));
        } catch (const StoreError&) {
            // A lost connection is reported by what the user does next, not every half minute.
        }
    }
    m_desks->setText(text);
}

int TMainForm::MsecsToNextMinute(const QTime& now)
{
    return 60000 - now.msecsSinceStartOfDay() % 60000;
}

void TMainForm::ClockTimerTimer()
{
    m_clockTimer->start(MsecsToNextMinute(QTime::currentTime()));
    m_clock->setText(ClockText(Clock::now()));
    if (Clock::today() != m_noticesDay)
        refreshNotices();
    m_tray->runWaitingRecalculation();
    // A program left running (in the tray, overnight, across a month end)
    // brings the books up to date as a new start would. Not under an open
    // dialog, which may hold values read before: the next tick does it.
    if (m_dm.isOpen() && !m_dm.isDamaged() && Clock::today() != m_dm.recalculatedOn() && !MustWaitToRecalculate()) {
        BusyCursor busy;
        Perform(m_dm, [this](Store&) { m_dm.CatchUpNewDay(); });
    }
}

QPoint TMainForm::menuPosition(const QWidget* label) const
{
    // Just under the menu bar, 2 pixels down, lined up with the label.
    const int left = label->mapTo(this, QPoint(0, 0)).x();
    const int top = m_frame.strip->height() + m_menuBar->height() + 2;
    return mapToGlobal(QPoint(left, top));
}

void TMainForm::showMenu(TDropMenu* menu)
{
    QLabel* label = m_menus.key(menu);
    if (!label || menu->isVisible())
        return;
    for (TDropMenu* other : m_menus)
        if (other != menu)
            other->hide();
    menu->popup(menuPosition(label));
}

QLabel* TMainForm::menuLabelAt(const QPoint& globalPos) const
{
    for (QLabel* label : m_menus.keys())
        if (label->rect().contains(label->mapFromGlobal(globalPos)))
            return label;
    return nullptr;
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter) {
        if (auto* label = qobject_cast<QLabel*>(watched); label && m_menus.contains(label))
            showMenu(m_menus.value(label));
    } else if (event->type() == QEvent::MouseMove) {
        // An open drop-down holds the mouse: moving onto another label of
        // the bar switches to that label's drop-down.
        if (auto* menu = qobject_cast<TDropMenu*>(watched)) {
            const QPoint at = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
            QLabel* label = menu->rect().contains(menu->mapFromGlobal(at)) ? nullptr : menuLabelAt(at);
            if (label && m_menus.value(label) != menu) {
                menu->hide();
                showMenu(m_menus.value(label));
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TMainForm::showEvent(QShowEvent* event)
{
    m_frame.focusBody();
    QWidget::showEvent(event);
}

void TMainForm::changeEvent(QEvent* event)
{
    // Back in the window, perhaps from the command line: what another
    // program wrote meanwhile shows now.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_dm.isOpen()) {
        try {
            m_dm.checkOtherWriters();
        } catch (const StoreError&) {
            // Told by the list that failed.
        }
    }
    QWidget::changeEvent(event);
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    m_tray->icon()->hide();
    event->accept();
    emit closed();
}

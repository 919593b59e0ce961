/*
 * Builds a fixed-height strip of icon, title and optional tool buttons for a window, and moves
 * that window when the strip is dragged. The title is copied and trimmed from the window at
 * construction, and again on each WindowTitleChange caught by an event filter installed on the
 * window. A drag first asks the platform to move the window. Only when that is refused does the
 * strip follow the mouse itself, using the offset saved at the press.
 */
#include "TTitleStrip.h"

#include "Look.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>
#include <QWindow>

TTitleStrip::TTitleStrip(QWidget* window, Buttons buttons) : QFrame(window), m_window(window)
{
    setObjectName("TitleStrip");
    setFixedHeight(TitleStripHeight);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(2, 0, 2, 0);
    row->setSpacing(4);

    m_icon = new QLabel(this);
    m_icon->setObjectName("TitleIcon");
    m_icon->setFixedSize(16, 16);
    m_icon->setPixmap(Picture("icon-16.png"));
    row->addWidget(m_icon);

    m_title = new QLabel(this);
    m_title->setObjectName("TitleText");
    row->addWidget(m_title, 1);

    // Buttons whose bits are set are added in a fixed order: tray, minimise, maximise, close.
    if (buttons & TrayButton) {
        m_tray = addButton("TitleTrayButton", tr("Minimize to Tray Icon"));
        connect(m_tray, &QToolButton::clicked, this, &TTitleStrip::trayClicked);
        row->addWidget(m_tray);
    }
    if (buttons & MinimizeButton) {
        m_minimize = addButton("TitleMinimizeButton", tr("Minimize"));
        connect(m_minimize, &QToolButton::clicked, this, &TTitleStrip::minimizeClicked);
        row->addWidget(m_minimize);
    }
    if (buttons & MaximizeButton) {
        m_maximize = addButton("TitleMaximizeButton", tr("Maximize"));
        // One button toggles between maximised and normal, based on the window's state at the
        // click.
        connect(m_maximize, &QToolButton::clicked, this,
                [this] { m_window->isMaximized() ? m_window->showNormal() : m_window->showMaximized(); });
        row->addWidget(m_maximize);
    }
    if (buttons & CloseButton) {
        m_close = addButton("TitleCloseButton", tr("Close"));
        // Close goes through QWidget::close, so the window's closeEvent still runs and can refuse.
        connect(m_close, &QToolButton::clicked, m_window, &QWidget::close);
        row->addWidget(m_close);
    }

    m_title->setText(m_window->windowTitle().trimmed());
    m_window->installEventFilter(this);
}

QToolButton* TTitleStrip::addButton(const QString& objectName, const QString& hint)
{
    auto* b = new QToolButton(this);
    b->setObjectName(objectName);
    b->setToolTip(hint);
    b->setAccessibleName(hint);
    b->setFocusPolicy(Qt::TabFocus); // the keyboard reaches it too
    b->setFixedSize(15, 13);
    return b;
}

QToolButton* TTitleStrip::button(Button which) const
{
    switch (which) {
    case CloseButton: return m_close;
    case MinimizeButton: return m_minimize;
    case TrayButton: return m_tray;
    case MaximizeButton: return m_maximize;
    }
    // This is reached for a value that is not one of the four single flags.
    return nullptr;
}

void TTitleStrip::setHint(Button which, const QString& hint)
{
    if (QToolButton* b = button(which)) {
        b->setToolTip(hint);
        b->setAccessibleName(hint);
    }
}

QString TTitleStrip::shownTitle() const
{
    return m_title->text();
}

bool TTitleStrip::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && event->type() == QEvent::WindowTitleChange)
        m_title->setText(m_window->windowTitle().trimmed());
    return QFrame::eventFilter(watched, event);
}

void TTitleStrip::mousePressEvent(QMouseEvent* event)
{
    // Buttons other than the left one keep the frame's default handling and start no drag.
    if (event->button() != Qt::LeftButton)
        return QFrame::mousePressEvent(event);
    // Hand the drag to the window manager, as a system title bar does; where
    // it cannot take it, move the window ourselves.
    QWindow* handle = m_window->windowHandle();
    // startSystemMove returns false where the platform cannot move the window; the manual drag
    // below then takes over.
    if (handle && handle->startSystemMove())
        return;
    m_dragging = true;
    // The offset is the press point relative to the frame's corner. For example, a press at
    // (500,300) on a window framed at (400,280) gives (100,20), and each move keeps that offset.
    m_grab = event->globalPosition().toPoint() - m_window->frameGeometry().topLeft();
}

void TTitleStrip::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragging)
        m_window->move(event->globalPosition().toPoint() - m_grab);
    QFrame::mouseMoveEvent(event);
}

void TTitleStrip::mouseReleaseEvent(QMouseEvent* event)
{
    // The drag is cleared on any release, so later moves without a press do not drag.
    m_dragging = false;
    QFrame::mouseReleaseEvent(event);
}

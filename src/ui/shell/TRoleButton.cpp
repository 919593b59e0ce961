#include "TRoleButton.h"

#include <QApplication>
#include <QMouseEvent>

TRoleButton::TRoleButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

void TRoleButton::setRole(const QString& caption)
{
    if (caption == text())
        return;
    setText(caption);
    roleChanged();
}

void TRoleButton::roleChanged()
{
    // Event times, not the clock: a double click is told by the times of its
    // presses, and the change came from the press seen last (or from the
    // keyboard or code, long after it, when nothing is held).
    if (m_pressed)
        m_holdUntil = m_lastPress + quint64(QApplication::doubleClickInterval());
}

// The second press of a double click reaches mousePressEvent too (QWidget's
// mouseDoubleClickEvent passes it on).
bool TRoleButton::held(const QMouseEvent* event) const
{
    return m_pressed && event->timestamp() < m_holdUntil;
}

void TRoleButton::mousePressEvent(QMouseEvent* event)
{
    if (held(event)) {
        m_swallowRelease = true;
        event->accept();
        return;
    }
    m_pressed = true;
    m_lastPress = event->timestamp();
    QPushButton::mousePressEvent(event);
}

void TRoleButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_swallowRelease) {
        m_swallowRelease = false;
        event->accept();
        return;
    }
    QPushButton::mouseReleaseEvent(event);
}

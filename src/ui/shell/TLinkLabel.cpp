/*
 * Makes a label act as a link: a left press and release inside it, or Return, Enter or Space,
 * calls click. click emits clicked only while the label is enabled. An accessibility factory,
 * installed once by the first constructor, gives screen readers the label's role, its text as the
 * name and a press action that calls click.
 */
#include "TLinkLabel.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

// What a screen reader sees of a link: its role, its text, and "press".
class LinkAccessible : public QAccessibleWidget
{
public:
    explicit LinkAccessible(TLinkLabel* link) : QAccessibleWidget(link, link->accessibleRole()) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return link()->text().simplified();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
    void doAction(const QString& action) override
    {
        if (action == pressAction())
            link()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    TLinkLabel* link() const { return static_cast<TLinkLabel*>(widget()); }
};

QAccessibleInterface* linkAccessible(const QString& className, QObject* object)
{
    // The class name is checked before the cast; any other object gets nullptr, which leaves it to
    // Qt's other factories.
    if (className == "TLinkLabel")
        if (auto* link = qobject_cast<TLinkLabel*>(object))
            return new LinkAccessible(link);
    return nullptr;
}

} // namespace

TLinkLabel::TLinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    static const bool installed = (QAccessible::installFactory(linkAccessible), true);
    Q_UNUSED(installed);
    setAttribute(Qt::WA_Hover); // the style sheet recolours it under the mouse
    setCursor(Qt::PointingHandCursor);
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::StrongFocus);
}

void TLinkLabel::click()
{
    if (isEnabled())
        emit clicked();
}

void TLinkLabel::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
}

void TLinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // A release counts only after a left press on this label and only inside it, so dragging off
    // before releasing gives no click.
    const bool released = m_pressed && event->button() == Qt::LeftButton
        && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (released)
        click();
}

void TLinkLabel::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space)
        click();
    else
        QLabel::keyPressEvent(event);
}

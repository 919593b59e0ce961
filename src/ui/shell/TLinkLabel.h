#pragma once
#include <QAccessible>
#include <QLabel>

// A link: white text that turns blue and underlined under the mouse; a
// click, or Enter or Space while it has the focus, runs its action. Tab
// reaches it, and a screen reader finds it as a link (or as the role given)
// named by its text.
class TLinkLabel : public QLabel
{
    Q_OBJECT
public:
    explicit TLinkLabel(const QString& text, QWidget* parent = nullptr);

    void click();
    QAccessible::Role accessibleRole() const { return m_role; }
    void setAccessibleRole(QAccessible::Role role) { m_role = role; }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_pressed = false;
    QAccessible::Role m_role = QAccessible::Link;
};

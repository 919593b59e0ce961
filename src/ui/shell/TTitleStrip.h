#pragma once
#include <QFrame>
#include <QPoint>

class QLabel;
class QToolButton;

// The drawn title strip along the top of every window: the program's icon,
// the window's title in white bold type, and small buttons at the right end.
// Dragging it moves the window. The title follows the window's own title;
// leading spaces (kept in stored titles to leave room for the icon) are not drawn.
// The close button closes the window (a window that must do more on closing
// does it in its closeEvent) and the maximise button switches it between
// maximised and normal; the other buttons only signal.
class TTitleStrip : public QFrame
{
    Q_OBJECT
public:
    enum Button { CloseButton = 0x1, MinimizeButton = 0x2, TrayButton = 0x4, MaximizeButton = 0x8 };
    Q_DECLARE_FLAGS(Buttons, Button)

    TTitleStrip(QWidget* window, Buttons buttons);

    // nullptr when the strip was made without that button.
    QToolButton* button(Button which) const;
    // What a button does, as its hint and as the name a screen reader reads.
    void setHint(Button which, const QString& hint);
    QString shownTitle() const;

signals:
    void minimizeClicked();
    void trayClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QToolButton* addButton(const QString& objectName, const QString& hint);

    QWidget* m_window;
    QLabel* m_icon;
    QLabel* m_title;
    QToolButton* m_tray = nullptr;
    QToolButton* m_minimize = nullptr;
    QToolButton* m_maximize = nullptr;
    QToolButton* m_close = nullptr;
    bool m_dragging = false;
    QPoint m_grab;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TTitleStrip::Buttons)

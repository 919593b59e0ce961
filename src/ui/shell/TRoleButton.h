#pragma once
#include <QPushButton>

// A push button whose role changes while the window is open ("&Cancel"
// becomes "&Delete", "&Next" moves to another step). A user who double-clicks
// it means one click: after its role changes, the button ignores the presses
// that follow the one that changed it within the double-click interval, so
// the second click of a double click never lands on the new role. Clicks
// made by code (click()) and the keyboard are not held.
//
//     m_deleteCancel = new TRoleButton("&Delete", body);
//     ...
//     m_deleteCancel->setRole(changed ? "&Cancel" : "&Delete");
class TRoleButton : public QPushButton
{
    Q_OBJECT
public:
    explicit TRoleButton(const QString& caption, QWidget* parent = nullptr);

    // Gives the button a new caption; a caption that differs is a new role.
    void setRole(const QString& caption);
    // The role changed although the caption stays (a wizard's next step).
    void roleChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool held(const QMouseEvent* event) const;

    bool m_pressed = false; // a press has been seen, at m_lastPress
    quint64 m_lastPress = 0;
    quint64 m_holdUntil = 0;
    bool m_swallowRelease = false;
};

#pragma once
#include "Navigation.h"

#include <QFrame>
#include <map>

class QLabel;
class QPushButton;

// The page "problem", shown in place of the home page while the books cannot
// be used: the store could not be opened, or it was found damaged. It says
// why (the store's own message, naming the file) and offers only what can
// help: Backup/Restore, Help, About and Exit.
class TStoreProblemPage : public QFrame
{
    Q_OBJECT
public:
    explicit TStoreProblemPage(QWidget* parent = nullptr);

    void setMessage(const QString& message);
    QString message() const;
    QPushButton* button(Action action) const;

signals:
    void actionRequested(Action action);

private:
    QLabel* m_message;
    std::map<Action, QPushButton*> m_buttons;
};

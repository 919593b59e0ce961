/*
 * Gives a menu an object name and names each entry it adds, so entry() can find an entry among the
 * menu's direct children by that name.
 */
#include "TDropMenu.h"

TDropMenu::TDropMenu(const QString& objectName, QWidget* parent) : QMenu(parent)
{
    setObjectName(objectName);
}

QAction* TDropMenu::addEntry(const QString& text, const QString& objectName)
{
    QAction* action = addAction(text);
    action->setObjectName(objectName);
    return action;
}

QAction* TDropMenu::entry(const QString& objectName) const
{
    return findChild<QAction*>(objectName, Qt::FindDirectChildrenOnly);
}

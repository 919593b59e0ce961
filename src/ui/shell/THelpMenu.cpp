/*
 * Fills the Help drop-down with Content and Index, a separator, then About.
 */
#include "THelpMenu.h"

THelpMenu::THelpMenu(QWidget* parent) : TDropMenu("HelpMenu", parent)
{
    addEntry(tr("Content"), "Content1");
    addEntry(tr("Index"), "Index1");
    addSeparator();
    addEntry(tr("About"), "About1");
}

#include "THelpMenu.h"

THelpMenu::THelpMenu(QWidget* parent) : TDropMenu("HelpMenu", parent)
{
    addEntry("Content", "Content1");
    addEntry("Index", "Index1");
    addSeparator();
    addEntry("About", "About1");
}

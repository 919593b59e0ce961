#include "TFileMenu.h"

TFileMenu::TFileMenu(QWidget* parent) : TDropMenu("FileMenu", parent)
{
    addEntry("Backup/Restore", "BackupRestore1");
    addEntry("Reports", "Reports1");
    addSeparator();
    addEntry("Log File", "LogFile1");
    addEntry("Bill Archives", "BillArchives1");
    addSeparator();
    addEntry("Settings", "Settings1");
    addSeparator();
    addEntry("Exit", "Exit1");
}

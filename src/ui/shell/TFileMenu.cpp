/*
 * Fills the File drop-down with six named entries, split by three separators into four groups.
 */
#include "TFileMenu.h"

TFileMenu::TFileMenu(QWidget* parent) : TDropMenu("FileMenu", parent)
{
    addEntry(tr("Backup/Restore"), "BackupRestore1");
    addEntry(tr("Reports"), "Reports1");
    addSeparator();
    addEntry(tr("Log File"), "LogFile1");
    addEntry(tr("Bill Archives"), "BillArchives1");
    addSeparator();
    addEntry(tr("Settings"), "Settings1");
    addSeparator();
    addEntry(tr("Exit"), "Exit1");
}

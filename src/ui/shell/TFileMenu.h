#pragma once
#include "TDropMenu.h"

// The File drop-down: Backup/Restore, Reports | Log File, Bill Archives |
// Settings | Exit. The main window connects each entry to what it opens.
class TFileMenu : public TDropMenu
{
    Q_OBJECT
public:
    explicit TFileMenu(QWidget* parent = nullptr);
};

#pragma once
#include "TDropMenu.h"

// The Help drop-down: Content, Index | About.
class THelpMenu : public TDropMenu
{
    Q_OBJECT
public:
    explicit THelpMenu(QWidget* parent = nullptr);
};

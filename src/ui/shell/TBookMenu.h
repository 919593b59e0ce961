#pragma once
#include "TDropMenu.h"

// The Book Keeping drop-down: Bill Issuer, Pay Bill, Expenses, Security
// Deposits, Properties (pages of the main window).
class TBookMenu : public TDropMenu
{
    Q_OBJECT
public:
    explicit TBookMenu(QWidget* parent = nullptr);
};

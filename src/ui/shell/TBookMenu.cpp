#include "TBookMenu.h"

TBookMenu::TBookMenu(QWidget* parent) : TDropMenu("BookMenu", parent)
{
    addEntry("Bill Issuer", "BillIssuer1");
    addEntry("Pay Bill", "PayBill1");
    addEntry("Expenses", "Expenses1");
    addEntry("Security Deposits", "SecurityDeposits1");
    addEntry("Properties", "Properties1");
}

#include "TBookMenu.h"

TBookMenu::TBookMenu(QWidget* parent) : TDropMenu("BookMenu", parent)
{
    addEntry("Bill Issuer", "BillIssuer1");
    addEntry("Pay Bill", "PayBill1");
    addEntry("Expenses", "Expenses1");
    addEntry("Properties", "Properties1");
    addEntry("Bank Statement", "BankStatement1");
}

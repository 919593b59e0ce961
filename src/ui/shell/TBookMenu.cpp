/*
 * Fills the Book Keeping drop-down with six entries, each named so that entry() can find it.
 */
#include "TBookMenu.h"

TBookMenu::TBookMenu(QWidget* parent) : TDropMenu("BookMenu", parent)
{
    addEntry(tr("Bill Issuer"), "BillIssuer1");
    addEntry(tr("Pay Bill"), "PayBill1");
    addEntry(tr("Expenses"), "Expenses1");
    addEntry(tr("Security Deposits"), "SecurityDeposits1");
    addEntry(tr("Properties"), "Properties1");
    addEntry(tr("Bank Statement"), "BankStatement1");
}

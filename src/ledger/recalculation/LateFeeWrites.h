#pragma once
#include <QString>

class Store;

// Each pass recomputes, from the due date and today, the late fee of every
// overdue open item whose bill has a rate other than 0 and whose amount is
// not yet paid, and closes the open items on which nothing is left to pay;
// the stored balances move by the fees' changes (as they do by posted items):
//   days = today − DateDue (≥ 1); n = days when OnceLF is "No", otherwise days div 30 + 1;
//   fee = n × rate, or with UsePct "Yes" n × Amount × rate / 100 rounded to
//   the cent (half away from zero);
// less what was waived of the item's fee, and never below what is paid of it.
// An item whose amount is paid keeps the fee it has until it is paid or waived.
// Items are matched with their own tenant's private bill (tenant and BillID)
// or with the general type of their BillID; where both have a rate, the
// private bill's terms hold, in every pass.
void RecalculateGeneralLateFees(Store& store);
void RecalculatePrivateLateFees(Store& store);
// The passes over the items a change can reach: the private pass over one
// tenant's items (a change of that tenant's private bills), the general pass
// over one bill type's (a bill of that type entered, the type's rate changed).
void RecalculatePrivateLateFees(Store& store, const QString& tenantId);
void RecalculateGeneralLateFees(Store& store, const QString& billId);
// Both passes at once (start-up).
void RecalculateAllLateFees(Store& store);
// Both passes, then the balances of every tenant (the tray's "Re-Calculate").
void RecalculateLateFees(Store& store);

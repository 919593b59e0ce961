#pragma once
#include "ledger/tenants/RentChanges.h"

// Changes the bill's amount from the month of `from` on: its amount before
// is kept as the first of its history, a change of the same month is
// replaced, and the bill's amount becomes the one in force this month. An
// amount that is not above zero, or an unknown bill, is refused.
void ChangeRentFrom(Store& store, const QString& tenantId, const QString& billId, Money amount, const QDate& from);

#pragma once
#include "ledger/payments/PaymentDivision.h"

#include <functional>

// Writes a reviewed division and stores the payment, as one unit of work of
// the tenant (it waits for another unit of the same tenant, never for one of
// another tenant):
// the payentry row (without discount), the deposit movement ("Payment on " +
// today), each item updated by its xNo, the waivers of the ticked rows (the
// item's unpaid fee is lowered to what is paid of it and a waiver row names
// item, payment, amount and day), the tenant's LatestPayment (today), then
// the tenant's balance recalculated. An item closes when its amount and its
// late fee are both paid. Before writing anything it refuses a division of
// another tenant or amount, one whose items have changed since it was made,
// and one that breaks the invariants above. Returns the payment's xNo.
qint64 PostPaymentDivision(Store& store, const PayEntryRow& payment, const PaymentDivision& division);

// Divides the payment over the tenant's open items as they are now, hands
// the division to `review` (which may tick "Remove Late Fee" through
// RemoveLateFee, or refuse), and posts it as PostPaymentDivision does, all
// in one unit of work of the tenant that reads the items once. `review` runs
// inside the unit: it asks nobody anything.
PostedPayment DivideAndPostPayment(Store& store, const PayEntryRow& payment,
                                   const std::function<void(PaymentDivision&)>& review);

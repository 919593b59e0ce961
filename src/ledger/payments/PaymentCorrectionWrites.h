#pragma once
#include "ledger/payments/PaymentCorrections.h"

// A raised payment: the tenant's stored balance rises by `increase` (0 or
// more), which is divided over the open items oldest first like a new payment
// (no review, items the money does not reach are not touched, an item closes
// only when its amount and its late fee are both paid); the rest goes to the
// deposit ("Payment on <date> was added ").
void IncreasePayment(Store& store, const QString& tenantId, const QDate& paymentDate, Money increase);

// A lowered payment: `decrease` (above 0) is taken back and the tenant's
// stored balance drops by what was taken back. It comes back from, in order:
//   1. the deposit ("Payment on <date> was reduced (Adjustment) "),
//   2. the amounts paid on closed items, newest first; each item visited is
//      reopened,
//   3. what the deposit and the closed items cannot give: the amounts paid on
//      partly paid open items, newest first,
//   4. what is still missing: late fees paid, newest first, so that the
//      payment and the items keep agreeing.
// Each item gives min(paid, rest). Only money that is in none of these places
// (it left the ledger earlier) is not taken back.
void DecreasePayment(Store& store, const QString& tenantId, const QDate& paymentDate, Money decrease);

// Stores a corrected payment (amount, discount, check number, method, note of
// the row with `changed.xNo`; its date and tenant stay). The change of its
// value, Amount + Discount, is carried into the ledger by IncreasePayment or
// DecreasePayment, after the waivers are taken back when asked. One unit of
// work.
void UpdatePayment(Store& store, const PayEntryRow& changed, Waived waived = Waived::Keep);

// Deletes a payment and takes its value, Amount + Discount, back out of the
// tenant's ledger as DecreasePayment does ("Payment on <date> was deleted "),
// after the waivers are taken back when asked. LatestPayment moves back to
// the day the tenant's latest remaining payment was entered. One unit of work.
void RemovePayment(Store& store, qint64 xNo, Waived waived = Waived::Keep);

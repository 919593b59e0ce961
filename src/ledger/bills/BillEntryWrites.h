#pragma once
#include "ledger/bills/BillEntries.h"

// Charges each tenant assigned to the type its item — for a shared type its
// share of the amount in DivBy shares (Money::split: the cents left over go
// one each to the first sharers in tenant-ID order, so the shares add up to
// the bill), the whole amount otherwise — adjusts its stored balance by the
// charge and pays the item from its deposit as far as it reaches. Each item
// carries `entryNo`, the billentry it is divided from, and is posted on the
// day the bill was `entered` (its late fee counts from then when that came
// after the due date). Writes no billentry
// row. A shared type with DivBy 0 is refused. A shared type divided by days
// occupied (ByDays) weighs each sharer's share by the days of the period
// (PeriodOf) it lived there, with the same rule for the cents left over; a
// sharer with no such days is not charged, and a period nobody lived in is
// refused.
void DivideGeneralBill(Store& store, const QString& code, Money amount, const QDate& dueDate, qint64 entryNo,
                       const QDate& entered, const QDate& from = {}, const QDate& to = {});

// A new billentry row and its division, as one unit of work, without the
// wizard's checks (entering and revising a bill both end here), with its
// period (PeriodOf; one that ends before it begins is refused). Returns its xNo.
qint64 RecordGeneralBill(Store& store, const QString& code, Money amount, const QDate& dueDate, const QDate& entryDate,
                         const QString& status, const QDate& from = {}, const QDate& to = {});

// The wizard's entry of one bill: its checks in order (code, type exists,
// second entry in the month unless `again`, amount, divisor), the division and the entry
// row (entered today), as one unit of work. Returns the new entry's xNo.
qint64 EnterGeneralBill(Store& store, const BillEntryInput& entry);

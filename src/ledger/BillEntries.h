#pragma once
#include "Money.h"

#include <QDate>
#include <QString>

class Store;

// A general bill as entered: the values of a new `billentry` row.
struct BillEntryInput
{
    QString BillID;
    Money Amount;
    QDate xDueDate;
    QString xStatus; // "UNPAID", "PAID", "PARTIAL" or empty
};

// The bill entry wizard's first check: a blank code.
void CheckBillEntryCode(const QString& code);

// A status chosen for an entered bill: "UNPAID", "PAID" or "PARTIAL".
void CheckBillStatus(const QString& status);

// Refuses a second entry of the type whose entry date lies in the month of
// the new due date.
void RefuseSecondEntry(Store& store, const QString& code, const QDate& dueDate);

// Charges each tenant assigned to the type its item — for a shared type its
// share of the amount in DivBy shares (Money::split: the cents left over go
// one each to the first sharers in tenant-ID order, so the shares add up to
// the bill), the whole amount otherwise — adjusts its stored balance by the
// charge and pays the item from its deposit as far as it reaches. Each item
// carries `entryNo`, the billentry it is divided from. Writes no billentry
// row. A shared type with DivBy 0 is refused.
void DivideGeneralBill(Store& store, const QString& code, Money amount, const QDate& dueDate, qint64 entryNo);

// A new billentry row and its division, as one unit of work, without the
// wizard's checks (entering and revising a bill both end here). Returns its xNo.
qint64 RecordGeneralBill(Store& store, const QString& code, Money amount, const QDate& dueDate, const QDate& entryDate,
                         const QString& status);

// The wizard's entry of one bill: its checks in order (code, type exists,
// second entry in the month, amount, divisor), the division and the entry
// row (entered today), as one unit of work. Returns the new entry's xNo.
qint64 EnterGeneralBill(Store& store, const BillEntryInput& entry);

#pragma once
#include "ledger/common/Money.h"

#include <QDate>
#include <QString>

class Store;

// A general bill as entered: the values of a new `billentry` row.
struct BillEntryInput
{
    QString BillID;
    Money Amount;
    QDate xDueDate;
    QString xStatus;    // "UNPAID", "PAID", "PARTIAL" or empty
    bool again = false; // the user agreed to a second entry of the type in the month
    // The days the bill covers; each left invalid is that end of the due
    // date's month.
    QDate xFrom;
    QDate xTo;
};

// The days a general bill covers: those given, else the due date's month.
struct BillPeriod
{
    QDate from, to;
};
BillPeriod PeriodOf(const QDate& dueDate, const QDate& from, const QDate& to);

// The bill entry wizard's first check: a blank code.
void CheckBillEntryCode(const QString& code);

// A status chosen for an entered bill: "UNPAID", "PAID" or "PARTIAL".
void CheckBillStatus(const QString& status);

// Whether the type has an entry whose entry date lies in the month of the
// new due date: a second one is entered only when the user agrees.
bool HasEntryInMonth(Store& store, const QString& code, const QDate& dueDate);

namespace BillEntryText {
// Why a second entry of a type in a month is likely a mistake: the command
// line's refusal and the windows' question.
QString secondEntryRefusal();
QString secondEntryQuestion();
} // namespace BillEntryText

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

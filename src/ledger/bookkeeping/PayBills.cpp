/*
 * Stores the landlord's payments of entered bills (PayBill rows) and keeps each entered bill's
 * billentry.xStatus in step with them. SavePayBill and RemovePayBill work inside a UnitOfWork.
 * They look up the stored row, run the entered one through checked, write, and then recompute each
 * affected entered bill's status through setEntryStatus and EntryStatusFromPayments. MovePayBills
 * only repoints the links and recomputes no status. OfferedBillEntries, TakeBillEntry and
 * SettledDateFor supply values for editing a payment.
 */
#include "PayBills.h"
#include "PayBillWrites.h"

#include "ledger/common/Refusal.h"
#include "store/Clock.h"
#include "store/Statement.h"
#include "store/UnitOfWork.h"
#include "store/Words.h"

#include <cmath>
#include <set>

namespace {

// rowFrom reads these by index, so this order must match it.
const char* const columns = "xNo, xDate, DateBill, Amount, xStatus, SettledDate, PayType, BillID, EntryNo";

PayBillRow rowFrom(const Statement& q)
{
    PayBillRow row;
    row.xNo = q.integer(0);
    row.xDate = q.date(1);
    row.DateBill = q.date(2);
    row.Amount = q.money(3);
    row.xStatus = q.text(4);
    row.SettledDate = q.date(5);
    row.PayType = q.text(6);
    row.BillID = q.text(7);
    // A NULL link leaves EntryNo empty: an older row that names only a bill type.
    if (!q.value(8).isNull())
        row.EntryNo = q.integer(8);
    return row;
}

// A typed value in any letter case, as the list spells it; empty when it is none of them.
QString known(const QStringList& list, const QString& typed)
{
    // Returns the list's own spelling, so a typed "paid " is stored as "PAID"; unknown or blank
    // input gives empty, which the caller refuses.
    for (const QString& k : list)
        if (k.compare(typed.trimmed(), Qt::CaseInsensitive) == 0)
            return k;
    return {};
}

// The row as it is stored: status and pay type spelt as their lists spell them.
PayBillRow checked(Store& store, const PayBillRow& entered, const std::optional<PayBillRow>& stored)
{
    PayBillRow row = entered;
    if (!row.xDate.isValid())
        throw Refusal(Words::tr("Date is not a valid date"), "xDate");
    // A row without EntryNo passes only when it is a stored unlinked row whose BillID is
    // unchanged, so every new payment needs an entered bill.
    if (!row.EntryNo && !(stored && !stored->EntryNo && row.BillID == stored->BillID))
        throw Refusal(Words::tr("Bill ID can not be blank"), "BillID");
    if (row.EntryNo) {
        const std::optional<BillEntryRow> entry = FindBillEntry(store, *row.EntryNo);
        // sameBill is true when the payment keeps the bill it already paid.
        const bool sameBill = stored && stored->EntryNo == row.EntryNo;
        // The payment of a bill removed since stays correctable, as it was.
        if (!entry && !sameBill)
            throw Refusal(RefusalText::unknownBillEntry(*row.EntryNo), "BillID");
        // A new payment, or one moved to another bill, is for a bill still to be paid.
        if (entry && !sameBill && entry->xStatus == "PAID")
            throw Refusal(Words::tr("Bill entry %1 is already paid").arg(*row.EntryNo), "BillID");
        // BillID is taken from the entered bill, replacing what was typed; a payment of a removed
        // bill keeps its own BillID.
        if (entry)
            row.BillID = entry->BillID;
    }
    // Zero and negative amounts are refused.
    if (!row.Amount.isPositive())
        throw Refusal(Words::tr("Amount must be higher than zero"), "Amount");
    RequireMoneyLimit(row.Amount, Words::tr("Amount"));
    // Status and pay type are matched from the entered text.
    row.xStatus = known(PayBillStatuses(), entered.xStatus);
    if (row.xStatus.isEmpty())
        throw Refusal(Words::tr("Status must be UNPAID, PAID or PARTIAL"), "xStatus");
    row.PayType = known(PayTypes(), entered.PayType);
    if (row.PayType.isEmpty())
        throw Refusal(Words::tr("Pay Method must be Cash, Credit Card or Check"), "PayType");
    return row;
}

void setEntryStatus(Store& store, qint64 entryNo)
{
    // Runs after the PayBill write, so the status it computes already counts that change.
    Statement(store, "UPDATE billentry SET xStatus = :s WHERE xNo = :xno", Writes{"billentry"})
        .bind(":s", EntryStatusFromPayments(store, entryNo))
        .bind(":xno", entryNo)
        .exec();
}

} // namespace

const QStringList& PayBillStatuses()
{
    static const QStringList list = {"UNPAID", "PAID", "PARTIAL"};
    return list;
}

const QStringList& PayTypes()
{
    static const QStringList list = {"Cash", "Credit Card", "Check"};
    return list;
}

std::optional<PayBillRow> FindPayBill(Store& store, qint64 xNo)
{
    Statement q(store, QString("SELECT %1 FROM PayBill WHERE xNo = :x").arg(columns));
    q.bind(":x", xNo).exec();
    if (!q.next())
        return std::nullopt;
    return rowFrom(q);
}

std::vector<PayBillRow> PayBills(Store& store)
{
    Statement q(store, QString("SELECT %1 FROM PayBill ORDER BY xNo").arg(columns));
    q.exec();
    std::vector<PayBillRow> rows;
    while (q.next())
        rows.push_back(rowFrom(q));
    return rows;
}

std::vector<BillEntryRow> OfferedBillEntries(Store& store, std::optional<qint64> alsoEntry)
{
    Statement q(store,
                QString("SELECT %1 FROM billentry"
                        " WHERE xStatus IN ('UNPAID', 'PARTIAL') OR xStatus IS NULL OR xStatus = ''"
                        " OR xNo = :also ORDER BY xDate DESC, xNo DESC")
                    .arg(BillEntryColumns));
    // With no bill given, :also is bound to -1.
    q.bind(":also", alsoEntry.value_or(-1)).exec();
    std::vector<BillEntryRow> rows;
    while (q.next())
        rows.push_back(BillEntryRowFrom(q));
    return rows;
}

void TakeBillEntry(PayBillRow& row, const BillEntryRow& entry)
{
    // Sets the link, BillID, bill date, status and amount from the bill; xDate, SettledDate and
    // PayType are left as they were.
    row.EntryNo = entry.xNo;
    row.BillID = entry.BillID;
    row.DateBill = entry.xDate;
    row.xStatus = entry.xStatus;
    row.Amount = entry.Amount;
}

QDate SettledDateFor(const QString& status)
{
    // Trimmed and case-insensitive, so "paid" also gives today by Clock.
    return status.trimmed().compare("PAID", Qt::CaseInsensitive) == 0 ? Clock::today() : QDate();
}

qint64 SavePayBill(Store& store, const PayBillRow& entered)
{
    UnitOfWork unit(store);
    std::optional<PayBillRow> stored;
    if (entered.xNo != 0) {
        stored = FindPayBill(store, entered.xNo);
        if (!stored)
            throw Refusal(Words::tr("Bill payment %1 does not exist").arg(entered.xNo));
    }
    const PayBillRow row = checked(store, entered, stored);
    // The check runs after normalising, so retyping "PAID" as "paid" counts as unchanged: nothing
    // is written and no status is recomputed.
    if (stored && row == *stored) {
        unit.commit();
        return row.xNo;
    }

    Statement write(store,
                    stored ? QString("UPDATE PayBill SET xDate = :d, DateBill = :db, Amount = :a, xStatus = :s,"
                                     " SettledDate = :sd, PayType = :t, BillID = :b, EntryNo = :e"
                                     " WHERE xNo = :x")
                           : QString("INSERT INTO PayBill(xDate, DateBill, Amount, xStatus, SettledDate, PayType,"
                                     " BillID, EntryNo) VALUES(:d, :db, :a, :s, :sd, :t, :b, :e)"),
                    Writes{"PayBill"});
    write.bind(":d", row.xDate)
        .bind(":db", row.DateBill)
        .bind(":a", row.Amount)
        .bind(":s", row.xStatus)
        .bind(":sd", row.SettledDate)
        .bind(":t", row.PayType)
        .bind(":b", row.BillID)
        .bind(":e", row.EntryNo ? QVariant(*row.EntryNo) : QVariant(QMetaType(QMetaType::LongLong)));
    if (stored)
        write.bind(":x", row.xNo);
    write.exec();
    const qint64 xNo = stored ? row.xNo : write.lastInsertId();

    // The bills whose payments changed: the one paid now and the one paid before.
    std::set<qint64> entries;
    if (row.EntryNo)
        entries.insert(*row.EntryNo);
    if (stored && stored->EntryNo)
        entries.insert(*stored->EntryNo);
    for (qint64 entry : entries)
        setEntryStatus(store, entry);
    unit.commit();
    return xNo;
}

void RemovePayBill(Store& store, qint64 xNo)
{
    UnitOfWork unit(store);
    const std::optional<PayBillRow> stored = FindPayBill(store, xNo);
    if (!stored)
        throw Refusal(Words::tr("Bill payment %1 does not exist").arg(xNo));
    // The delete comes first, so the recomputed status no longer counts this payment.
    Statement(store, "DELETE FROM PayBill WHERE xNo = :x", Writes{"PayBill"}).bind(":x", xNo).exec();
    if (stored->EntryNo)
        setEntryStatus(store, *stored->EntryNo);
    unit.commit();
}

QString EntryStatusFromPayments(Store& store, qint64 entryNo)
{
    Statement q(store, "SELECT DISTINCT xStatus FROM PayBill WHERE EntryNo = :e");
    q.bind(":e", entryNo).exec();
    QString status = "UNPAID";
    while (q.next()) {
        // PAID wins at once. Payments PARTIAL and PAID give PAID; only PARTIAL gives PARTIAL;
        // none, or only UNPAID, gives UNPAID. The comparison is exact, which fits since checked
        // stores the list's spelling.
        if (q.text(0) == "PAID")
            return "PAID";
        if (q.text(0) == "PARTIAL")
            status = "PARTIAL";
    }
    return status;
}

void MovePayBills(Store& store, qint64 fromEntry, qint64 toEntry)
{
    // Repoints every payment of fromEntry and recomputes no status; it opens no UnitOfWork of its
    // own.
    Statement(store, "UPDATE PayBill SET EntryNo = :to WHERE EntryNo = :from", Writes{"PayBill"})
        .bind(":to", toEntry)
        .bind(":from", fromEntry)
        .exec();
}

#include "BillEntryEditing.h"
#include "BillEntryEditingWrites.h"

#include "ledger/bills/BillEntryWrites.h"
#include "ledger/bookkeeping/PayBillWrites.h"
#include "ledger/common/Refusal.h"
#include "ledger/deposit/BalanceWrites.h"
#include "ledger/deposit/Deposit.h"
#include "ledger/deposit/DepositWrites.h"
#include "ledger/settings/ProtectionWrites.h"
#include "store/Statement.h"
#include "store/UnitOfWork.h"
#include "store/Words.h"

#include <vector>

const char* const BillEntryColumns = "xNo, BillID, Amount, xDueDate, xDate, XMonth, XYear, xStatus";

BillEntryRow BillEntryRowFrom(const Statement& q)
{
    return {q.integer(0), q.text(1), q.money(2), q.date(3), q.date(4), int(q.integer(5)), int(q.integer(6)), q.text(7)};
}

std::optional<BillEntryRow> FindBillEntry(Store& store, qint64 xNo)
{
    Statement q(store, QString("SELECT %1 FROM billentry WHERE xNo = :xno").arg(BillEntryColumns));
    q.bind(":xno", xNo).exec();
    if (!q.next())
        return std::nullopt;
    return BillEntryRowFrom(q);
}

std::vector<BillEntryRow> BillEntriesEnteredIn(Store& store, const QDate& from, const QDate& to)
{
    Statement q(
        store,
        QString("SELECT %1 FROM billentry WHERE xDate >= :d1 AND xDate <= :d2 ORDER BY xNo").arg(BillEntryColumns));
    q.bind(":d1", from).bind(":d2", to).exec();
    std::vector<BillEntryRow> rows;
    while (q.next())
        rows.push_back(BillEntryRowFrom(q));
    return rows;
}

void RemoveBillEntry(Store& store, qint64 entryNo)
{
    UnitOfWork unit(store);
    const std::optional<BillEntryRow> entry = FindBillEntry(store, entryNo);
    if (!entry)
        throw Refusal(RefusalText::unknownBillEntry(entryNo));

    // An entry's items carry its number. Items stored before they did have no
    // number: those of an entry without numbered items are found by the old
    // rule, bill type and due date, and since nothing tells them apart, every
    // such entry of that type and due date goes with them.
    const QString sameBill = "BillID = :id AND DateDue = :dd";
    const bool linked = Statement(store, "SELECT 1 FROM baldetail WHERE " + sameBill + " AND EntryNo = :x LIMIT 1")
                            .bind(":id", entry->BillID)
                            .bind(":dd", entry->xDueDate)
                            .bind(":x", entryNo)
                            .scalar()
                            .isValid();
    const QString items = sameBill + (linked ? " AND EntryNo = :x" : " AND EntryNo IS NULL");

    // What was paid on an item, amount and late fee, goes back to the
    // tenant's deposit, whatever the tenant owes elsewhere: the payment that
    // paid it stays recorded.
    struct Refund
    {
        QString tenant;
        Money paid;
    };
    std::vector<Refund> refunds;
    QStringList tenants;
    Statement read(store, "SELECT TenantID, AmtPaid, LFPaid FROM baldetail WHERE " + items + " ORDER BY xNo");
    read.bind(":id", entry->BillID).bind(":dd", entry->xDueDate);
    if (linked)
        read.bind(":x", entryNo);
    read.exec();
    while (read.next()) {
        tenants << read.text(0);
        const Money paid = read.money(1) + read.money(2);
        if (paid.isPositive())
            refunds.push_back({read.text(0), paid});
    }

    DepositWriter deposits(store);
    for (const Refund& r : refunds)
        deposits.append(r.tenant, DepositText::billRemoved(entry->BillID), ZeroMoney, r.paid);
    Statement erase(store, "DELETE FROM baldetail WHERE " + items, Writes{"baldetail"});
    erase.bind(":id", entry->BillID).bind(":dd", entry->xDueDate);
    if (linked)
        erase.bind(":x", entryNo);
    erase.exec();
    if (linked)
        Statement(store, "DELETE FROM billentry WHERE xNo = :x", Writes{"billentry"}).bind(":x", entryNo).exec();
    else
        Statement(store,
                  "DELETE FROM billentry WHERE BillID = :id AND xDueDate = :dd AND NOT EXISTS"
                  " (SELECT 1 FROM baldetail d WHERE d.BillID = billentry.BillID"
                  "  AND d.DateDue = billentry.xDueDate AND d.EntryNo = billentry.xNo)",
                  Writes{"billentry"})
            .bind(":id", entry->BillID)
            .bind(":dd", entry->xDueDate)
            .exec();
    // Only the balances of the tenants who had items of this entry change.
    tenants.removeDuplicates();
    RecalculateBalances(store, tenants);
    LogServerAction(store, LogStatus::BillRemoved);
    unit.commit();
}

qint64 ReviseBillEntry(Store& store, const BillEntryRow& stored, Money amount, const QDate& dueDate,
                       const QDate& entryDate)
{
    // Without these checks a revision could charge negative shares and fill
    // deposits from nothing.
    if (!amount.isPositive())
        throw Refusal(Words::tr("Bill Amount must be higher than zero"));
    RequireMoneyLimit(amount, Words::tr("Bill Amount"));
    if (!dueDate.isValid())
        throw Refusal(Words::tr("Due Date is not a valid date"));
    if (!entryDate.isValid())
        throw Refusal(Words::tr("Date is not a valid date"));

    UnitOfWork unit(store);
    // The period entered with the bill stays; one that was its due date's
    // month (or none, from before periods) follows the due date.
    Statement periodOf(store, "SELECT xFrom, xTo FROM billentry WHERE xNo = :xno");
    periodOf.bind(":xno", stored.xNo).exec();
    QDate from, to;
    if (periodOf.next()) {
        const BillPeriod month = PeriodOf(stored.xDueDate, {}, {});
        const QDate f = periodOf.date(0), t = periodOf.date(1);
        if (f.isValid() && (f != month.from || t != month.to)) {
            from = f;
            to = t;
        }
    }
    // The late fees waived on the old items stay waived on the new item of
    // the same tenant, so the next pass does not charge them again.
    struct Waived
    {
        qint64 xNo;
        QString tenant;
    };
    std::vector<Waived> waived;
    Statement waivers(store,
                      "SELECT w.xNo, w.TenantID FROM waiver w JOIN baldetail d ON d.xNo = w.ItemNo"
                      " WHERE d.BillID = :id AND d.DateDue = :dd AND (d.EntryNo = :x OR (d.EntryNo IS NULL"
                      " AND NOT EXISTS (SELECT 1 FROM baldetail e WHERE e.EntryNo = :x)))");
    waivers.bind(":id", stored.BillID).bind(":dd", stored.xDueDate).bind(":x", stored.xNo).exec();
    while (waivers.next())
        waived.push_back({waivers.integer(0), waivers.text(1)});
    // Removal first, so the refunds reach the deposits that then pay the new items.
    RemoveBillEntry(store, stored.xNo);
    const qint64 xNo = RecordGeneralBill(store, stored.BillID, amount, dueDate, entryDate, stored.xStatus, from, to);
    Statement move(
        store,
        "UPDATE waiver SET ItemNo = (SELECT d.xNo FROM baldetail d WHERE d.EntryNo = :x AND d.TenantID = :t),"
        " DateDue = :dd WHERE xNo = :w AND EXISTS"
        " (SELECT 1 FROM baldetail d WHERE d.EntryNo = :x AND d.TenantID = :t)",
        Writes{"waiver"});
    for (const Waived& w : waived)
        move.bind(":x", xNo).bind(":t", w.tenant).bind(":dd", dueDate).bind(":w", w.xNo).exec();
    // The landlord's payments of the bill are payments of its revision.
    MovePayBills(store, stored.xNo, xNo);
    unit.commit();
    return xNo;
}

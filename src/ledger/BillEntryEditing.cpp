/*
 * Looks up, removes and revises entered bills and their baldetail items. Removal reads the items
 * and stored balances first, writes the refunds to deposits, deletes the items and entries, and
 * then recalculates only the affected tenants' balances. Revision checks the new values, then runs
 * RemoveBillEntry, DivideGeneralBill and an insert of a fresh billentry row inside one unit of
 * work, so the revised bill gets a new xNo.
 */
#include "BillEntryEditing.h"

#include "Balances.h"
#include "BillEntries.h"
#include "Deposit.h"
#include "DepositWriter.h"
#include "Refusal.h"
#include "store/Statement.h"
#include "store/UnitOfWork.h"

#include <cmath>
#include <vector>

std::optional<BillEntryRow> FindBillEntry(Store& store, qint64 xNo)
{
    // Columns are read back by position, in the order this SELECT lists them; no row with this xNo
    // gives std::nullopt.
    Statement q(store,
                "SELECT xNo, BillID, Amount, xDueDate, xDate, XMonth, XYear, xStatus FROM billentry"
                " WHERE xNo = :xno");
    q.bind(":xno", xNo).exec();
    if (!q.next())
        return std::nullopt;
    return BillEntryRow{q.integer(0), q.text(1),         q.number(2),       q.date(3),
                        q.date(4),    int(q.integer(5)), int(q.integer(6)), q.text(7)};
}

void RemoveBillEntry(Store& store, const QString& billId, const QDate& dueDate)
{
    // All reads and writes below commit together at the end.
    UnitOfWork unit(store);
    struct Refund
    {
        QString tenant;
        double paid;
    };
    // The refunds are decided on the items and stored balances as they are
    // before anything is written; a tenant without a balance row counts as 0.
    std::vector<Refund> refunds;
    QStringList tenants;
    Statement items(store,
                    "SELECT d.TenantID, d.AmtPaid, d.LFPaid, b.Balance FROM baldetail d"
                    " LEFT JOIN balance b ON b.TenantID = d.TenantID"
                    " WHERE d.BillID = :id AND d.DateDue = :dd ORDER BY d.xNo");
    items.bind(":id", billId).bind(":dd", dueDate).exec();
    while (items.next()) {
        // Every item's tenant is collected, also those who get no refund, because their balances
        // still lose the removed charges.
        tenants << items.text(0);
        // Amount and late fee paid are refunded together. For example, AmtPaid 40 and LFPaid 5
        // give 45 when the balance is 0 or more; a balance of -10 gives nothing.
        const double paid = items.number(1) + items.number(2);
        const double balance = items.number(3);
        if (paid > 0 && balance >= 0)
            refunds.push_back({items.text(0), paid});
    }

    // One writer serves all refunds. Each refund is a debit, so it adds to the tenant's running
    // deposit balance.
    DepositWriter deposits(store);
    for (const Refund& r : refunds)
        deposits.append(r.tenant, DepositText::billRemoved(billId), 0, r.paid);
    Statement(store, "DELETE FROM baldetail WHERE BillID = :id AND DateDue = :dd")
        .bind(":id", billId)
        .bind(":dd", dueDate)
        .exec();
    Statement(store, "DELETE FROM billentry WHERE BillID = :id AND xDueDate = :dd")
        .bind(":id", billId)
        .bind(":dd", dueDate)
        .exec();
    // Only the balances of the tenants who had items of this bill change.
    tenants.removeDuplicates();
    // This runs after both deletes, so the removed items no longer count in any balance.
    RecalculateBalances(store, tenants);
    unit.commit();
}

qint64 ReviseBillEntry(Store& store, const BillEntryRow& stored, double amount, const QDate& dueDate,
                       const QDate& entryDate)
{
    // Without these checks a revision could charge negative shares and fill
    // deposits from nothing.
    if (!(amount > 0) || !std::isfinite(amount))
        throw Refusal("Bill Amount must be higher than zero");
    RequireMoneyLimit(amount, "Bill Amount");
    if (!dueDate.isValid())
        throw Refusal("Due Date is not a valid date");
    if (!entryDate.isValid())
        throw Refusal("Date is not a valid date");

    UnitOfWork unit(store);
    // An xNo of 0 or below skips the existence check; the revision then works only from BillID and
    // xDueDate.
    if (stored.xNo > 0 && !FindBillEntry(store, stored.xNo))
        throw Refusal(RefusalText::unknownBillEntry(stored.xNo));
    // Removal first, so the refunds reach the deposits that then pay the new items.
    RemoveBillEntry(store, stored.BillID, stored.xDueDate);
    // The new items are made from the new amount and due date before the new entry row is written.
    DivideGeneralBill(store, stored.BillID, amount, dueDate);
    // XMonth and XYear come from the new due date, not the entry date: a due date in March gives
    // XMonth 3. lastInsertId is the xNo that is returned.
    const qint64 xNo = Statement(store,
                                 "INSERT INTO billentry(BillID, Amount, xDueDate, xDate, XMonth, XYear, xStatus)"
                                 " VALUES(:id, :amt, :xdd, :xdt, :xmonth, :xyear, :st)")
                           .bind(":id", stored.BillID)
                           .bind(":amt", amount)
                           .bind(":xdd", dueDate)
                           .bind(":xdt", entryDate)
                           .bind(":xmonth", dueDate.month())
                           .bind(":xyear", dueDate.year())
                           .bind(":st", stored.xStatus)
                           .exec()
                           .lastInsertId();
    unit.commit();
    return xNo;
}

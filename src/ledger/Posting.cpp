/*
 * Posts each private bill of the current month as a baldetail item at most once, paying it from
 * the tenant's deposit where it can, then recalculates balances and commits, all in one unit of
 * work. The bill query, the already-posted probe and the insert are each prepared once and rebound
 * for every bill row. The two public entry points differ only in the tenant filter.
 */
#include "Posting.h"

#include "Balances.h"
#include "Dates.h"
#include "Deposit.h"
#include "DepositWriter.h"
#include "store/Clock.h"
#include "store/Statement.h"
#include "store/UnitOfWork.h"

namespace {

// `tenantFilter` restricts the run to one tenant; empty means all tenants.
void post(Store& store, const QString* tenantFilter)
{
    const QDate today = Clock::today();
    // The window from first to last bounds the already-posted probe, so a bill posted in an
    // earlier month is posted again this month.
    const QDate first(today.year(), today.month(), 1);
    const QDate last = LastDayOfMonth(today.month(), today.year());

    UnitOfWork unit(store);
    Statement bills(store,
                    QString("SELECT p.TenantID, p.BillID, p.Amount, p.DateDue"
                            " FROM tenant t JOIN privatebill p ON p.TenantID = t.ID %1"
                            " ORDER BY t.ID, p.rowid")
                        .arg(tenantFilter ? "WHERE t.ID = :id" : ""));
    if (tenantFilter)
        bills.bind(":id", *tenantFilter);
    bills.exec();

    Statement posted(store,
                     "SELECT 1 FROM baldetail WHERE TenantID = :tid AND BillID = :bid"
                     " AND DateDue >= :d1 AND DateDue <= :d2 LIMIT 1");
    Statement insert(store,
                     "INSERT INTO baldetail(BillID, Amount, Shared, DateDue, LateFee, Paid, TenantID, AmtPaid,"
                     " LFPaid) VALUES(:bid, :amt, 'No', :dd, 0, :pd, :tid, :amtpaid, 0)");
    DepositWriter deposits(store);
    while (bills.next()) {
        const QString tenant = bills.text(0);
        const QString billId = bills.text(1);
        const double amount = bills.number(2);
        // privatebill.DateDue holds a day number, which DayOfMonth turns into a date of this
        // month.
        const QDate due = DayOfMonth(today.year(), today.month(), int(bills.integer(3)));

        posted.bind(":tid", tenant).bind(":bid", billId).bind(":d1", first).bind(":d2", last);
        // Any row found means the bill was already posted this month, so running again in the same
        // month adds nothing.
        if (posted.scalar().isValid())
            continue;

        const double deposit = deposits.balance(tenant);
        const double paid = deposits.take(tenant, DepositText::payBill(billId), amount, deposit);
        // Paid is Yes only when the deposit held before covers the whole amount: a deposit of 80
        // and an amount of 50 gives Yes, and an amount of 100 gives No.
        insert.bind(":bid", billId)
            .bind(":amt", amount)
            .bind(":dd", due)
            .bind(":pd", deposit > 0 && amount <= deposit ? "Yes" : "No")
            .bind(":tid", tenant)
            .bind(":amtpaid", paid)
            .exec();
    }
    RecalculateBalances(store);
    unit.commit();
}

} // namespace

void PostPrivateBills(Store& store, const QString& tenantId)
{
    post(store, &tenantId);
}

void PostAllPrivateBills(Store& store)
{
    post(store, nullptr);
}

#include "PostingWrites.h"

#include "ledger/bills/ChargingWrites.h"
#include "ledger/common/Dates.h"
#include "ledger/deposit/BalanceWrites.h"
#include "ledger/tenants/Occupancy.h"
#include "ledger/tenants/RentChanges.h"
#include "store/Clock.h"
#include "store/Statement.h"
#include "store/UnitOfWork.h"

#include <algorithm>
#include <vector>

namespace {

struct Filter
{
    const QString* tenant = nullptr;
    const QString* bill = nullptr; // a new bill: its first month is this one
};

// A month of a bill to charge; `order` is the bill's place among the tenant's bills.
struct Due
{
    qint64 order;
    Charge item;
};

// Charges one tenant's due months, the oldest month first (bills in their
// stored order within a month), so the deposit pays the oldest first.
void chargeTenant(ItemCharger& charger, const QString& tenant, std::vector<Due>& due)
{
    std::sort(due.begin(), due.end(), [](const Due& a, const Due& b) {
        const QDate ma = FirstDayOfMonth(a.item.DateDue), mb = FirstDayOfMonth(b.item.DateDue);
        return ma != mb ? ma < mb : a.order < b.order;
    });
    std::vector<Charge> items;
    items.reserve(due.size());
    for (Due& d : due)
        items.push_back(std::move(d.item));
    charger.charge(tenant, items);
    due.clear();
}

void post(Store& store, const Filter& filter)
{
    const QDate today = Clock::today();
    const QDate thisMonth = FirstDayOfMonth(today);

    UnitOfWork unit(store);
    // With each bill the newest month posted for it: its newest item of
    // this tenant and name that no general bill entry posted. The bills come
    // in the order of their index, as the items' index is, so a tenant's
    // items are written while the part of the index that holds them was just
    // read.
    QString where;
    if (filter.tenant)
        where = filter.bill ? "WHERE p.TenantID = :id AND p.BillID = :bid" : "WHERE p.TenantID = :id";
    Statement bills(store,
                    QString("SELECT p.TenantID, p.BillID, p.Amount, p.DateDue,"
                            " (SELECT d.DateDue FROM baldetail d WHERE d.TenantID = p.TenantID"
                            "  AND d.BillID = p.BillID AND d.EntryNo IS NULL ORDER BY d.DateDue DESC LIMIT 1),"
                            " p.rowid, t.MoveIn, t.MoveOut FROM privatebill p JOIN tenant t ON t.ID = p.TenantID %1"
                            " ORDER BY p.TenantID, p.BillID")
                        .arg(where));
    if (filter.tenant)
        bills.bind(":id", *filter.tenant);
    if (filter.bill)
        bills.bind(":bid", *filter.bill);
    bills.exec();

    // Bills whose amount changed: each month at the amount in force for it,
    // and the bill's amount brought to this month's.
    const auto histories = RentHistories(store, filter.tenant ? *filter.tenant : QString());
    std::vector<std::pair<std::pair<QString, QString>, Money>> changed; // written once the bills are read

    ItemCharger charger(store);
    std::vector<Due> due;
    QString tenant;
    while (bills.next()) {
        if (bills.text(0) != tenant) {
            chargeTenant(charger, tenant, due);
            tenant = bills.text(0);
        }
        const QDate newest = bills.date(4);
        QDate month = newest.isValid() ? FirstDayOfMonth(newest).addMonths(1) : thisMonth;
        if (filter.bill && newest.isValid() && month < thisMonth)
            month = thisMonth;
        // Only the months the tenant lives there; the months of moving in
        // and out for the days lived, a month moved into falling due no
        // earlier than the move.
        const QDate moveIn = bills.date(6), moveOut = bills.date(7);
        const Money billAmount = bills.money(2);
        const auto history = histories.find({tenant, bills.text(1)});
        if (history != histories.end()) {
            const Money now = AmountInForce(history->second, thisMonth, billAmount);
            if (now != billAmount)
                changed.push_back({history->first, now});
        }
        for (; month <= thisMonth; month = month.addMonths(1)) {
            const QDate monthEnd = LastDayOfMonth(month);
            const int days = DaysOccupied(month, monthEnd, moveIn, moveOut);
            if (days == 0)
                continue;
            Due d{bills.integer(5), {}};
            d.item.TenantID = tenant;
            d.item.BillID = bills.text(1);
            const Money amount = history == histories.end() ? billAmount
                                                            : AmountInForce(history->second, month, billAmount);
            d.item.Amount = Prorated(amount, days, month.daysInMonth());
            d.item.DateDue = DayOfMonth(month.year(), month.month(), int(bills.integer(3)));
            if (moveIn.isValid() && d.item.DateDue < moveIn)
                d.item.DateDue = moveIn;
            due.push_back(std::move(d));
        }
    }
    chargeTenant(charger, tenant, due);
    Statement current(store, "UPDATE privatebill SET Amount = :amt WHERE TenantID = :id AND BillID = :bid",
                      Writes{"privatebill"});
    for (const auto& [bill, amount] : changed)
        current.bind(":amt", amount).bind(":id", bill.first).bind(":bid", bill.second).exec();
    // Each charge moved the stored balance; one tenant's posting also
    // recalculates it from its items, which costs little.
    if (filter.tenant)
        RecalculateBalances(store, {*filter.tenant});
    unit.commit();
}

} // namespace

void PostPrivateBills(Store& store, const QString& tenantId)
{
    post(store, {&tenantId});
}

void PostAllPrivateBills(Store& store)
{
    post(store, {});
}

void PostNewPrivateBill(Store& store, const QString& tenantId, const QString& billId)
{
    post(store, {&tenantId, &billId});
}

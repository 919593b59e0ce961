/*
 * Reads a tenant's open items and works out what money pays on one item. Callers walk
 * OpenItemsOf's list oldest first and call PayItem on each item, passing the same money variable,
 * which shrinks after every item.
 */
#include "OpenItems.h"

#include "Money.h"
#include "store/Statement.h"

std::vector<OpenItem> OpenItemsOf(Store& store, const QString& tenantId)
{
    // "+Paid" keeps SQLite on the tenant index instead of walking every open item.
    Statement q(store,
                "SELECT xNo, BillID, Amount, AmtPaid, LateFee, LFPaid, DateDue FROM baldetail"
                " WHERE TenantID = :id AND +Paid = 'No' ORDER BY xNo");
    q.bind(":id", tenantId).exec();
    std::vector<OpenItem> items;
    while (q.next()) {
        OpenItem item{q.integer(0), q.text(1), q.number(2), q.number(3), q.number(4), q.number(5), q.date(6)};
        // An item stays listed while either part is open; an item whose amount is paid but whose 5
        // fee is unpaid is kept.
        if (!IsSettled(item.outstanding()) || !IsSettled(item.outstandingFee()))
            items.push_back(item);
    }
    return items;
}

ItemPayment PayItem(double outstanding, double outstandingFee, double& money)
{
    if (!MovesMoney(money))
        return {};
    const double A = IsSettled(outstanding) ? 0 : outstanding;
    const double F = IsSettled(outstandingFee) ? 0 : outstandingFee;
    const double T = A + F;
    ItemPayment paid;
    // The test is strict. With A 30 and F 5, money 40 pays both and leaves 5, money 35 pays only
    // the 30 and leaves 5, and money 20 pays 20 and leaves 0.
    if (T < money) {
        paid = {A, F};
        money = money - T;
    } else if (A <= money) {
        paid = {A, 0};
        money = money - A;
    } else {
        paid = {money, 0};
        money = 0;
    }
    return paid;
}

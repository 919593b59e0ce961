/*
 * Reads a tenant's open items and works out how much of a running sum of money each one takes.
 * PaidItemWriter stores the results. Callers pass each item's outstanding amount and fee to
 * PayItem with one shared `money`, add the returned parts to the item, and then write it with one
 * PaidItemWriter. That writer reuses its prepared UPDATE for every item.
 */
#include "OpenItems.h"
#include "OpenItemWrites.h"

#include "ledger/common/StoredFlag.h"

std::vector<OpenItem> OpenItemsOf(Store& store, const QString& tenantId)
{
    // "Paid || ''" keeps SQLite on the tenant index instead of walking every open item.
    Statement q(store,
                "SELECT xNo, BillID, Amount, AmtPaid, LateFee, LFPaid, DateDue FROM baldetail"
                " WHERE TenantID = :id AND Paid || '' = 'No' ORDER BY xNo");
    q.bind(":id", tenantId).exec();
    std::vector<OpenItem> items;
    while (q.next()) {
        OpenItem item{q.integer(0), q.text(1), q.money(2), q.money(3), q.money(4), q.money(5), q.date(6)};
        // A row still marked 'No' but with its amount and fee both covered is left out, so callers
        // never visit it.
        if (item.outstanding().isPositive() || item.outstandingFee().isPositive())
            items.push_back(item);
    }
    return items;
}

ItemPayment PayItem(Money outstanding, Money outstandingFee, Money& money)
{
    if (!money.isPositive())
        return {};
    const Money amountOwed = max(outstanding, ZeroMoney);
    const Money feeOwed = max(outstandingFee, ZeroMoney);
    ItemPayment paid;
    // Example: amount 100, fee 15, money 110. The total of 115 is more than 110, but 100 fits, so
    // the result is {100, 0} and money drops to 10.
    if (amountOwed + feeOwed <= money)
        paid = {amountOwed, feeOwed};
    else if (amountOwed <= money)
        paid = {amountOwed, ZeroMoney};
    else
        paid = {money, ZeroMoney};
    money -= paid.amount + paid.fee;
    return paid;
}

PaidItemWriter::PaidItemWriter(Store& store) :
    m_update(store, "UPDATE baldetail SET AmtPaid = :amt, LFPaid = :lf, Paid = :pd WHERE xNo = :xno",
             Writes{"baldetail"})
{}

void PaidItemWriter::write(const OpenItem& item)
{
    const bool closes = !item.outstanding().isPositive() && !item.outstandingFee().isPositive();
    m_update.bind(":amt", item.AmtPaid)
        .bind(":lf", item.LFPaid)
        .bind(":pd", StoredFlag::word(closes))
        .bind(":xno", item.xNo)
        .exec();
}

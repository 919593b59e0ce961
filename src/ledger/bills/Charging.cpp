/*
 * Writes charged items into baldetail and pays each from the tenant's deposit. The constructor
 * prepares the insert and the balance update once, so many charges can reuse them. For each
 * tenant, charge() walks the items in the order given, takes from the deposit until it runs dry,
 * and inserts each item with what was paid. It then lowers the stored balance by the items' total
 * in one update, all inside one unit of work.
 */
#include "ChargingWrites.h"

#include "ledger/common/StoredFlag.h"
#include "ledger/deposit/Deposit.h"
#include "store/Clock.h"
#include "store/UnitOfWork.h"

ItemCharger::ItemCharger(Store& store) :
    m_store(store),
    m_deposits(store),
    m_insert(store,
             "INSERT INTO baldetail(BillID, Amount, Shared, DateDue, LateFee, Paid, TenantID, AmtPaid, LFPaid,"
             " EntryNo, FeeFrom) VALUES(?1, ?2, ?3, ?4, 0, ?5, ?6, ?7, 0, ?8, ?9)",
             Writes{"baldetail"}),
    m_balance(store, "UPDATE balance SET Balance = coalesce(Balance, 0) + ?1 WHERE TenantID = ?2", Writes{"balance"})
{}

void ItemCharger::charge(const Charge& item)
{
    charge(item.TenantID, {item});
}

void ItemCharger::charge(const QString& tenantId, const std::vector<Charge>& items)
{
    // An empty list opens no unit and leaves the balance alone.
    if (items.empty())
        return;
    UnitOfWork unit(m_store);
    // Nothing in the charges fills the deposit: once it is empty, it stays so.
    bool depositHolds = m_deposits.balance(tenantId).isPositive();
    Money total;
    for (const Charge& item : items) {
        const Money paid = depositHolds ? m_deposits.take(tenantId, DepositText::payBill(item.BillID), item.Amount)
                                        : ZeroMoney;
        depositHolds = depositHolds && paid == item.Amount; // else it took the whole deposit
        insert(item, paid);
        total += item.Amount;
    }
    // The whole charge, paid or not, leaves the balance. A NULL balance counts as 0; a tenant with
    // no balance row is not updated.
    m_balance.bind(1, -total).bind(2, tenantId).exec();
    unit.commit();
}

void ItemCharger::insert(const Charge& item, Money paid)
{
    m_insert.bind(1, item.BillID)
        .bind(2, item.Amount)
        .bind(3, StoredFlag::word(item.Shared))
        .bind(4, item.DateDue)
        .bind(5, StoredFlag::word(paid == item.Amount))
        .bind(6, item.TenantID)
        .bind(7, paid);
    // An EntryNo of 0 or less is stored as NULL. Posting.cpp finds private-bill items by EntryNo
    // IS NULL.
    if (item.EntryNo > 0)
        m_insert.bind(8, item.EntryNo);
    else
        m_insert.bindNull(8);
    // FeeFrom is set only when the item is posted after its due day. Example: due on the 1st and
    // posted on the 10th gives FeeFrom the 10th; posted on or before the 1st, FeeFrom stays NULL.
    const QDate posted = item.Posted.isValid() ? item.Posted : Clock::today();
    if (posted > item.DateDue)
        m_insert.bind(9, posted);
    else
        m_insert.bindNull(9);
    m_insert.exec();
}

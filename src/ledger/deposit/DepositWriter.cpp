/*
 * Keeps each tenant's deposit ledger as a chain of rows whose Balance continues the previous row,
 * the one with the highest xNo: previous + debit − credit. Both statements are prepared once in
 * the constructor and rebound on every call. append and take read the running balance and insert
 * the row inside one unit of work.
 */
#include "DepositWrites.h"

#include "store/Clock.h"
#include "store/UnitOfWork.h"

DepositWriter::DepositWriter(Store& store) :
    m_store(store),
    m_balance(store, "SELECT Balance FROM deposit WHERE TenantID = ?1 ORDER BY xNo DESC LIMIT 1"),
    m_insert(store,
             "INSERT INTO deposit(TenantID, xDate, xDesc, Credit, Debit, Balance) "
             "VALUES(:id, :dt, :des, :cr, :db, :bal)",
             Writes{"deposit"})
{}

Money DepositWriter::balance(const QString& tenantId)
{
    // ZeroMoney when the tenant has no deposit rows.
    return m_balance.bind(1, tenantId).firstMoney(ZeroMoney);
}

void DepositWriter::insert(const QString& tenantId, const QString& description, Money credit, Money debit,
                           Money previousBalance)
{
    // Example: previous 100.00, credit 30.00, debit 0: the new row's Balance is 70.00.
    m_insert.bind(":id", tenantId)
        .bind(":dt", Clock::today())
        .bind(":des", description)
        .bind(":cr", credit)
        .bind(":db", debit)
        .bind(":bal", previousBalance + debit - credit)
        .exec();
}

void DepositWriter::append(const QString& tenantId, const QString& description, Money credit, Money debit)
{
    UnitOfWork unit(m_store);
    insert(tenantId, description, credit, debit, balance(tenantId));
    unit.commit();
}

Money DepositWriter::take(const QString& tenantId, const QString& description, Money amount)
{
    UnitOfWork unit(m_store);
    const Money previous = balance(tenantId);
    Money taken;
    // Example: previous 50.00, amount 80.00: takes 50.00 and writes a row ending at 0. With
    // previous at zero or below, `taken` keeps its default value and no row is written.
    if (previous.isPositive()) {
        taken = min(amount, previous);
        insert(tenantId, description, taken, ZeroMoney, previous);
    }
    unit.commit();
    return taken;
}

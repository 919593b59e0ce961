/*
 * The constructor prepares one balance query and one insert. append and take each read the newest
 * Balance and insert a row after it inside one unit of work; take caps what it credits at what the
 * deposit holds.
 */
#include "DepositWriter.h"

#include "Money.h"
#include "store/Clock.h"
#include "store/UnitOfWork.h"

DepositWriter::DepositWriter(Store& store) :
    m_store(store),
    m_balance(store, "SELECT Balance FROM deposit WHERE TenantID = ?1 ORDER BY xNo DESC LIMIT 1"),
    m_insert(store,
             "INSERT INTO deposit(TenantID, xDate, xDesc, Credit, Debit, Balance) "
             "VALUES(:id, :dt, :des, :cr, :db, :bal)")
{}

double DepositWriter::balance(const QString& tenantId)
{
    // Only the row with the highest xNo counts, and no row gives 0.0.
    return m_balance.bind(1, tenantId).firstNumber(0.0);
}

void DepositWriter::insert(const QString& tenantId, const QString& description, double credit, double debit,
                           double previousBalance)
{
    m_insert.bind(":id", tenantId)
        .bind(":dt", Clock::today())
        .bind(":des", description)
        .bind(":cr", credit)
        .bind(":db", debit)
        .bind(":bal", previousBalance + debit - credit)
        .exec();
}

void DepositWriter::append(const QString& tenantId, const QString& description, double credit, double debit)
{
    UnitOfWork unit(m_store);
    insert(tenantId, description, credit, debit, balance(tenantId));
    unit.commit();
}

double DepositWriter::take(const QString& tenantId, const QString& description, double amount)
{
    UnitOfWork unit(m_store);
    const double previous = balance(tenantId);
    double taken = 0;
    // A positive balance below half a cent, such as 0.003, is treated as empty.
    if (MovesMoney(previous) && previous > 0) {
        // With 20 in the deposit, asking for 50 takes 20 and leaves 0. Asking for 5 takes 5.
        taken = amount > previous ? previous : amount;
        insert(tenantId, description, taken, 0, previous);
    }
    unit.commit();
    return taken;
}

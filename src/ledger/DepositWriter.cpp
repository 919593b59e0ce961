#include "DepositWriter.h"

#include "store/Clock.h"

DepositWriter::DepositWriter(Store& store) :
    m_balance(store, "SELECT Balance FROM deposit WHERE TenantID=:id ORDER BY xNo DESC LIMIT 1"),
    m_insert(store,
             "INSERT INTO deposit(TenantID, xDate, xDesc, Credit, Debit, Balance) "
             "VALUES(:id, :dt, :des, :cr, :db, :bal)")
{}

double DepositWriter::balance(const QString& tenantId)
{
    return m_balance.bind(":id", tenantId).scalar(0.0).toDouble();
}

void DepositWriter::append(const QString& tenantId, const QString& description, double credit, double debit,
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

double DepositWriter::take(const QString& tenantId, const QString& description, double amount, double previousBalance)
{
    if (!(previousBalance > 0))
        return 0;
    const double taken = amount > previousBalance ? previousBalance : amount;
    append(tenantId, description, taken, 0, previousBalance);
    return taken;
}

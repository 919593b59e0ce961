#include "Deposit.h"

#include "DepositWriter.h"

double DepositBalance(Store& store, const QString& tenantId)
{
    return DepositWriter(store).balance(tenantId);
}

void AppendDepositMovement(Store& store, const QString& tenantId, const QString& description, double credit,
                           double debit)
{
    DepositWriter(store).append(tenantId, description, credit, debit);
}

double TakeFromDeposit(Store& store, const QString& tenantId, const QString& description, double amount)
{
    return DepositWriter(store).take(tenantId, description, amount);
}

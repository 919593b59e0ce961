/*
 * Thin wrappers for callers that move a single deposit. Each call builds its own DepositWriter, so
 * its statements are prepared again every time.
 */
#include "Deposit.h"

#include "DepositWriter.h"

Money DepositBalance(Store& store, const QString& tenantId)
{
    return DepositWriter(store).balance(tenantId);
}

void AppendDepositMovement(Store& store, const QString& tenantId, const QString& description, Money credit, Money debit)
{
    DepositWriter(store).append(tenantId, description, credit, debit);
}

Money TakeFromDeposit(Store& store, const QString& tenantId, const QString& description, Money amount)
{
    return DepositWriter(store).take(tenantId, description, amount);
}

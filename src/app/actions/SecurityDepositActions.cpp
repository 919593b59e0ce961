/*
 * Hands the security-deposit actions straight to the ledger's deposit writes of the same names,
 * which check the input and write; nothing is added here.
 */
#include "SecurityDepositActions.h"
#include "ledger/deposit/SecurityDepositWrites.h"

namespace Books {

void ReceiveSecurityDeposit(Store& store, const QString& tenantId, Money amount, const QDate& day)
{
    ::ReceiveSecurityDeposit(store, tenantId, amount, day);
}

SecurityDeposit ReturnSecurityDeposit(Store& store, const QString& tenantId,
                                      const std::vector<SecurityDeduction>& deductions, const QDate& day)
{
    return ::ReturnSecurityDeposit(store, tenantId, deductions, day);
}

} // namespace Books

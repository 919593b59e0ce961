#pragma once
#include "ledger/deposit/SecurityDeposits.h"

// The user's actions on security deposits. Each is one unit of work, the
// same for the windows and the command line; a refused input writes nothing.
namespace Books {

void ReceiveSecurityDeposit(Store& store, const QString& tenantId, Money amount, const QDate& day);
// Returns the deposit as it stands after the return.
SecurityDeposit ReturnSecurityDeposit(Store& store, const QString& tenantId,
                                      const std::vector<SecurityDeduction>& deductions, const QDate& day);

} // namespace Books

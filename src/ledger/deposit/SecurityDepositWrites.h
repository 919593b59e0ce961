#pragma once
#include "ledger/deposit/SecurityDeposits.h"

// Takes in money for the tenant on `day`: refuses an unknown tenant and an
// amount not above zero. A deposit received after a return starts a new one.
void ReceiveSecurityDeposit(Store& store, const QString& tenantId, Money amount, const QDate& day);

// Returns what is held on `day` with the deductions given, in their order;
// returns the deposit as it now stands. Refuses a tenant that holds nothing
// (saying so when it was returned already), a day before the money came, a
// deduction without a name, with a name a bill of the tenant has, or with an
// amount not above zero.
SecurityDeposit ReturnSecurityDeposit(Store& store, const QString& tenantId,
                                      const std::vector<SecurityDeduction>& deductions, const QDate& day);

// Stores the days after a move-out within which a deposit must be returned,
// after CheckDepositReturnDays.
void SetDepositReturnDays(Store& store, int days);

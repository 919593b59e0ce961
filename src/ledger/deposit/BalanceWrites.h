#pragma once
#include "ledger/deposit/Balances.h"

#include <QStringList>

// Rewrites balance.Balance of every tenant from the deposit ledger and the
// items: DepositBalance + (ΣAmtPaid − ΣAmount) + (ΣLFPaid − ΣLateFee).
// Inside a DeferredBalances scope it only marks the balances stale.
void RecalculateBalances(Store& store);

// The same rule for the given tenants only: for an operation that changed no
// other tenant's items or deposit, so that its cost follows its own tenants
// rather than the size of the whole ledger.
void RecalculateBalances(Store& store, const QStringList& tenantIds);

// Sets balance.LatestPayment of the given tenants (every tenant when none is
// given) to the day their latest remaining payment was entered (its own date
// for a payment stored without that day); empty without payments.
void RecalculateLatestPayments(Store& store, const QStringList& tenantIds = {});

// Collapses the recalculations of a batch of operations into one, of the
// tenants they named (all, if one of them asked for all). Call finish() at
// the end of the batch; leaving by an exception skips the run (the unit of
// work is rolled back anyway) and leaves no batch open.
class DeferredBalances
{
public:
    explicit DeferredBalances(Store& store);
    ~DeferredBalances();
    DeferredBalances(const DeferredBalances&) = delete;
    DeferredBalances& operator=(const DeferredBalances&) = delete;

    void finish();

private:
    Store& m_store;
    bool m_active = true;
};

#pragma once
#include "ledger/deposit/Deposit.h"
#include "store/RawStatement.h"
#include "store/Statement.h"

// The deposit-ledger rules with their statements prepared once, for the
// operations that move many deposits in one run (posting, division). Each
// movement reads the running balance and appends its row inside one unit of
// work (the caller's, or its own), so no other write comes in between.
class DepositWriter
{
public:
    explicit DepositWriter(Store& store);

    Money balance(const QString& tenantId);
    // Appends a movement whose Balance continues the tenant's ledger.
    void append(const QString& tenantId, const QString& description, Money credit, Money debit);
    // Takes up to `amount` from a deposit that holds money and returns what
    // was taken; an empty deposit gives nothing and writes nothing.
    Money take(const QString& tenantId, const QString& description, Money amount);

private:
    void insert(const QString& tenantId, const QString& description, Money credit, Money debit, Money previousBalance);

    Store& m_store;
    RawStatement m_balance;
    Statement m_insert;
};

// Appends one movement dated today whose running balance continues the
// tenant's ledger: DepositBalance + debit - credit.
void AppendDepositMovement(Store& store, const QString& tenantId, const QString& description, Money credit,
                           Money debit);

// Takes up to `amount` out of a deposit that holds money and returns what was
// taken; writes nothing and returns 0 when the deposit is empty.
Money TakeFromDeposit(Store& store, const QString& tenantId, const QString& description, Money amount);

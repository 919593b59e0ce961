#pragma once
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

    double balance(const QString& tenantId);
    // Appends a movement whose Balance continues the tenant's ledger.
    void append(const QString& tenantId, const QString& description, double credit, double debit);
    // Takes up to `amount` from a deposit that holds money and returns what
    // was taken; a deposit below half a cent gives nothing and writes nothing.
    double take(const QString& tenantId, const QString& description, double amount);

private:
    void insert(const QString& tenantId, const QString& description, double credit, double debit,
                double previousBalance);

    Store& m_store;
    RawStatement m_balance;
    Statement m_insert;
};

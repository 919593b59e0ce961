#pragma once
#include "store/Statement.h"

// The deposit-ledger rules with their statements prepared once, for the
// operations that move many deposits in one run (posting, division).
class DepositWriter
{
public:
    explicit DepositWriter(Store& store);

    double balance(const QString& tenantId);
    // Appends a movement after a balance the caller has just read.
    void append(const QString& tenantId, const QString& description, double credit, double debit,
                double previousBalance);
    void append(const QString& tenantId, const QString& description, double credit, double debit)
    {
        append(tenantId, description, credit, debit, balance(tenantId));
    }
    double take(const QString& tenantId, const QString& description, double amount, double previousBalance);
    double take(const QString& tenantId, const QString& description, double amount)
    {
        return take(tenantId, description, amount, balance(tenantId));
    }

private:
    Statement m_balance;
    Statement m_insert;
};

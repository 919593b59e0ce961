#pragma once
#include "ledger/common/Money.h"

#include <QDate>
#include <QString>
#include <vector>

class Store;

// A tenant's row of `balance`: the stored balance and the latest payment's date.
struct BalanceRow
{
    QString TenantID;
    Money Balance;
    QDate LatestPayment; // invalid until the first payment
};

// Every tenant's stored balance, in tenant-ID order.
std::vector<BalanceRow> StoredBalances(Store& store);

#pragma once
#include "ledger/common/Money.h"

#include <QDate>
#include <QString>
#include <map>
#include <utility>
#include <vector>

class Store;

// A private bill's amount changed from a month on, the former amounts kept:
// months posted before keep what they were charged, and the catch-up posts
// each month at the amount in force for it.
struct RentChangeRow
{
    QDate xFrom; // the first month of the amount; invalid for the amount before every change
    Money Amount;
};

// The bill's amounts, oldest first; empty while its amount never changed.
std::vector<RentChangeRow> RentHistory(Store& store, const QString& tenantId, const QString& billId);

// The amount in force in `month` by `history`; `fallback` without one.
Money AmountInForce(const std::vector<RentChangeRow>& history, const QDate& month, Money fallback);

// Every bill's history at once, by (TenantID, BillID), for a posting pass
// (one tenant's when `tenantId` is given).
std::map<std::pair<QString, QString>, std::vector<RentChangeRow>> RentHistories(Store& store,
                                                                                const QString& tenantId = {});

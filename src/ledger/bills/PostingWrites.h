#pragma once
#include <QString>

class Store;

// Posts the tenant's private bills: each bill catches up every month after
// the newest month already posted for it through the current month, oldest
// first, each item due on the bill's day of its month and paid from the
// deposit in that order; a bill never posted yet posts the current month
// only. The stored balance moves by each charge (ItemCharger); then the
// tenant's balance is recalculated.
void PostPrivateBills(Store& store, const QString& tenantId);

// The same for every tenant, in one linear pass (start-up); the balances
// move by the charges, without a recalculation of every tenant.
void PostAllPrivateBills(Store& store);

// A private bill just stored: its first month is the current one, whatever
// items of that name the tenant kept from an earlier bill, so the catch-up
// never charges months from before the bill existed. Posts this month's item
// unless one is posted already.
void PostNewPrivateBill(Store& store, const QString& tenantId, const QString& billId);

#pragma once
#include <QString>

class Store;

// Posts the tenant's private bills for the current month (one item per bill
// not yet posted this month, due on its day of this month, paid from the
// deposit as far as it reaches), then recalculates the balances.
void PostPrivateBills(Store& store, const QString& tenantId);

// The same for every tenant, in one linear pass (start-up).
void PostAllPrivateBills(Store& store);

#pragma once
// Books the benchmarks add to a demo store before they time something on it.
#include "ledger/tenants/TenantWrites.h"
#include "store/Clock.h"
#include "store/Statement.h"
#include "store/UnitOfWork.h"

#include <cmath>

// A tenant with `count` open items of assorted amounts, some partly paid, some with late fees.
inline void tenantWithOpenItems(Store& store, const QString& id, int count)
{
    UnitOfWork unit(store);
    TenantRow tenant;
    tenant.ID = id;
    tenant.FirstName = "Bench";
    StoreTenant(store, tenant, true);
    Statement insert(store,
                     "INSERT INTO baldetail(BillID, Amount, Shared, DateDue, LateFee, Paid, TenantID, AmtPaid,"
                     " LFPaid) VALUES(:b, :a, 'No', :dd, :lf, 'No', :t, :ap, 0)");
    for (int i = 0; i < count; ++i) {
        const double amount = 20 + (i * 37) % 500 + (i % 3) * 0.33; // whole cents, as the books keep them
        insert.bind(":b", QString("B%1").arg(i % 40))
            .bind(":a", amount)
            .bind(":dd", Clock::today().addDays(-count + i))
            .bind(":lf", i % 4 == 0 ? 25.0 : 0.0)
            .bind(":t", id)
            .bind(":ap", i % 5 == 0 ? std::floor(amount * 50) / 100 : 0.0)
            .exec();
    }
    unit.commit();
}

#pragma once
#include <QtGlobal>

class Store;

struct DemoOptions
{
    // Ten thousand tenants over five years: more than any landlord keeps,
    // some two and a half million items.
    static constexpr int MaxTenants = 10000;
    static constexpr int MaxMonths = 60;

    int tenants = 40;
    int months = 12;
    int seed = 1;
};

struct DemoSummary
{
    int tenants = 0;
    qint64 items = 0;
    qint64 entries = 0;
    qint64 payments = 0;
};

// Fills an empty store with a plausible landlord's books through the ledger
// operations, month by month up to the current month: tenants in houses, their
// rent (and sometimes parking), shared general bills entered and divided every
// month, private bills posted and late fees charged every month, and the
// tenants' payments: most pay what they owe within the month, some a month
// late, some only part, some more than they owe, a few stop paying; now and
// then a late fee is removed. Deterministic for a seed. Refuses a store that
// has tenants. One unit of work: stopped part-way, it leaves the store as it was.
DemoSummary BuildDemo(Store& store, const DemoOptions& options);

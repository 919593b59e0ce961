#pragma once
// Books for the tenant windows' tests: the books every window test has, with
// stored tenants and their private bills.
#include "WindowBooks.h"
#include "ledger/PrivateBills.h"
#include "ledger/Tenants.h"

struct TenantBooks : WindowBooks
{
    // A stored tenant, with private bills of the given names (100 each, day 5).
    void tenant(const QString& id, const QString& first = "Ann", const QStringList& bills = {})
    {
        TenantRow row;
        row.ID = id;
        row.FirstName = first;
        row.NotifyBefore = 2;
        std::vector<PrivateBillRow> kept;
        for (const QString& bill : bills)
            kept.push_back({"", bill, 100, 5});
        StoreTenant(store(), row, true, kept);
        dm.rereadAll();
    }
    QStringList billsOf(const QString& id)
    {
        QStringList names;
        for (const PrivateBillRow& bill : PrivateBillsOf(store(), id))
            names << bill.BillID;
        return names;
    }
};

/*
 * Reads the tenant register: each tenant's row with the names of its property and unit, in one
 * joined query whose first ten columns TenantRowAt maps.
 */
#include "TenantRegister.h"

#include "ledger/common/StoredFlag.h"
#include "store/Statement.h"

// Maps by position; NotifyBefore at column 5 is read only when not NULL, so a missing value stays
// an empty optional.
TenantRow TenantRowAt(const Statement& q)
{
    TenantRow row{.ID = q.text(0),
                  .FirstName = q.text(1),
                  .LastName = q.text(2),
                  .Email = q.text(3),
                  .NotifyBy = q.text(4),
                  .SendHTML = StoredFlag::from(q.text(6)),
                  .MoveIn = q.date(7),
                  .MoveOut = q.date(8),
                  .PayRef = q.text(9)};
    if (!q.value(5).isNull())
        row.NotifyBefore = int(q.integer(5));
    return row;
}

std::vector<RegisterEntry> ReadTenantRegister(Store& store)
{
    // The LEFT JOINs keep tenants with no property or unit.
    Statement q(store,
                "SELECT t.ID, t.FirstName, t.LastName, t.Email, t.NotifyBy, t.NotifyBefore, t.SendHTML,"
                " t.MoveIn, t.MoveOut, t.PayRef, p.Name, u.Name FROM tenant t"
                " LEFT JOIN property p ON p.xNo = t.PropertyNo LEFT JOIN unit u ON u.xNo = t.UnitNo"
                " ORDER BY t.ID");
    q.exec();
    std::vector<RegisterEntry> out;
    while (q.next()) {
        RegisterEntry e;
        e.row = TenantRowAt(q);
        // Columns 10 and 11 follow the ten tenant columns.
        e.Property = q.text(10);
        e.Unit = q.text(11);
        out.push_back(std::move(e));
    }
    return out;
}

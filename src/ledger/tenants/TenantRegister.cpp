#include "TenantRegister.h"

#include "store/Statement.h"

std::vector<RegisterEntry> ReadTenantRegister(Store& store)
{
    Statement q(store,
                "SELECT t.ID, t.FirstName, t.LastName, t.Email, t.NotifyBy, t.NotifyBefore, t.SendHTML,"
                " t.MoveIn, t.MoveOut, t.PayRef, p.Name, u.Name FROM tenant t"
                " LEFT JOIN property p ON p.xNo = t.PropertyNo LEFT JOIN unit u ON u.xNo = t.UnitNo"
                " ORDER BY t.ID");
    q.exec();
    std::vector<RegisterEntry> out;
    while (q.next()) {
        RegisterEntry e;
        e.row = {q.text(0), q.text(1), q.text(2), q.text(3), q.text(4), std::nullopt, q.text(6)};
        if (!q.value(5).isNull())
            e.row.NotifyBefore = int(q.integer(5));
        e.row.MoveIn = q.date(7);
        e.row.MoveOut = q.date(8);
        e.row.PayRef = q.text(9);
        e.Property = q.text(10);
        e.Unit = q.text(11);
        out.push_back(std::move(e));
    }
    return out;
}

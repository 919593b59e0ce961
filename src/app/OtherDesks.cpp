#include "OtherDesks.h"

#include "store/ServerStore.h"
#include "store/Statement.h"

std::vector<OtherDesk> OtherDesks(Store& store)
{
    std::vector<OtherDesk> out;
    if (!OnServer(store))
        return out;
    // This desk's own connections (its listener, its command line) carry its
    // name and role; another person at this computer logs in as another role.
    Statement q(store,
                "SELECT DISTINCT CAST(usename AS TEXT), application_name FROM pg_stat_activity"
                " WHERE datname = current_database() AND application_name LIKE :desks"
                " AND NOT (usename = session_user AND application_name = current_setting('application_name'))"
                " ORDER BY 1, 2");
    q.bind(":desks", "haverlet:%").exec();
    while (q.next()) {
        const QString desk = q.text(1).section(':', 1);
        out.push_back({q.text(0), desk.contains('@') ? desk.section('@', -1) : QString()});
    }
    return out;
}

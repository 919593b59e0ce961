#include "RowVersions.h"
#include "RowVersionWrites.h"

#include "ledger/common/Dates.h"
#include "store/Clock.h"
#include "store/Schema.h"
#include "store/ServerStore.h"
#include "store/Statement.h"
#include "store/Words.h"

#include <pwd.h>
#include <unistd.h>

namespace {

struct TableKey
{
    const char* table;
    const char* key;
};

TableKey tableKey(VersionedTable table)
{
    switch (table) {
    case VersionedTable::Tenant: return {"tenant", "ID"};
    case VersionedTable::BillType: return {"billtype", "xCode"};
    case VersionedTable::Payment: break;
    }
    return {"payentry", "xNo"};
}

// The computer's user, as the log records who unlocked the books.
QString computerUser()
{
    // The same for the whole run: asked once.
    static const QString user = [] {
        if (const passwd* pw = getpwuid(geteuid()); pw && pw->pw_name)
            return QString::fromLocal8Bit(pw->pw_name);
        return qEnvironmentVariable("USER");
    }();
    return user;
}

} // namespace

RowStamp ReadRowStamp(Store& store, VersionedTable table, const QVariant& key)
{
    const TableKey t = tableKey(table);
    Statement q(store, QString("SELECT RowVersion, ChangedBy, ChangedAt FROM %1 WHERE %2 = :k").arg(t.table, t.key));
    q.bind(":k", key).exec();
    RowStamp stamp;
    if (q.next())
        stamp = {q.integer(0), q.text(1), QDateTime::fromString(q.text(2), Qt::ISODate)};
    return stamp;
}

qint64 StampRow(Store& store, VersionedTable table, const QVariant& key, std::optional<qint64> expected)
{
    const TableKey t = tableKey(table);
    // On a server the person is the login role the server knows, not a name
    // this desk could claim.
    const QString by = OnServer(store) ? "CAST(session_user AS TEXT)" : ":by";
    QString sql = QString("UPDATE %1 SET RowVersion = COALESCE(RowVersion, 0) + 1, ChangedBy = %2, ChangedAt = :at "
                          "WHERE %3 = :k")
                      .arg(t.table, by, t.key);
    if (expected)
        sql += " AND COALESCE(RowVersion, 0) = :v";
    Statement update(store, sql, Writes(t.table));
    update.bind(":at", Clock::now().toString(Qt::ISODate)).bind(":k", key);
    if (!OnServer(store))
        update.bind(":by", computerUser().left(Schema::width(t.table, "ChangedBy")));
    if (expected)
        update.bind(":v", *expected);
    update.exec();
    if (update.rowsAffected() == 0 && expected) {
        const RowStamp stamp = ReadRowStamp(store, table, key);
        // A row no longer stored is the caller's to refuse in its own words.
        if (stamp.version != *expected && (stamp.version != 0 || !stamp.changedBy.isEmpty()))
            throw RowChangedRefusal(stamp);
    }
    return ReadRowStamp(store, table, key).version;
}

QString RowChangedText(const RowStamp& stamp)
{
    return Words::tr("changed by %1 at %2; reload").arg(stamp.changedBy, DateText::shownWithTime(stamp.changedAt));
}

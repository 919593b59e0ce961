#include "TableWatch.h"

#include "ServerStore.h"
#include "SqliteHandle.h"
#include "Store.h"

#include <QMutex>
#include <QSet>
#include <sqlite3.h>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace {

struct Watch
{
    bool rowByRow = false;
    TableWatch::Tables* tables = nullptr; // while a statement is prepared
    int lastAction = 0;
    Watch* outer = nullptr; // a watch around this one on the same connection, told as well
    sqlite3* db = nullptr;
};

// The watch of the thread's statement being prepared: a watch may hold
// others (everything a whole reading prepares, with each statement's own).
thread_local Watch* current = nullptr;

void add(QStringList& names, const char* table)
{
    const QString name = QString::fromUtf8(table).toLower();
    if (!names.contains(name))
        names << name;
}

int authorize(void* self, int action, const char* table, const char*, const char*, const char*)
{
    auto* watch = static_cast<Watch*>(self);
    const int previous = std::exchange(watch->lastAction, action);
    const bool internal = !table || qstrncmp(table, "sqlite_", 7) == 0;
    for (Watch* w = watch; w && !internal; w = w->outer) {
        if (!w->tables)
            continue;
        if (action == SQLITE_READ)
            add(w->tables->read, table);
        else if (action == SQLITE_INSERT || action == SQLITE_UPDATE || action == SQLITE_DELETE)
            add(w->tables->written, table);
    }
    // Told to ignore a delete, SQLite deletes row by row instead, and the
    // statement still runs as written. Dropping a table asks about deleting
    // it right after the drop itself: there the same answer would keep the
    // table, so it is let be.
    const bool dropping = previous == SQLITE_DROP_TABLE || previous == SQLITE_DROP_TEMP_TABLE
        || previous == SQLITE_DROP_VIEW || previous == SQLITE_DROP_TEMP_VIEW;
    if (watch->rowByRow && action == SQLITE_DELETE && !dropping && !internal)
        return SQLITE_IGNORE;
    return SQLITE_OK;
}

// The standing authorizers of the connections whose deletes go row by row
// (SQLite asks again when it compiles a statement anew after a change of
// layout). Each connection is used by one thread, the map by several.
QMutex standingLock;
std::unordered_map<sqlite3*, Watch> standing;

bool deletesRowByRow(sqlite3* db)
{
    const QMutexLocker lock(&standingLock);
    return standing.contains(db);
}

void standDown(sqlite3* db)
{
    const QMutexLocker lock(&standingLock);
    const auto it = standing.find(db);
    if (it != standing.end())
        sqlite3_set_authorizer(db, &authorize, &it->second);
    else
        sqlite3_set_authorizer(db, nullptr, nullptr);
}

// A declaration that differs from what SQLite said: a fault of the program.
void hold(const char* what, const QString& sql, const QStringList& declared, const QStringList& found)
{
    if (QSet<QString>(declared.begin(), declared.end()) != QSet<QString>(found.begin(), found.end()))
        throw std::logic_error(QString("The statement declares that it %1 %2 but %1 %3: %4")
                                   .arg(what, declared.join(", "), found.join(", "), sql)
                                   .toStdString());
}

} // namespace

namespace TableWatch {

Tables of(const QSqlDatabase& database, const std::function<void()>& prepare)
{
    sqlite3* db = SqliteHandleOf(database);
    if (!db) {
        prepare();
        return {};
    }
    Tables tables;
    Watch watch{deletesRowByRow(db), &tables, 0, current && current->db == db ? current : nullptr, db};
    sqlite3_set_authorizer(db, &authorize, &watch);
    Watch* const before = std::exchange(current, &watch);
    struct Restore
    {
        sqlite3* db;
        Watch* outer;
        Watch* before;
        ~Restore()
        {
            current = before;
            if (outer)
                sqlite3_set_authorizer(db, &authorize, outer);
            else
                standDown(db);
        }
    } restore{db, watch.outer, before};
    prepare();
    return tables;
}

void checkWrites(Store& store, const QString& sql, const Writes& declared, const QStringList& written)
{
    if (declared.tables.isEmpty()) {
        if (!written.isEmpty())
            NoteUndeclaredWrite(store, sql);
        return;
    }
    hold("writes", sql, declared.tables, written);
}

void checkReads(const QString& sql, const QStringList& declared, const QStringList& read)
{
    hold("reads", sql, declared, read);
}

void setDeletesRowByRow(Store& store, bool on)
{
    sqlite3* db = SqliteHandleOf(store.database());
    if (!db)
        return;
    {
        const QMutexLocker lock(&standingLock);
        if (on)
            standing[db] = Watch{true, nullptr, 0, nullptr, db};
        else
            standing.erase(db);
    }
    standDown(db);
}

} // namespace TableWatch

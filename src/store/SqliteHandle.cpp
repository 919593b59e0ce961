/*
 * Reads SQLite's own connection out of the query layer's driver handle, giving null unless that
 * handle is typed as sqlite3*.
 */
#include "SqliteHandle.h"

#include "Store.h"

#include <QSqlDriver>
#include <sqlite3.h>

sqlite3* SqliteHandleOf(const QSqlDatabase& database)
{
    const QVariant handle = database.driver() ? database.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    // The variant holds the pointer itself, so its data is read as a sqlite3* pointer.
    return *static_cast<sqlite3* const*>(handle.constData());
}

sqlite3* SqliteHandleOf(Store& store)
{
    return SqliteHandleOf(store.database());
}

#include "SqliteHandle.h"

#include "Store.h"

#include <QSqlDriver>
#include <sqlite3.h>

sqlite3* SqliteHandleOf(Store& store)
{
    const QVariant handle = store.database().driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

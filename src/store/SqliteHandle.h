#pragma once

class QSqlDatabase;
class Store;
struct sqlite3;

// SQLite's own connection behind the store, for what the query layer does not
// offer (prepared statements kept across runs, change hooks); null when the
// store is not a file opened through the SQLite driver.
sqlite3* SqliteHandleOf(Store& store);
sqlite3* SqliteHandleOf(const QSqlDatabase& database);

#pragma once
#include <QMap>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// The integrity check of a store file, on a read-only connection of its own:
// it never writes, and it may run in a worker thread while the program works
// on the same file through its own connection.
enum class CheckDepth {
    Quick, // PRAGMA quick_check: every page and row, not the index contents
    Full,  // PRAGMA integrity_check: also every index against its table
};

struct StoreCheckResult
{
    bool sound = true;
    QStringList problems; // what SQLite found, at most a screenful
    QString layout;       // how the layout differs from its version's (LayoutDifference), also in problems
    bool newer = false;   // made by a newer version: not checked, not sound
};

// Throws StoreError when there is no file to check, it is no Haverlet store,
// or the disk fails; a file SQLite cannot read at all counts as damaged.
// Both depths also compare the layout (LayoutDifference). A store made by a
// newer version is not checked (newer).
StoreCheckResult CheckStoreFile(const QString& file, CheckDepth depth);

// A table as SQLite reads it back: its columns in order, and each index
// (not those SQLite makes for a key) with its columns.
struct TableLayout
{
    bool exists = false;
    QStringList columns;
    QMap<QString, QString> indexes; // by lower-case name: "(A, B)" or "unique (A, B)"

    bool operator==(const TableLayout&) const = default;
};
TableLayout StoredLayout(const QSqlDatabase& db, const QString& table);

// The first way the layout of the store open on `db` differs from the one its
// version must have (every table of the data model, its columns in order,
// its indexes with their columns): "table payentry has no column Amount";
// empty when it has that layout. An older store is compared as its upgrade
// would leave it, on a copy of its layout alone: the store is not touched.
QString LayoutDifference(const QSqlDatabase& db);

// Before a command writes: throws the damage StoreError (naming the file,
// asking for a backup) when a quick check finds the file damaged. The check
// runs only when the file changed since it was last found sound or left by
// this program (StoreStamp). Returns whether the file is known sound: found
// so now, or unchanged since; a missing file, which opening creates, too.
// A file that is no Haverlet store is left for opening the store to refuse.
bool RefuseDamagedStore(const QString& file);
// How many quick checks RefuseDamagedStore made in this process (for tests).
int QuickChecksMade();

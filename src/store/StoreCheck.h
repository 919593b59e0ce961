#pragma once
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
};

// Throws StoreError when there is no file to check or it is no Haverlet
// store; a file SQLite cannot read at all counts as damaged.
StoreCheckResult CheckStoreFile(const QString& file, CheckDepth depth);

// Throws the damage StoreError (naming the file, asking for a backup) when a
// quick check finds the file damaged. A missing file, or one that is no
// Haverlet store, is left for opening the store to create or refuse.
void RefuseDamagedStore(const QString& file);

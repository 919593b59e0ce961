#pragma once
#include <QMap>
#include <QString>

class Store;

// What a copy of the books found, checked on both sides.
struct BooksCopyResult
{
    QMap<QString, qint64> rows; // by table
    qint64 tenants = 0;         // whose balances agree
};

// Copies the books open in `from` into the books at `to` (a file, or a
// database on a server; the other engine or the same): every row of every
// table with its keys, in one unit of work. `to` must be empty: a file that
// does not exist yet (or is empty), a database without tables; anything else
// is refused before it is touched. Afterwards the rows of every table are
// counted on both sides and every tenant's balance (the stored one and the
// one its items and deposit make) compared; a difference is reported as a
// failure, naming what differs.
BooksCopyResult CopyBooks(Store& from, const QString& to);

// Replaces every row of the books open in `target` with those of `from`, in
// one unit of work, checked as CopyBooks checks before it is committed: a
// copy that differs leaves `target` as it was.
BooksCopyResult ReplaceBooks(Store& from, Store& target);

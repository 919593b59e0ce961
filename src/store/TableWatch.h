#pragma once
#include "Writes.h"

#include <QStringList>
#include <functional>

class QSqlDatabase;
class Store;

// What SQLite says of a statement as it prepares it (its authorizer, asked
// while it compiles the statement): the tables it reads and those it writes,
// whatever its text looks like. The declarations the views follow (Writes,
// the lists' reads) are held against it.
namespace TableWatch {

struct Tables
{
    QStringList read;    // lower case
    QStringList written; // lower case
};

// The tables of the statements that `prepare` has SQLite compile on `db`
// (one statement, or a whole reading: statements already prepared and kept
// are not compiled again); none on a server.
Tables of(const QSqlDatabase& db, const std::function<void()>& prepare);

// Holds `declared` against what SQLite said `sql` writes: a declaration
// that differs is a fault of the program (std::logic_error); a write
// declared nowhere is noted (NoteUndeclaredWrite).
void checkWrites(Store& store, const QString& sql, const Writes& declared, const QStringList& written);
// The same for the tables a list declares it reads.
void checkReads(const QString& sql, const QStringList& declared, const QStringList& read);

// While on, "DELETE FROM t" without a condition deletes row by row (SQLite
// otherwise empties the table in one step, unseen by its update hook).
void setDeletesRowByRow(Store& store, bool on);

} // namespace TableWatch

#pragma once
#include "Engine.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class Store;

// The data model as data: every table with its columns in stored order, the
// keys and the indexes. The store is created from it, and input checks read
// the widths of text columns from it.
enum class ColumnType { Text, Integer, Float, Money, Date, DateTime, Memo, Boolean, AutoNumber };

struct ColumnDef
{
    QString name;
    ColumnType type;
    int width = 0; // characters, for Text
    bool required = false;
    QString defaultValue; // SQL literal, empty for none
};

struct IndexDef
{
    QString name;
    QStringList columns; // a column's name, or an expression of quoted names: upper("ID")
    bool unique = false;
    QString where = {}; // a partial index: the rows it holds, names quoted ("Paid" = 'Yes'); empty for all
};

struct TableDef
{
    QString name;
    std::vector<ColumnDef> columns;
    QString primaryKey; // a single column, empty when the table has none
    std::vector<IndexDef> indexes;

    const ColumnDef* column(const QString& name) const;
};

namespace Schema {

// Raised with each change of the stored layout; older files are upgraded on opening.
constexpr int Version = 25;
// Marks a SQLite file as a Haverlet store ("HVLT").
constexpr int ApplicationId = 0x48564C54;
// The items the index baldetail_ClosedUneven holds: closed, yet paid other
// than charged (kept from books before whole cents). A statement that reads
// that index repeats this condition (its names unquoted, as the ledger's
// statements name columns on both engines).
constexpr const char* ClosedUnevenItems =
    "Paid = 'Yes' AND (coalesce(AmtPaid, 0) <> coalesce(Amount, 0) OR coalesce(LFPaid, 0) <> coalesce(LateFee, 0))";
// What an item adds to its tenant's balance, in cents: what was paid of its
// amount and late fee less the two (names unquoted, as above).
constexpr const char* ItemBalance =
    "coalesce(AmtPaid, 0) - coalesce(Amount, 0) + coalesce(LFPaid, 0) - coalesce(LateFee, 0)";

const std::vector<TableDef>& tables();
const TableDef& table(const QString& name);
// Width of a text column; 0 for other columns.
int width(const QString& table, const QString& column);

// The statements that create the whole store in an empty file (or database), in order.
// On a server the names are folded to lower case, as the server folds the
// unquoted names of the ledger's statements; money is BIGINT cents; keys are
// identity columns; a table without a key gets the `rowid` SQLite gives every
// table, so that "in the order stored" reads alike on both.
QStringList createStatements(Engine engine = Engine::SQLite);
// A statement written for SQLite as the server takes it: quoted names folded
// to lower case. Types are the same words on both except REAL (DOUBLE
// PRECISION on a server) and money (INTEGER cents on a file, BIGINT on a
// server), so a step that adds such a column gives its server form
// (Upgrade::server).
QString serverForm(const QString& sql);
// Names in the server's database: lower case.
QString serverName(const QString& name);

// The changes of the stored layout, oldest first: a step brings a file of
// version toVersion - 1 to toVersion. An older file runs every step it lacks,
// in one transaction with the version bump; createStatements() makes the
// newest layout at once. Each step is tested on a file made by the version
// before it (tests/store/fixtures).
//
// Both engines run the same steps. `statements` are written for SQLite and
// run on a server through serverForm(); where the engines differ (a money
// column, a date function), the step gives its server statements side by
// side in `server`, which then replace `statements` there:
//
//     {30, {"ALTER TABLE \"tenant\" ADD COLUMN \"Deposit\" INTEGER"}, {},
//          {"ALTER TABLE tenant ADD COLUMN deposit BIGINT"}},
struct Upgrade
{
    int toVersion;
    QStringList statements;
    // What SQL alone can not do, run after the statements in the same
    // transaction (empty for most steps).
    std::function<void(Store&)> run = {};
    // The server's own form of `statements`, where the engines differ; empty: the same.
    QStringList server = {};
    // A file is written compact after the upgrade: the step made whole tables
    // anew, and their old pages would stay free in the file.
    bool compact = false;

    QStringList statementsFor(Engine engine) const;
};
const std::vector<Upgrade>& upgrades();

// What books on a server hold beside their tables (made with the newest
// layout, and by the upgrade to it): the functions through which office
// staff write what they may not write directly (ServerRoles.h). They run
// with the rights of the role that made the books.
//   haverlet_log(status, computer, utcOffsetSeconds): a row of the log,
//     with the server's clock and the login's own name.
//   haverlet_change_payment(xNo, amount, discount, computer, utcOffsetSeconds):
//     a payment's amounts, logged as a change of a payment.
QStringList serverObjects();

// The rows every store holds from the start: the one property that
// everything lives in until the landlord adds another, and the expense
// categories.
QStringList seedStatements();

struct ReportRow
{
    QString code, name, description;
};
const std::vector<ReportRow>& reportRows();

} // namespace Schema

/*
 * Checks a store file on a read-only connection of its own, and compares its layout with the data
 * model's. CheckStoreFile opens that connection and check() reads the application id and version.
 * It then runs quick_check or integrity_check and compares the layout only if SQLite found
 * nothing. LayoutDifference replays the store's stored statements into an in-memory copy and
 * applies the upgrades that copy still needs. It then compares each table with a second in-memory
 * database made from the current schema. RefuseDamagedStore skips all of this for a file
 * StoreStamp knows is unchanged since it was sound; otherwise it runs a quick check and forgets
 * the stamp when damage is found.
 */
#include "StoreCheck.h"

#include "Schema.h"
#include "Store.h"
#include "StoreError.h"
#include "StoreStamp.h"
#include "store/Words.h"

#include <atomic>

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace {

constexpr int MaxProblems = 20;

// Atomic because checks may run in worker threads.
std::atomic<int> quickChecks{0};

// A database of its own in memory, gone with the object.
class MemoryDatabase
{
public:
    // A random name keeps connections made at the same time in different threads apart in Qt's
    // registry of connections.
    MemoryDatabase() : m_name("haverlet-layout-" + QUuid::createUuid().toString(QUuid::WithoutBraces))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", m_name);
        db.setDatabaseName(":memory:");
        db.open();
    }
    ~MemoryDatabase()
    {
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    MemoryDatabase(const MemoryDatabase&) = delete;
    MemoryDatabase& operator=(const MemoryDatabase&) = delete;

    QSqlDatabase db() const { return QSqlDatabase::database(m_name, false); }
    // Runs the statements in order; the first failure's words, empty when all ran.
    QString run(const QStringList& statements) const
    {
        QSqlQuery q(db());
        for (const QString& statement : statements)
            if (!q.exec(statement))
                return ErrorDetail(q.lastError());
        return {};
    }

private:
    QString m_name;
};

// Names compare as SQLite compares them: letter case aside.
QStringList lowered(QStringList names)
{
    for (QString& name : names)
        name = name.toLower();
    return names;
}

QMap<QString, QString> byLoweredName(const QMap<QString, QString>& indexes)
{
    QMap<QString, QString> out;
    for (auto it = indexes.cbegin(); it != indexes.cend(); ++it)
        out.insert(it.key().toLower(), it.value().toLower());
    return out;
}

// Returns only the first difference, tested in this order: missing table, missing column, extra
// column, column order, missing or different index, extra index. Example: got (id, Amount, date)
// and want (id, date, amount) have the same columns letter case aside, so the lowered lists differ
// only in order.
QString tableDifference(const QString& table, const TableLayout& got, const TableLayout& want)
{
    if (!got.exists)
        return Words::tr("table %1 is missing").arg(table);
    const QStringList gotColumns = lowered(got.columns);
    const QStringList wantColumns = lowered(want.columns);
    for (const QString& c : want.columns)
        if (!gotColumns.contains(c.toLower()))
            return Words::tr("table %1 has no column %2").arg(table, c);
    for (const QString& c : got.columns)
        if (!wantColumns.contains(c.toLower()))
            return Words::tr("table %1 has a column %2 it should not have").arg(table, c);
    if (gotColumns != wantColumns)
        return Words::tr("the columns of table %1 are not in their order").arg(table);
    const QMap<QString, QString> gotIndexes = byLoweredName(got.indexes);
    const QMap<QString, QString> wantIndexes = byLoweredName(want.indexes);
    for (auto it = want.indexes.cbegin(); it != want.indexes.cend(); ++it) {
        const QString name = it.key().toLower();
        if (!gotIndexes.contains(name))
            return Words::tr("table %1 has no index %2").arg(table, it.key());
        if (gotIndexes.value(name) != wantIndexes.value(name))
            return Words::tr("index %1 of table %2 should be %3").arg(it.key(), table, it.value());
    }
    for (auto it = got.indexes.cbegin(); it != got.indexes.cend(); ++it)
        if (!wantIndexes.contains(it.key().toLower()))
            return Words::tr("table %1 has an index %2 it should not have").arg(table, it.key());
    return {};
}

StoreCheckResult check(QSqlDatabase& db, const QString& file, CheckDepth depth)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // Only SQLite's verdict of damage counts as damage: a full or failing
    // disk, or a store another program keeps busy, is said as what it is.
    auto damaged = [&file](const QSqlError& error) {
        // Any error that is not damage leaves as a StoreError; damage becomes an unsound result
        // with SQLite's words.
        if (!IsDamage(error))
            throw StoreFailure(file, error);
        return StoreCheckResult{false, {ErrorDetail(error)}};
    };
    if (!q.exec("PRAGMA application_id") || !q.next())
        return damaged(q.lastError());
    const int appId = q.value(0).toInt();
    // Finished before the query object runs its next statement.
    q.finish();
    if (appId != Schema::ApplicationId)
        throw StoreError(Words::tr("The file %1 is not a Haverlet data store.").arg(file));
    if (!q.exec("PRAGMA user_version") || !q.next())
        return damaged(q.lastError());
    const int version = q.value(0).toInt();
    q.finish();
    // The result is marked newer and not sound, and the integrity check and layout comparison are
    // skipped.
    if (version > Schema::Version)
        return {false, {Words::tr("it was made by a newer version of Haverlet")}, {}, true};

    const QString pragma = depth == CheckDepth::Quick ? "quick_check" : "integrity_check";
    if (!q.exec(QString("PRAGMA %1(%2)").arg(pragma).arg(MaxProblems)))
        return damaged(q.lastError());
    StoreCheckResult result;
    while (q.next()) {
        // A finding may span lines under a heading that names the database.
        for (const QString& line : q.value(0).toString().split('\n', Qt::SkipEmptyParts))
            if (line != "ok" && !line.startsWith("***"))
                result.problems << line.trimmed();
    }
    if (q.lastError().isValid() && result.problems.isEmpty()) // the check itself stopped on the damage
        return damaged(q.lastError());
    q.finish();
    // The layout is compared only when SQLite found no damage, so a damaged file reports SQLite's
    // findings.
    if (result.problems.isEmpty()) {
        result.layout = LayoutDifference(db);
        if (!result.layout.isEmpty())
            result.problems << result.layout;
    }
    result.sound = result.problems.isEmpty();
    return result;
}

} // namespace

StoreCheckResult CheckStoreFile(const QString& file, CheckDepth depth)
{
    if (!QFileInfo(file).isFile())
        throw StoreError(Words::tr("There is no data store %1 to check.").arg(file));
    const QString name = "haverlet-check-" + QUuid::createUuid().toString(QUuid::WithoutBraces);
    StoreCheckResult result;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
        db.setDatabaseName(file);
        // Five seconds of waiting when another connection, such as the program's own, holds the
        // file busy.
        db.setConnectOptions("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000");
        try {
            if (db.open())
                result = check(db, file, depth);
            else if (IsDamage(db.lastError()))
                result = {false, {ErrorDetail(db.lastError())}};
            else
                throw StoreFailure(file, db.lastError());
        } catch (...) {
            db.close();
            // The handle is released here too, before the connection is removed on the failure
            // path.
            db = {};
            QSqlDatabase::removeDatabase(name);
            throw;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return result;
}

bool RefuseDamagedStore(const QString& file)
{
    // A missing file counts as sound: opening creates it.
    if (!QFileInfo(file).isFile())
        return true;
    if (StoreStamp::unchangedSinceSound(file))
        return true;
    ++quickChecks;
    StoreCheckResult result;
    try {
        result = CheckStoreFile(file, CheckDepth::Quick);
    } catch (const StoreError& e) {
        // Damage forgets the stamp and goes on to the caller; any other failure (no store, a busy
        // or failing disk) returns false and leaves opening to report it.
        if (e.isDamage()) {
            StoreStamp::forget(file);
            throw;
        }
        return false;
    }
    if (result.newer) // opening refuses a newer store in its own words
        return false;
    if (!result.sound) {
        StoreStamp::forget(file);
        // The message carries only the first finding; `true` marks the error as damage.
        throw StoreError(DamageText(file, result.problems.first()), true);
    }
    return true;
}

int QuickChecksMade()
{
    return quickChecks;
}

TableLayout StoredLayout(const QSqlDatabase& db, const QString& table)
{
    TableLayout layout;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // A table that reads back no columns counts as missing.
    q.exec(QString("PRAGMA table_info(\"%1\")").arg(table));
    while (q.next())
        layout.columns << q.value(1).toString();
    layout.exists = !layout.columns.isEmpty();
    // Only the indexes made by name: those SQLite makes for a key come with the table.
    struct Index
    {
        QString name;
        bool unique, partial;
    };
    // Gathered before reading index_info, because the same query object then runs those
    // statements.
    std::vector<Index> indexes;
    q.exec(QString("PRAGMA index_list(\"%1\")").arg(table));
    while (q.next())
        if (q.value(3).toString() == "c")
            indexes.push_back({q.value(1).toString(), q.value(2).toInt() == 1, q.value(4).toInt() == 1});
    for (const auto& [name, unique, partial] : indexes) {
        QStringList columns;
        q.exec(QString("PRAGMA index_info(\"%1\")").arg(name));
        while (q.next())
            columns << q.value(2).toString();
        layout.indexes.insert(
            name, QString(unique ? "unique (%1)" : "(%1)").arg(columns.join(", ")) + (partial ? " of some rows" : ""));
    }
    return layout;
}

QString LayoutDifference(const QSqlDatabase& db)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec("PRAGMA user_version") || !q.next())
        return Words::tr("its version can not be read (%1)").arg(ErrorDetail(q.lastError()));
    const int version = q.value(0).toInt();
    q.finish();
    if (version > Schema::Version)
        return Words::tr("it was made by a newer version of Haverlet");

    // The store's layout alone, in memory, brought up to date as opening it would.
    QStringList layout;
    // Tables come first, then indexes, then the rest, each group in the order it was made, so each
    // statement finds what it refers to when it is replayed. Automatic indexes have no sql and are
    // left out.
    if (!q.exec("SELECT sql FROM sqlite_master WHERE sql IS NOT NULL AND name NOT LIKE 'sqlite%'"
                " ORDER BY CASE type WHEN 'table' THEN 0 WHEN 'index' THEN 1 ELSE 2 END, rowid"))
        return Words::tr("its layout can not be read (%1)").arg(ErrorDetail(q.lastError()));
    while (q.next())
        layout << q.value(0).toString();
    q.finish();
    const MemoryDatabase copy;
    if (const QString failed = copy.run(layout); !failed.isEmpty())
        return Words::tr("its layout can not be read (%1)").arg(failed);
    // Only the steps above the store's version run, in the order upgrades() lists them, as opening
    // would run them.
    for (const Schema::Upgrade& step : Schema::upgrades())
        if (step.toVersion > version)
            if (const QString failed = copy.run(step.statements); !failed.isEmpty())
                return Words::tr("it can not be brought up to version %1 (%2)").arg(step.toVersion).arg(failed);

    const MemoryDatabase made;
    made.run(Schema::createStatements());
    // Only the data model's tables are compared: a table the store has beyond them is not
    // reported.
    for (const TableDef& t : Schema::tables())
        if (const QString difference = tableDifference(t.name, StoredLayout(copy.db(), t.name),
                                                       StoredLayout(made.db(), t.name));
            !difference.isEmpty())
            return difference;
    return {};
}

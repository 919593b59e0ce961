#include "Store.h"

#include "BooksLocation.h"
#include "OwnerOnly.h"
#include "Schema.h"
#include "ServerStore.h"
#include "Statement.h"
#include "StoreStamp.h"
#include "store/Words.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStorageInfo>
#include <QUuid>
#include <mutex>
#include <pwd.h>
#include <unistd.h>
#include <unordered_map>
#include <utility>

namespace {

// The server's SQLSTATEs the store tells apart.
bool isConflictState(const QString& state)
{
    return state == "40001" || state == "40P01"; // serialization failure, deadlock
}

// What the user reads about a failed statement on a server.
[[noreturn]] void throwServerFailure(const QString& address, const QSqlError& error)
{
    const QString state = error.nativeErrorCode();
    const QString detail = ErrorDetail(error);
    if (isConflictState(state))
        throw ConflictError(
            Words::tr("Someone else changed the same books on the server %1 at the same moment. Nothing was saved: "
                      "please try again.")
                .arg(address));
    if (state == "42501")
        throw StoreError(Words::tr("The server of the books %1 does not allow you this (%2). Nothing was saved.")
                             .arg(address, detail));
    if (state == "25006")
        throw StoreError(Words::tr("The books %1 are open for reading only. Nothing was saved.").arg(address));
    if (state.startsWith("08") || state.startsWith("57P") || error.type() == QSqlError::ConnectionError)
        throw StoreError(Words::tr("The connection to the server of the books %1 was lost (%2). Nothing was saved: "
                                   "check the network and start again.")
                             .arg(address, detail));
    throw StoreError(QString("%1: %2").arg(address, error.text()));
}

QString loginName()
{
    const passwd* pw = getpwuid(geteuid());
    return pw ? QString::fromLocal8Bit(pw->pw_name) : QString();
}

// Per store on a server: the tables written by the unit of work under way,
// and who hears of each commit.
struct ServerState
{
    QStringList written;
    std::function<void(const QStringList&)> committed;
};
std::mutex serverLock;
std::unordered_map<const Store*, ServerState> serverStates;

ServerState& stateOf(const Store& store)
{
    const std::lock_guard<std::mutex> lock(serverLock);
    return serverStates[&store];
}

// The first value of a statement run while opening books on a server.
QVariant readFirst(Store& store, const QString& sql)
{
    QSqlQuery q(store.database());
    if (!q.exec(sql) || !q.next()) {
        // A login no owner granted anything to yet.
        if (q.lastError().nativeErrorCode() == "42501")
            throw StoreError(Words::tr("Your login may not read the books %1: ask the owner of the books to grant it "
                                       "access.")
                                 .arg(store.filePath()));
        throw StoreError(Words::tr("The books %1 can not be read: %2").arg(store.filePath(), q.lastError().text()));
    }
    return q.value(0);
}

// The newest layout in an empty database. The server has no file header for
// the mark and the layout version: a table of one row holds them.
void createServer(Store& store)
{
    store.begin();
    try {
        for (const QString& statement : Schema::createStatements(Engine::PostgreSQL))
            store.exec(statement);
        for (const QString& statement : Schema::seedStatements())
            store.exec(Schema::serverForm(statement));
        QSqlQuery q(store.database());
        q.prepare("INSERT INTO report(ReportCode, ReportName, Description) VALUES(?, ?, ?)");
        for (const Schema::ReportRow& r : Schema::reportRows()) {
            q.addBindValue(r.code);
            q.addBindValue(r.name);
            q.addBindValue(r.description);
            if (!q.exec())
                store.fail(q.lastError());
        }
        q.finish();
        ResetServerKeys(store);
        store.exec("CREATE TABLE haverlet_layout (applicationid INTEGER NOT NULL, version INTEGER NOT NULL)");
        store.exec(
            QString("INSERT INTO haverlet_layout VALUES (%1, %2)").arg(Schema::ApplicationId).arg(Schema::Version));
        store.commit();
    } catch (...) {
        store.rollback();
        throw;
    }
}

// Connects to the books at `address` on a server as connection `connection`,
// makes the layout in an empty database; the layout version found.
int openServer(Store& store, const QString& connection, const QString& address)
{
    const BooksLocation where = BooksLocation::parse(address);
    QSqlDatabase db = where.serverConnection(connection);
    if (!db.isValid())
        throw StoreError(Words::tr("The books %1 are on a PostgreSQL server, and this computer lacks the program's "
                                   "driver for it (Debian package libqt6sql6-psql).")
                             .arg(address));
    if (!db.open()) {
        const QString why = db.lastError().databaseText().trimmed().isEmpty() ? db.lastError().text().trimmed()
                                                                              : db.lastError().databaseText().trimmed();
        const QString role = where.user.isEmpty() ? loginName() : where.user;
        if (why.contains("no password supplied"))
            throw PasswordNeeded(address, role);
        if (why.contains("password authentication failed"))
            throw PasswordRefused(address, role);
        throw StoreError(Words::tr("The books %1 can not be opened: %2").arg(address, why));
    }
    // Notices (an index that already exists, ...) are no news to the user.
    store.exec("SET client_min_messages = warning");
    const bool marked = readFirst(store, "SELECT to_regclass('haverlet_layout') IS NOT NULL").toBool();
    const int objects =
        readFirst(store, "SELECT count(*) FROM information_schema.tables WHERE table_schema = current_schema()")
            .toInt();
    if (!marked && objects == 0) {
        createServer(store);
        return Schema::Version;
    }
    if (!marked || readFirst(store, "SELECT applicationid FROM haverlet_layout").toInt() != Schema::ApplicationId)
        throw StoreError(Words::tr("The database %1 is not a Haverlet data store.").arg(address));
    const int version = readFirst(store, "SELECT version FROM haverlet_layout").toInt();
    if (version > Schema::Version)
        throw StoreError(Words::tr("The data store %1 was made by a newer version of Haverlet.").arg(address));
    return version;
}

std::mutex booksLock;
QStringList& booksInUse()
{
    static QStringList files;
    return files;
}

} // namespace

BooksInUse::BooksInUse(const QString& storeFile) : m_file(QFileInfo(storeFile).absoluteFilePath())
{
    const std::lock_guard<std::mutex> lock(booksLock);
    booksInUse() << m_file;
}

BooksInUse::~BooksInUse()
{
    const std::lock_guard<std::mutex> lock(booksLock);
    booksInUse().removeOne(m_file);
}

QStringList BooksInUse::files()
{
    const std::lock_guard<std::mutex> lock(booksLock);
    return booksInUse();
}

Store::Store(const QString& filePath) :
    m_filePath(BooksLocation::isServerAddress(filePath) ? BooksLocation::parse(filePath).text()
                                                        : QFileInfo(filePath).absoluteFilePath()),
    m_inUse(m_filePath),
    m_connection("haverlet-" + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    try {
        openOrCreate();
    } catch (...) {
        m_prepared.clear();
        QSqlDatabase::database(m_connection, false).close();
        QSqlDatabase::removeDatabase(m_connection);
        throw;
    }
}

Store::~Store()
{
    m_prepared.clear(); // before the connection goes
    {
        const std::lock_guard<std::mutex> lock(serverLock);
        serverStates.erase(this);
    }
    bool closed = false;
    {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        if (db.isOpen()) {
            if (m_depth > 0)
                db.rollback();
            db.close();
            closed = true;
        }
    }
    QSqlDatabase::removeDatabase(m_connection);
    // Closed, the file holds what was written (unless another connection
    // keeps a write-ahead log open, which StoreStamp sees).
    if (closed && m_foundSound && !m_damaged && !BooksLocation::isServerAddress(m_filePath))
        StoreStamp::keepSound(m_filePath);
}

std::optional<QSqlQuery> Store::takePrepared(const QString& sql)
{
    const auto it = m_prepared.find(sql);
    if (it == m_prepared.end() || it->empty())
        return std::nullopt;
    QSqlQuery query = std::move(it->back());
    it->pop_back();
    --m_preparedCount;
    return query;
}

void Store::keepPrepared(const QString& sql, QSqlQuery query)
{
    // Statements made with values in their text would pile up: start again.
    constexpr int MostKept = 500;
    if (m_preparedCount >= MostKept) {
        m_prepared.clear();
        m_preparedCount = 0;
    }
    m_prepared[sql].push_back(std::move(query));
    ++m_preparedCount;
}

QString Store::fileIn(const QString& homeFolder)
{
    return QDir(homeFolder).filePath("Data/haverlet.db");
}

QSqlDatabase Store::database() const
{
    return QSqlDatabase::database(m_connection, false);
}

void Store::exec(const QString& sql)
{
    QSqlQuery q(database());
    if (!q.exec(sql))
        fail(q.lastError());
}

void Store::fail(const QSqlError& error)
{
    if (OnServer(*this)) {
        m_failed = m_failed || m_depth > 0;
        throwServerFailure(m_filePath, error);
    }
    if (IsDamage(error))
        markDamaged(ErrorDetail(error));
    // Once damage is known, a refused write is the damage too, not a read-only file.
    if (m_damaged)
        throw StoreError(m_damageMessage, true);
    throw StoreFailure(m_filePath, error);
}

void Store::markDamaged(const QString& detail)
{
    if (m_damaged)
        return;
    m_damaged = true;
    m_damageMessage = DamageText(m_filePath, detail);
    if (!BooksLocation::isServerAddress(m_filePath))
        StoreStamp::forget(m_filePath);
    // The engine itself refuses every write from now on, inside a unit of work or not.
    QSqlQuery(database()).exec(OnServer(*this) ? "SET default_transaction_read_only = on" : "PRAGMA query_only = 1");
    if (m_onDamage)
        m_onDamage(m_damageMessage);
}

QVariant Store::readOnOpen(const QString& sql)
{
    QSqlQuery q(database());
    if (!q.exec(sql) || !q.next()) {
        if (IsDamage(q.lastError()) || !NoDamageText(m_filePath, q.lastError()).isEmpty())
            throw StoreFailure(m_filePath, q.lastError());
        throw StoreError(Words::tr("The file %1 is not a Haverlet data store or is damaged (%2).")
                             .arg(m_filePath, q.lastError().text()));
    }
    return q.value(0);
}

void Store::openOrCreate()
{
    if (BooksLocation::isServerAddress(m_filePath)) {
        const int version = openServer(*this, m_connection, m_filePath);
        if (version < Schema::Version)
            upgrade(version);
        checkTables();
        return;
    }
    const QFileInfo info(m_filePath);
    if (info.exists() && !info.isFile())
        throw StoreError(Words::tr("The data store %1 is not a file.").arg(m_filePath));
    // The books hold tenants' personal data and the lock password: readable
    // by their owner only, from the moment the files exist.
    if (info.exists())
        NarrowToOwner(m_filePath);
    else
        CreateOwnerOnly(m_filePath);

    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", m_connection);
    db.setDatabaseName(m_filePath);
    db.setConnectOptions("QSQLITE_BUSY_TIMEOUT=5000");
    if (!db.open())
        throw StoreError(Words::tr("The data store %1 cannot be opened: %2").arg(m_filePath, db.lastError().text()));

    // What is deleted or replaced (a secret an upgrade hashes, one that leaves
    // for the secret store, a tenant's details) is overwritten in the file,
    // whatever the SQLite build's default.
    exec("PRAGMA secure_delete=ON");
    // Read before writing anything: a foreign or damaged file must stay as it is.
    const int appId = readOnOpen("PRAGMA application_id").toInt();
    const int version = readOnOpen("PRAGMA user_version").toInt();
    const int objects = readOnOpen("SELECT count(*) FROM sqlite_master").toInt();

    if (appId == 0 && version == 0 && objects == 0) {
        create();
    } else if (appId != Schema::ApplicationId) {
        throw StoreError(Words::tr("The file %1 is not a Haverlet data store.").arg(m_filePath));
    } else if (version > Schema::Version) {
        throw StoreError(Words::tr("The data store %1 was made by a newer version of Haverlet.").arg(m_filePath));
    } else if (version < Schema::Version) {
        upgrade(version);
    }
    checkTables();
    if (readOnOpen("PRAGMA journal_mode=WAL").toString().compare("wal", Qt::CaseInsensitive) != 0)
        throw StoreError(Words::tr("The data store %1 cannot be opened for writing.").arg(m_filePath));
    exec("PRAGMA synchronous=NORMAL");
}

void Store::checkTables()
{
    QSqlQuery q(database());
    q.prepare(OnServer(*this) ? "SELECT 1 FROM information_schema.tables WHERE table_schema = current_schema()"
                                " AND table_name = ?"
                              : "SELECT 1 FROM sqlite_master WHERE type='table' AND name=?");
    for (const TableDef& t : Schema::tables()) {
        q.addBindValue(OnServer(*this) ? Schema::serverName(t.name) : t.name);
        if (!q.exec() || !q.next())
            throw StoreError(
                Words::tr("The data store %1 is damaged: the table %2 is missing.").arg(m_filePath, t.name));
        q.finish();
    }
}

void Store::create()
{
    begin();
    try {
        for (const QString& statement : Schema::createStatements() + Schema::seedStatements())
            exec(statement);
        QSqlQuery q(database());
        q.prepare("INSERT INTO report(ReportCode, ReportName, Description) VALUES(?, ?, ?)");
        for (const Schema::ReportRow& r : Schema::reportRows()) {
            q.addBindValue(r.code);
            q.addBindValue(r.name);
            q.addBindValue(r.description);
            if (!q.exec())
                throw StoreError(q.lastError().text());
        }
        exec(QString("PRAGMA application_id=%1").arg(Schema::ApplicationId));
        exec(QString("PRAGMA user_version=%1").arg(Schema::Version));
        commit();
    } catch (...) {
        rollback();
        throw;
    }
}

void Store::upgrade(int fromVersion)
{
    begin();
    try {
        for (const Schema::Upgrade& step : Schema::upgrades()) {
            if (step.toVersion <= fromVersion)
                continue;
            for (const QString& statement : step.statementsFor(EngineOf(*this)))
                exec(statement);
            if (step.run)
                step.run(*this);
        }
        exec(OnServer(*this) ? QString("UPDATE haverlet_layout SET version = %1").arg(Schema::Version)
                             : QString("PRAGMA user_version=%1").arg(Schema::Version));
        commit();
    } catch (...) {
        rollback();
        throw;
    }
}

void Store::checkpoint()
{
    if (OnServer(*this))
        return;
    QSqlQuery q(database());
    q.exec("PRAGMA wal_checkpoint(PASSIVE)");
}

void Store::writeSnapshot(const QString& file)
{
    Statement(*this, "VACUUM INTO :file").bind(":file", file).exec();
}

int Store::schemaVersion()
{
    return Statement(*this, OnServer(*this) ? "SELECT version FROM haverlet_layout" : "PRAGMA user_version")
        .scalar()
        .toInt();
}

void Store::checkpoint(const QString& filePath)
{
    if (!QFileInfo(filePath).isFile())
        return;
    const QString name = "haverlet-checkpoint-" + QUuid::createUuid().toString(QUuid::WithoutBraces);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
        db.setDatabaseName(filePath);
        db.setConnectOptions("QSQLITE_BUSY_TIMEOUT=5000");
        if (db.open()) {
            QSqlQuery q(db);
            q.exec("PRAGMA wal_checkpoint(PASSIVE)");
            q.finish();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
}

DeferredCheckpoint::DeferredCheckpoint(Store& store) : m_store(store)
{
    if (!OnServer(m_store))
        m_store.exec("PRAGMA wal_autocheckpoint=0");
}

DeferredCheckpoint::~DeferredCheckpoint()
{
    if (OnServer(m_store))
        return;
    QSqlQuery q(m_store.database());
    q.exec("PRAGMA wal_autocheckpoint=1000"); // SQLite's default
}

void Store::begin()
{
    if (m_damaged)
        throw StoreError(m_damageMessage, true);
    if (m_depth++ > 0)
        return;
    m_failed = false;
    if (OnServer(*this))
        stateOf(*this).written.clear();
    try {
        // On a server every unit of work sees the books as if it ran alone;
        // one that loses to another's is refused as a conflict (and may run again).
        exec(OnServer(*this) ? "BEGIN ISOLATION LEVEL SERIALIZABLE" : "BEGIN IMMEDIATE");
    } catch (...) {
        m_depth = 0;
        throw;
    }
}

void Store::commit()
{
    if (m_depth <= 0)
        throw StoreError(Words::tr("commit without a unit of work"));
    if (--m_depth > 0)
        return;
    if (m_failed || m_damaged) {
        rollbackNow();
        if (m_damaged)
            throw StoreError(m_damageMessage, true);
        throw StoreError(Words::tr("The change was rolled back after an earlier failure."));
    }
    QSqlQuery q(database());
    // Others with the books open hear which tables changed, once the unit
    // commits (the server holds a notice back until then, and drops it with
    // a rollback).
    if (OnServer(*this) && !stateOf(*this).written.isEmpty()) {
        q.prepare("SELECT pg_notify('haverlet_changes', ?)");
        q.addBindValue(stateOf(*this).written.join(','));
        if (!q.exec()) {
            const QSqlError error = q.lastError();
            q.finish();
            rollbackNow();
            fail(error);
        }
        q.finish();
    }
    if (!q.exec("COMMIT")) {
        // A refused COMMIT (a busy file, a deferred constraint, damage) leaves
        // SQLite's transaction open: end it, so the connection takes the next unit.
        const QSqlError error = q.lastError();
        q.finish();
        rollbackNow();
        fail(error);
    }
    if (OnServer(*this)) {
        ServerState& state = stateOf(*this);
        const QStringList written = std::exchange(state.written, {});
        if (!written.isEmpty() && state.committed)
            state.committed(written);
    }
}

Engine EngineOf(const Store& store)
{
    return store.database().driverName() == "QPSQL" ? Engine::PostgreSQL : Engine::SQLite;
}

void NoteWritten(Store& store, const QString& table)
{
    QStringList& written = stateOf(store).written;
    const QString name = table.toLower();
    if (!written.contains(name))
        written << name;
}

void SetServerCommitted(Store& store, std::function<void(const QStringList&)> committed)
{
    stateOf(store).committed = std::move(committed);
}

void Store::rollbackNow()
{
    if (OnServer(*this))
        stateOf(*this).written.clear();
    QSqlQuery q(database());
    q.exec("ROLLBACK");
}

void Store::rollback()
{
    if (m_depth <= 0)
        return;
    if (--m_depth > 0) {
        m_failed = true; // the outermost unit must not commit half a change
        return;
    }
    rollbackNow();
}

namespace {

// SQLite's primary result code of a failure; 0 when it gave none. The low
// byte is the primary code, also when SQLite reports an extended one.
int primaryCode(const QSqlError& error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok) & 0xff;
    return ok ? code : 0;
}

} // namespace

bool IsDamage(const QSqlError& error)
{
    const int code = primaryCode(error);
    return code == 11 || code == 26;
}

QString ErrorDetail(const QSqlError& error)
{
    const QString detail = error.databaseText().trimmed();
    return detail.isEmpty() ? error.text().trimmed() : detail;
}

QString DamageText(const QString& file, const QString& detail)
{
    return Words::tr("The data store %1 is damaged (%2). Nothing more is written to it: restore your books from a "
                     "backup.")
        .arg(file, detail.trimmed());
}

StoreError StoreFailure(const QString& file, const QSqlError& error)
{
    if (IsDamage(error))
        return StoreError(DamageText(file, ErrorDetail(error)), true);
    const QString why = NoDamageText(file, error);
    return StoreError(why.isEmpty() ? QString("%1: %2").arg(file, error.text()) : why);
}

QString NoDamageText(const QString& file, const QSqlError& error)
{
    // A busy, full or read-only store is no damage: the books are as they
    // were, and the user can act on the cause.
    switch (primaryCode(error)) {
    case 5: // busy
    case 6: // locked
        return Words::tr("Another program is changing the books in %1 just now. Nothing was saved: please try again "
                         "in a moment.")
            .arg(file);
    case 13: // full
        return Words::tr("The disk that holds the books %1 is full. Nothing was saved: make room on the disk and try "
                         "again.")
            .arg(file);
    case 8: // read-only
        return Words::tr("The books %1 can not be written: the file or its disk is read-only. Nothing was saved.")
            .arg(file);
    case 10: // I/O error: on a disk with no room left, that is what it is
        if (QStorageInfo(QFileInfo(file).absolutePath()).bytesAvailable() < 64 * 1024)
            return NoDamageText(file, QSqlError({}, {}, QSqlError::StatementError, "13"));
        return Words::tr("The disk that holds the books %1 could not be read or written (%2). Nothing was saved: make "
                         "sure the disk has room and works, then try again.")
            .arg(file, ErrorDetail(error));
    default: return {};
    }
}

void ResetServerKeys(Store& store)
{
    if (!OnServer(store))
        return;
    for (const TableDef& t : Schema::tables())
        for (const ColumnDef& c : t.columns)
            if (c.type == ColumnType::AutoNumber) {
                const QString table = Schema::serverName(t.name), column = Schema::serverName(c.name);
                store.exec(QString("SELECT setval(pg_get_serial_sequence('\"%1\"', '%2'), coalesce(max(\"%2\"), 0) + 1,"
                                   " false) FROM \"%1\"")
                               .arg(table, column));
            }
}

QVariant dateValue(const QDate& d)
{
    return d.isValid() ? QVariant(d.toString(Qt::ISODate)) : QVariant(QMetaType(QMetaType::QString));
}

QDate dateFrom(const QVariant& v)
{
    return v.isNull() ? QDate() : QDate::fromString(v.toString().left(10), Qt::ISODate);
}

#include "Store.h"

#include "BooksLocation.h"
#include "OwnerOnly.h"
#include "Schema.h"
#include "ServerSession.h"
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

// What the user reads about a failed statement on a server; `inUnit`: it
// failed inside a unit of work, which is rolled back.
[[noreturn]] void throwServerFailure(const QString& address, const QSqlError& error, bool inUnit)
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
    if (state == "55P03")
        throw StoreError(Words::tr("Another desk has been working on the whole of the books %1 for a long while (a "
                                   "start-up, a copy or a restore). Nothing was saved: please try again in a moment.")
                             .arg(address));
    if (state.startsWith("08") || state.startsWith("57P") || error.type() == QSqlError::ConnectionError) {
        if (inUnit)
            throw StoreError(Words::tr("The books' server %1 went away (%2); nothing was saved. Check that it runs "
                                       "and that the network reaches it, then start again.")
                                 .arg(address, detail));
        throw StoreError(Words::tr("The books' server %1 went away (%2). Check that it runs and that the network "
                                   "reaches it, then start again.")
                             .arg(address, detail));
    }
    throw StoreError(QString("%1: %2").arg(address, error.text()));
}

// The books' lock on a server (an advisory lock of the database, named by the
// program's mark): a unit of one tenant holds it shared, a unit of the whole
// books exclusively. Held until the unit ends.
const QString booksLockKey = QString::number(Schema::ApplicationId);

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
    QStringList undeclared;
};
std::mutex serverLock;
std::unordered_map<const Store*, ServerState> serverStates;

ServerState& stateOf(const Store& store)
{
    const std::lock_guard<std::mutex> lock(serverLock);
    return serverStates[&store];
}

// The newest layout in an empty database. The server has no file header for
// the mark and the layout version: a table of one row holds them.
void createServer(Store& store, bool leaveOpen)
{
    store.begin();
    try {
        for (const QString& statement : Schema::createStatements(Engine::PostgreSQL))
            store.exec(statement);
        for (const QString& statement : Schema::seedStatements())
            store.exec(Schema::serverForm(statement));
        Statement insert(store, "INSERT INTO report(ReportCode, ReportName, Description) VALUES(:c, :n, :d)",
                         Writes{"report"});
        for (const Schema::ReportRow& r : Schema::reportRows())
            insert.bind(":c", r.code).bind(":n", r.name).bind(":d", r.description).exec();
        ResetServerKeys(store);
        store.exec("CREATE TABLE haverlet_layout (applicationid INTEGER NOT NULL, version INTEGER NOT NULL)");
        store.exec(
            QString("INSERT INTO haverlet_layout VALUES (%1, %2)").arg(Schema::ApplicationId).arg(Schema::Version));
        for (const QString& statement : Schema::serverObjects())
            store.exec(statement);
        if (!leaveOpen)
            store.commit();
    } catch (...) {
        store.rollback();
        throw;
    }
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

Store::Store(const QString& filePath, StoreOpening opening) :
    m_filePath(BooksLocation::isServerAddress(filePath) ? BooksLocation::parse(filePath).text()
                                                        : QFileInfo(filePath).absoluteFilePath()),
    m_inUse(m_filePath),
    m_connection("haverlet-" + QUuid::createUuid().toString(QUuid::WithoutBraces)),
    m_opening(opening)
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
    if (m_server) {
        // A unit left open ends with the connection; a rollback spoken to a
        // server that went away would only add noise.
        if (m_depth > 0)
            m_server->rollback();
        m_server.reset();
    }
    bool closed = false;
    {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        if (db.isOpen()) {
            if (m_depth > 0 && !OnServer(*this))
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
    if (m_server) {
        QSqlError error;
        m_server->runText(sql.toUtf8(), error);
        if (error.type() != QSqlError::NoError)
            fail(error);
        return;
    }
    QSqlQuery q(database());
    if (!q.exec(sql))
        fail(q.lastError());
}

qint64 Store::statementsSent() const
{
    return m_server ? m_server->statementsSent() : 0;
}

void Store::fail(const QSqlError& error)
{
    if (OnServer(*this)) {
        m_failed = m_failed || m_depth > 0;
        throwServerFailure(m_filePath, error, m_depth > 0);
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
    if (m_server) {
        QSqlError ignored;
        m_server->runText("SET default_transaction_read_only = on", ignored);
    } else {
        QSqlQuery(database()).exec("PRAGMA query_only = 1");
    }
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

void Store::openServer()
{
    const BooksLocation where = BooksLocation::parse(m_filePath);
    QSqlDatabase db = where.serverConnection(m_connection);
    if (!db.isValid())
        throw StoreError(Words::tr("The books %1 are on a PostgreSQL server, and this computer lacks the program's "
                                   "driver for it (Debian package libqt6sql6-psql).")
                             .arg(m_filePath));
    if (!db.open()) {
        const QString why = db.lastError().databaseText().trimmed().isEmpty() ? db.lastError().text().trimmed()
                                                                              : db.lastError().databaseText().trimmed();
        const QString role = where.user.isEmpty() ? loginName() : where.user;
        if (why.contains("no password supplied"))
            throw PasswordNeeded(m_filePath, role);
        if (why.contains("password authentication failed"))
            throw PasswordRefused(m_filePath, role);
        throw StoreError(Words::tr("The books %1 can not be opened: %2").arg(m_filePath, why));
    }
    m_server = ServerSession::of(db);
    if (!m_server)
        throw StoreError(Words::tr("The books %1 can not be opened: %2").arg(m_filePath, db.lastError().text()));
    // Notices (an index that already exists, ...) are no news to the user. A
    // unit that waits for another desk's long one gives up after a while
    // rather than for ever.
    exec("SET client_min_messages = warning; SET lock_timeout = '2min'");

    // One look at the catalogue: what tables there are.
    const QStringList tables = serverTables();
    const bool inOneUnit = m_opening == StoreOpening::NewBooksInOneUnit;
    if (tables.isEmpty()) {
        createServer(*this, inOneUnit);
        checkTables(serverTables());
        return;
    }
    if (inOneUnit)
        throw StoreError(
            Words::tr("The books can not be copied to %1: %2.")
                .arg(m_filePath, Words::tr("the database holds tables already. Copy them to a new, empty database")));
    if (!tables.contains("haverlet_layout"))
        throw StoreError(Words::tr("The database %1 is not a Haverlet data store.").arg(m_filePath));
    QSqlError error;
    const ServerRows layout = m_server->run("SELECT applicationid, version FROM haverlet_layout", {}, error);
    if (error.nativeErrorCode() == "42501") // a login no owner granted anything to yet
        throw StoreError(Words::tr("Your login may not read the books %1: ask the owner of the books to grant it "
                                   "access.")
                             .arg(m_filePath));
    if (error.type() != QSqlError::NoError || layout.count() == 0)
        throw StoreError(Words::tr("The books %1 can not be read: %2").arg(m_filePath, error.text()));
    if (layout.value(0, 0).toInt() != Schema::ApplicationId)
        throw StoreError(Words::tr("The database %1 is not a Haverlet data store.").arg(m_filePath));
    const int version = layout.value(0, 1).toInt();
    if (version > Schema::Version)
        throw StoreError(Words::tr("The data store %1 was made by a newer version of Haverlet.").arg(m_filePath));
    if (version < Schema::Version) {
        upgrade(version);
        checkTables(serverTables());
    } else {
        checkTables(tables);
    }
}

QStringList Store::serverTables()
{
    QSqlError error;
    const ServerRows rows = m_server->run("SELECT c.relname FROM pg_class c JOIN pg_namespace n ON n.oid = "
                                          "c.relnamespace WHERE n.nspname = current_schema() AND c.relkind = 'r'",
                                          {}, error);
    if (error.type() != QSqlError::NoError)
        throw StoreError(Words::tr("The books %1 can not be read: %2").arg(m_filePath, error.text()));
    QStringList names;
    for (int i = 0; i < rows.count(); ++i)
        names << rows.value(i, 0).toString();
    return names;
}

void Store::openOrCreate()
{
    if (BooksLocation::isServerAddress(m_filePath)) {
        openServer();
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

void Store::checkTables(const QStringList& present)
{
    const auto missing = [this](const TableDef& t) {
        return StoreError(Words::tr("The data store %1 is damaged: the table %2 is missing.").arg(m_filePath, t.name));
    };
    if (m_server) {
        for (const TableDef& t : Schema::tables())
            if (!present.contains(Schema::serverName(t.name)))
                throw missing(t);
        return;
    }
    QSqlQuery q(database());
    q.prepare("SELECT 1 FROM sqlite_master WHERE type='table' AND name=?");
    for (const TableDef& t : Schema::tables()) {
        q.addBindValue(t.name);
        if (!q.exec() || !q.next())
            throw missing(t);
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
    bool compact = false;
    begin();
    try {
        for (const Schema::Upgrade& step : Schema::upgrades()) {
            if (step.toVersion <= fromVersion)
                continue;
            for (const QString& statement : step.statementsFor(EngineOf(*this)))
                exec(statement);
            if (step.run)
                step.run(*this);
            compact = compact || step.compact;
        }
        exec(OnServer(*this) ? QString("UPDATE haverlet_layout SET version = %1").arg(Schema::Version)
                             : QString("PRAGMA user_version=%1").arg(Schema::Version));
        commit();
    } catch (...) {
        rollback();
        throw;
    }
    // Free pages of tables made anew would keep the file at their size and
    // slow the writes that look for room among them. The books are whole
    // either way, so a file that can not be written compact now (another
    // program reading it) stays as it is.
    if (compact && !OnServer(*this)) {
        QSqlQuery q(database());
        q.exec("VACUUM");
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

void Store::begin(UnitScope scope, const QString& tenantId)
{
    if (m_damaged)
        throw StoreError(m_damageMessage, true);
    if (m_depth > 0) {
        ++m_depth;
        // A second tenant's unit inside a tenant's unit takes that tenant too.
        if (m_server && scope == UnitScope::Tenant && !m_lockedTenants.isEmpty()
            && !m_lockedTenants.contains(tenantId)) {
            try {
                lockTenant(tenantId, false);
            } catch (...) {
                --m_depth;
                m_failed = true; // the outermost unit must not commit half a change
                throw;
            }
        }
        return;
    }
    m_failed = false;
    // Counted as begun from here: a failure on the way is a failed unit of
    // work, of which nothing was saved.
    m_depth = 1;
    try {
        if (!m_server) {
            exec(scope == UnitScope::Reading ? "BEGIN" : "BEGIN IMMEDIATE");
        } else {
            stateOf(*this).written.clear();
            m_lockedTenants.clear();
            // Every unit that writes takes the books' lock: shared for one
            // tenant's unit (and that tenant's balance row FOR UPDATE), whole
            // for any other. So a unit never meets another's half-done work
            // on the rows it touches, and under READ COMMITTED each of its
            // statements sees all that was committed before it: what it
            // reads stays as read until it commits (the others that could
            // change it wait for its lock), which is what SERIALIZABLE would
            // guarantee, without that level's predicate locks, which spread
            // from one tenant's rows to whole tables and made payments of
            // different tenants refuse each other. A reading unit sees one
            // moment's books and waits for nobody.
            switch (scope) {
            case UnitScope::Reading: exec("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY"); break;
            case UnitScope::Books:
                exec("BEGIN ISOLATION LEVEL READ COMMITTED");
                exec("SELECT pg_advisory_xact_lock(" + booksLockKey + ")");
                break;
            case UnitScope::Tenant:
                exec("BEGIN ISOLATION LEVEL READ COMMITTED");
                lockTenant(tenantId, true);
                break;
            }
        }
    } catch (...) {
        if (m_server)
            m_server->rollback();
        m_depth = 0;
        throw;
    }
}

void Store::lockTenant(const QString& tenantId, bool withBooks)
{
    // The books' lock first, then the tenant's row: a unit waiting for the
    // books never holds a tenant another unit waits for.
    Statement lock(*this,
                   withBooks ? "SELECT pg_advisory_xact_lock_shared(" + booksLockKey
                           + "), (SELECT 1 FROM balance WHERE TenantID = :id FOR UPDATE)"
                             : QString("SELECT 1 FROM balance WHERE TenantID = :id FOR UPDATE"));
    lock.bind(":id", tenantId).exec();
    m_lockedTenants << tenantId;
}

void Store::commit()
{
    if (m_depth <= 0)
        throw StoreError(Words::tr("commit without a unit of work"));
    if (m_depth > 1) {
        --m_depth;
        return;
    }
    // The unit is under way until its COMMIT is answered (a failure is one
    // of the unit, of which nothing was saved), and over however it ends.
    struct Ended
    {
        int& depth;
        ~Ended() { depth = 0; }
    } ended{m_depth};
    if (m_failed || m_damaged) {
        rollbackNow();
        if (m_damaged)
            throw StoreError(m_damageMessage, true);
        throw StoreError(Words::tr("The change was rolled back after an earlier failure."));
    }
    if (!m_server) {
        m_depth = 0;
        QSqlQuery q(database());
        if (!q.exec("COMMIT")) {
            // A refused COMMIT (a busy file, a deferred constraint, damage) leaves
            // SQLite's transaction open: end it, so the connection takes the next unit.
            const QSqlError error = q.lastError();
            q.finish();
            rollbackNow();
            fail(error);
        }
        return;
    }
    ServerState& state = stateOf(*this);
    QSqlError error;
    // Others with the books open hear which tables changed, once the unit
    // commits (the server holds a notice back until then, and drops it with
    // a rollback).
    if (!state.written.isEmpty()) {
        m_server->run("SELECT pg_notify('haverlet_changes', $1)", {state.written.join(',')}, error);
        if (error.type() != QSqlError::NoError) {
            rollbackNow();
            fail(error);
        }
    }
    // A connection known to be gone before the COMMIT was sent committed nothing.
    const bool connectedBefore = m_server->connected();
    m_server->runText("COMMIT", error);
    if (error.type() != QSqlError::NoError) {
        if (connectedBefore && !m_server->connected())
            // The server may have committed before it went: only it can tell.
            throw StoreError(Words::tr("The books' server %1 went away while the change was being saved (%2): it may "
                                       "or may not have been saved. Look at the books once the server is back, "
                                       "before you enter the change again.")
                                 .arg(m_filePath, ErrorDetail(error)));
        rollbackNow();
        fail(error);
    }
    m_depth = 0;
    const QStringList written = std::exchange(state.written, {});
    if (!written.isEmpty() && state.committed)
        state.committed(written);
}

Engine EngineOf(const Store& store)
{
    return store.server() ? Engine::PostgreSQL : Engine::SQLite;
}

void NoteWritten(Store& store, const QString& table)
{
    ServerState& state = stateOf(store);
    const QString name = table.toLower();
    if (!state.written.contains(name))
        state.written << name;
    // A write outside a unit of work was committed as it ran: told at once.
    if (store.server() && !store.inTransaction()) {
        const QStringList written = std::exchange(state.written, {});
        QSqlError error;
        store.server()->run("SELECT pg_notify('haverlet_changes', $1)", {written.join(',')}, error);
        if (error.type() != QSqlError::NoError)
            store.fail(error);
        if (state.committed)
            state.committed(written);
    }
}

void NoteUndeclaredWrite(Store& store, const QString& sql)
{
    QStringList& undeclared = stateOf(store).undeclared;
    if (!undeclared.contains(sql))
        undeclared << sql;
    if (OnServer(store))
        NoteWritten(store, "*");
}

QStringList UndeclaredWrites(const Store& store)
{
    return stateOf(store).undeclared;
}

void SetServerCommitted(Store& store, std::function<void(const QStringList&)> committed)
{
    stateOf(store).committed = std::move(committed);
}

void Store::rollbackNow()
{
    if (m_server) {
        stateOf(*this).written.clear();
        m_lockedTenants.clear();
        m_server->rollback();
        return;
    }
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

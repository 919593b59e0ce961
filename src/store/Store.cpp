#include "Store.h"

#include "OwnerOnly.h"
#include "Schema.h"
#include "Statement.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStorageInfo>
#include <QUuid>
#include <mutex>

namespace {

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
    m_filePath(QFileInfo(filePath).absoluteFilePath()),
    m_inUse(m_filePath),
    m_connection("haverlet-" + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    try {
        openOrCreate();
    } catch (...) {
        QSqlDatabase::database(m_connection, false).close();
        QSqlDatabase::removeDatabase(m_connection);
        throw;
    }
}

Store::~Store()
{
    {
        QSqlDatabase db = QSqlDatabase::database(m_connection, false);
        if (db.isOpen()) {
            if (m_depth > 0)
                db.rollback();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(m_connection);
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
    // SQLite itself refuses every write from now on, inside a unit of work or not.
    QSqlQuery(database()).exec("PRAGMA query_only = 1");
    if (m_onDamage)
        m_onDamage(m_damageMessage);
}

QVariant Store::readOnOpen(const QString& sql)
{
    QSqlQuery q(database());
    if (!q.exec(sql) || !q.next()) {
        if (IsDamage(q.lastError()) || !NoDamageText(m_filePath, q.lastError()).isEmpty())
            throw StoreFailure(m_filePath, q.lastError());
        throw StoreError(QString("The file %1 is not a Haverlet data store or is damaged (%2).")
                             .arg(m_filePath, q.lastError().text()));
    }
    return q.value(0);
}

void Store::openOrCreate()
{
    const QFileInfo info(m_filePath);
    if (info.exists() && !info.isFile())
        throw StoreError(QString("The data store %1 is not a file.").arg(m_filePath));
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
        throw StoreError(QString("The data store %1 cannot be opened: %2").arg(m_filePath, db.lastError().text()));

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
        throw StoreError(QString("The file %1 is not a Haverlet data store.").arg(m_filePath));
    } else if (version > Schema::Version) {
        throw StoreError(QString("The data store %1 was made by a newer version of Haverlet.").arg(m_filePath));
    } else if (version < Schema::Version) {
        upgrade(version);
    }
    checkTables();
    if (readOnOpen("PRAGMA journal_mode=WAL").toString().compare("wal", Qt::CaseInsensitive) != 0)
        throw StoreError(QString("The data store %1 cannot be opened for writing.").arg(m_filePath));
    exec("PRAGMA synchronous=NORMAL");
}

void Store::checkTables()
{
    QSqlQuery q(database());
    q.prepare("SELECT 1 FROM sqlite_master WHERE type='table' AND name=?");
    for (const TableDef& t : Schema::tables()) {
        q.addBindValue(t.name);
        if (!q.exec() || !q.next())
            throw StoreError(QString("The data store %1 is damaged: the table %2 is missing.").arg(m_filePath, t.name));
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
            for (const QString& statement : step.statements)
                exec(statement);
            if (step.run)
                step.run(*this);
        }
        exec(QString("PRAGMA user_version=%1").arg(Schema::Version));
        commit();
    } catch (...) {
        rollback();
        throw;
    }
}

void Store::checkpoint()
{
    QSqlQuery q(database());
    q.exec("PRAGMA wal_checkpoint(PASSIVE)");
}

void Store::writeSnapshot(const QString& file)
{
    Statement(*this, "VACUUM INTO :file").bind(":file", file).exec();
}

int Store::schemaVersion()
{
    return Statement(*this, "PRAGMA user_version").scalar().toInt();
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
    m_store.exec("PRAGMA wal_autocheckpoint=0");
}

DeferredCheckpoint::~DeferredCheckpoint()
{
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
    try {
        exec("BEGIN IMMEDIATE");
    } catch (...) {
        m_depth = 0;
        throw;
    }
}

void Store::commit()
{
    if (m_depth <= 0)
        throw StoreError("commit without a unit of work");
    if (--m_depth > 0)
        return;
    if (m_failed || m_damaged) {
        rollbackNow();
        if (m_damaged)
            throw StoreError(m_damageMessage, true);
        throw StoreError("The change was rolled back after an earlier failure.");
    }
    QSqlQuery q(database());
    if (!q.exec("COMMIT")) {
        // A refused COMMIT (a busy file, a deferred constraint, damage) leaves
        // SQLite's transaction open: end it, so the connection takes the next unit.
        const QSqlError error = q.lastError();
        q.finish();
        rollbackNow();
        fail(error);
    }
}

void Store::rollbackNow()
{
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
    return QString("The data store %1 is damaged (%2). Nothing more is written to it: restore your books from a "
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
        return QString("Another program is changing the books in %1 just now. Nothing was saved: please try again "
                       "in a moment.")
            .arg(file);
    case 13: // full
        return QString("The disk that holds the books %1 is full. Nothing was saved: make room on the disk and try "
                       "again.")
            .arg(file);
    case 8: // read-only
        return QString("The books %1 can not be written: the file or its disk is read-only. Nothing was saved.")
            .arg(file);
    case 10: // I/O error: on a disk with no room left, that is what it is
        if (QStorageInfo(QFileInfo(file).absolutePath()).bytesAvailable() < 64 * 1024)
            return NoDamageText(file, QSqlError({}, {}, QSqlError::StatementError, "13"));
        return QString("The disk that holds the books %1 could not be read or written (%2). Nothing was saved: make "
                       "sure the disk has room and works, then try again.")
            .arg(file, ErrorDetail(error));
    default: return {};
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

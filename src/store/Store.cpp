#include "Store.h"

#include "OwnerOnly.h"
#include "Schema.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

Store::Store(const QString& filePath) :
    m_filePath(QFileInfo(filePath).absoluteFilePath()),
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
        throw StoreError(QString("%1: %2").arg(m_filePath, q.lastError().text()));
}

QVariant Store::pragma(const QString& name)
{
    QSqlQuery q(database());
    if (!q.exec("PRAGMA " + name) || !q.next())
        throw StoreError(QString("The file %1 is not a Haverlet data store or is damaged (%2).")
                             .arg(m_filePath, q.lastError().text()));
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

    // Read before writing anything: a foreign or damaged file must stay as it is.
    const int appId = pragma("application_id").toInt();
    const int version = pragma("user_version").toInt();
    QSqlQuery q(db);
    if (!q.exec("SELECT count(*) FROM sqlite_master") || !q.next())
        throw StoreError(QString("The file %1 is not a Haverlet data store or is damaged (%2).")
                             .arg(m_filePath, q.lastError().text()));
    const int objects = q.value(0).toInt();
    q.finish();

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
    if (pragma("journal_mode=WAL").toString().compare("wal", Qt::CaseInsensitive) != 0)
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
        for (const QString& statement : Schema::createStatements())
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
        for (const Schema::Upgrade& step : Schema::upgrades())
            if (step.toVersion > fromVersion)
                for (const QString& statement : step.statements)
                    exec(statement);
        exec(QString("PRAGMA user_version=%1").arg(Schema::Version));
        commit();
    } catch (...) {
        rollback();
        throw;
    }
}

void Store::begin()
{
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
    if (m_failed) {
        exec("ROLLBACK");
        throw StoreError("The change was rolled back after an earlier failure.");
    }
    exec("COMMIT");
}

void Store::rollback()
{
    if (m_depth <= 0)
        return;
    if (--m_depth > 0) {
        m_failed = true; // the outermost unit must not commit half a change
        return;
    }
    QSqlQuery q(database());
    q.exec("ROLLBACK");
}

QVariant dateValue(const QDate& d)
{
    return d.isValid() ? QVariant(d.toString(Qt::ISODate)) : QVariant(QMetaType(QMetaType::QString));
}

QDate dateFrom(const QVariant& v)
{
    return v.isNull() ? QDate() : QDate::fromString(v.toString().left(10), Qt::ISODate);
}

#include "StoreChanges.h"

#include "ServerSession.h"
#include "ServerStore.h"
#include "SqliteHandle.h"
#include "Statement.h"
#include "Store.h"
#include "TableWatch.h"

#include <QSqlDriver>
#include <sqlite3.h>
#include <utility>

StoreChanges::StoreChanges(Store& store) : m_store(store)
{
    if (OnServer(store)) {
        // The server has no hooks: the store notes the tables each statement wrote.
        SetServerCommitted(store, [this](const QStringList& tables) {
            for (const QString& table : tables)
                m_committed.insert(table);
            if (m_onCommitted)
                m_onCommitted();
        });
        // Others' commits, as the server announces them: heard by the
        // driver while the program waits for events (the windows re-read
        // what they show), and by the store while its own statements run.
        const auto heard = [this](const QString& payload) {
            for (const QString& table : payload.split(',', Qt::SkipEmptyParts))
                m_committed.insert(table);
            m_elsewhere = true;
            if (m_onCommitted)
                m_onCommitted();
        };
        QSqlDriver* driver = store.database().driver();
        if (driver->subscribeToNotification("haverlet_changes")) {
            m_notices = QObject::connect(
                driver, &QSqlDriver::notification,
                [heard](const QString&, QSqlDriver::NotificationSource source, const QVariant& payload) {
                    // Only other connections' announcements count here: the store's own are passed
                    // to setNotified with `ours`, so they are not heard twice.
                    if (source == QSqlDriver::OtherSource)
                        heard(payload.toString());
                });
            store.server()->setNotified([heard](const QString& payload, bool ours) {
                if (!ours)
                    heard(payload);
            });
        }
        return;
    }
    sqlite3* db = SqliteHandleOf(store);
    m_handle = db;
    // With no handle no hook is set and m_handle stays null, so the destructor has nothing to
    // undo.
    if (!db)
        return;
    sqlite3_update_hook(db, &StoreChanges::onUpdate, this);
    sqlite3_commit_hook(db, &StoreChanges::onCommit, this);
    sqlite3_rollback_hook(db, &StoreChanges::onRollback, this);
    TableWatch::setDeletesRowByRow(store, true);
    // The starting value, so the first writtenElsewhere() reports only commits made after this
    // object began watching.
    m_dataVersion = dataVersion();
}

StoreChanges::~StoreChanges()
{
    if (OnServer(m_store)) {
        SetServerCommitted(m_store, {});
        QObject::disconnect(m_notices);
        m_store.server()->setNotified({});
    }
    // The hooks are removed so that SQLite never calls into an object that is gone.
    if (auto* db = static_cast<sqlite3*>(m_handle)) {
        sqlite3_update_hook(db, nullptr, nullptr);
        sqlite3_commit_hook(db, nullptr, nullptr);
        sqlite3_rollback_hook(db, nullptr, nullptr);
        TableWatch::setDeletesRowByRow(m_store, false);
    }
}

void StoreChanges::onUpdate(void* self, int, const char*, const char* table, long long)
{
    auto* changes = static_cast<StoreChanges*>(self);
    // A unit of work writes many rows of few tables: each table is noted once.
    if (changes->m_lastTable == table)
        return;
    changes->m_lastTable = table;
    // Names are lowered because SQLite reports a table in the case its statement used.
    changes->m_pending.insert(QString::fromUtf8(table).toLower());
}

int StoreChanges::onCommit(void* self)
{
    auto* changes = static_cast<StoreChanges*>(self);
    // Cleared so the first row of the next unit of work is noted even when it is in the same table
    // as this one's last row: m_pending is emptied below.
    changes->m_lastTable.clear();
    // A commit that changed no rows (a read-only unit of work) calls no one.
    if (changes->m_pending.isEmpty())
        return 0;
    changes->m_committed.unite(changes->m_pending);
    changes->m_pending.clear();
    if (changes->m_onCommitted)
        changes->m_onCommitted();
    return 0; // the commit goes on
}

void StoreChanges::onRollback(void* self)
{
    auto* changes = static_cast<StoreChanges*>(self);
    // The rolled-back rows never reach the file, so their tables are not reported.
    changes->m_pending.clear();
    changes->m_lastTable.clear();
}

QSet<QString> StoreChanges::takeCommitted()
{
    return std::exchange(m_committed, {});
}

long long StoreChanges::dataVersion()
{
    if (OnServer(m_store))
        return 0;
    return Statement(m_store, "PRAGMA data_version").scalar().toLongLong();
}

bool StoreChanges::writtenElsewhere()
{
    if (OnServer(m_store))
        return std::exchange(m_elsewhere, false);
    const long long now = dataVersion();
    // True when the value moved since the last call; the new value becomes the baseline either
    // way.
    return std::exchange(m_dataVersion, now) != now;
}

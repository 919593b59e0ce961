#pragma once
#include "StoreError.h"

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

// The store: one SQLite file holding every table of the data model.
// Opening creates a missing or empty file, upgrades an older one, and refuses
// (without writing) a file that is not a Haverlet store or is damaged.
class Store
{
public:
    explicit Store(const QString& filePath);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // <home>/Data/haverlet.db
    static QString fileIn(const QString& homeFolder);

    const QString& filePath() const { return m_filePath; }
    QSqlDatabase database() const;

    // Runs a statement without parameters; throws StoreError on failure.
    void exec(const QString& sql);

    // SQLite copies committed pages from the write-ahead log into the main
    // file, flushing both to disk, at the commit that takes the log past a
    // threshold. A large unit of work (the first start of a month writes into
    // every tenant's pages) can leave that to a checkpoint run afterwards,
    // off the user's path: see DeferredCheckpoint.
    void checkpoint();
    // The same on a connection of its own, for a worker thread; does nothing
    // when the file does not exist. Failures are left for a later checkpoint.
    static void checkpoint(const QString& filePath);

    // Unit-of-work bookkeeping, used by UnitOfWork.
    void begin();
    void commit();
    void rollback();
    bool inTransaction() const { return m_depth > 0; }

private:
    void openOrCreate();
    void create();
    void checkTables();
    void upgrade(int fromVersion);
    QVariant pragma(const QString& name);
    void rollbackNow();

    QString m_filePath;
    QString m_connection;
    int m_depth = 0;
    bool m_failed = false;
};

// While it lives, commits on the store leave the copy into the main file to
// a later Store::checkpoint() (or to closing the store).
class DeferredCheckpoint
{
public:
    explicit DeferredCheckpoint(Store& store);
    ~DeferredCheckpoint();
    DeferredCheckpoint(const DeferredCheckpoint&) = delete;
    DeferredCheckpoint& operator=(const DeferredCheckpoint&) = delete;

private:
    Store& m_store;
};

// Store-side text of a date: ISO `YYYY-MM-DD`, NULL when unset.
QVariant dateValue(const QDate& d);
QDate dateFrom(const QVariant& v);

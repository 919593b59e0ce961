#pragma once
#include "StoreError.h"

#include <QDate>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>
#include <vector>

class QSqlError;

// Marks a store file as books this process works with, while it lives: no
// file the program writes may take their place (CheckOutputFile). Every open
// store holds one, and the data module holds one for its whole life, also
// while a backup window has the store closed.
class BooksInUse
{
public:
    explicit BooksInUse(const QString& storeFile);
    ~BooksInUse();
    BooksInUse(const BooksInUse&) = delete;
    BooksInUse& operator=(const BooksInUse&) = delete;

    // Every store file marked now, however often.
    static QStringList files();

private:
    QString m_file;
};

// The store: one SQLite file holding every table of the data model.
// Opening creates a missing or empty file, upgrades an older one, and refuses
// (without writing) a file that is not a Haverlet store or is damaged.
// A statement that finds the file damaged marks the store: from then on
// nothing more is written to it, and every failure says to restore a backup.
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

    // A consistent, compacted copy of the books in `file` (a new file),
    // whatever the write-ahead log holds: what a backup packs.
    void writeSnapshot(const QString& file);
    // The layout version the books carry (Schema::Version once opened).
    int schemaVersion();

    // Throws the StoreError of a failed statement; damage marks the store first.
    [[noreturn]] void fail(const QSqlError& error);

    bool damaged() const { return m_damaged; }
    const QString& damageMessage() const { return m_damageMessage; }
    // Marks the store damaged (once; later calls change nothing): the
    // connection turns read-only and every unit of work is refused.
    void markDamaged(const QString& detail);
    // Called once, when damage is first found (the data module tells the windows).
    void setDamageHandler(std::function<void(const QString& message)> handler) { m_onDamage = std::move(handler); }
    // The file was sound when this store began with it (found so, or
    // unchanged since): closing the store keeps it known sound, its own
    // writes included (StoreStamp), unless damage was found meanwhile.
    void noteFoundSound() { m_foundSound = true; }

    // Prepared statements kept for their next use, by their text, in a file
    // (Statement): the ledger runs the same few statements over and over,
    // and preparing one costs more than running it. None when none is kept.
    std::optional<QSqlQuery> takePrepared(const QString& sql);
    void keepPrepared(const QString& sql, QSqlQuery query);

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
    void rollbackNow();

    // The first value of a statement run while opening; a failure refuses the file.
    QVariant readOnOpen(const QString& sql);

    QString m_filePath;
    BooksInUse m_inUse;
    QString m_connection;
    int m_depth = 0;
    bool m_failed = false;
    bool m_damaged = false;
    bool m_foundSound = false;
    QString m_damageMessage;
    std::function<void(const QString&)> m_onDamage;
    QHash<QString, std::vector<QSqlQuery>> m_prepared;
    int m_preparedCount = 0;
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

// SQLite's own verdict on a damaged file: "corrupt" (11) or "not a database" (26).
bool IsDamage(const QSqlError& error);
// SQLite's own words for a failure, without the driver's note on what it was doing.
QString ErrorDetail(const QSqlError& error);
// What the user reads about a damaged store file.
QString DamageText(const QString& file, const QString& detail);
// The StoreError of a failed statement on `file`.
StoreError StoreFailure(const QString& file, const QSqlError& error);
// What the user reads about a failure that leaves the books as they were (a
// busy store, a full, read-only or failing disk): nothing was saved, and why.
// Empty for any other failure.
QString NoDamageText(const QString& file, const QSqlError& error);

// Store-side text of a date: ISO `YYYY-MM-DD`, NULL when unset.
QVariant dateValue(const QDate& d);
QDate dateFrom(const QVariant& v);

#pragma once
#include "StoreError.h"

#include <QDate>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QSqlError;
class ServerSession;

// What a unit of work touches, so that on a server it waits only for the
// units that touch the same (on a file every unit runs alone).
//   Books:   anything; it runs while no other unit that writes does.
//   Tenant:  one tenant's rows (its items, deposit, balance, payments), and
//            rows it adds that nobody else changes (a payment, the log);
//            units of different tenants run side by side.
//   Reading: writes nothing; reads the books as they were when it began.
enum class UnitScope { Books, Tenant, Reading };

// How books are opened. NewBooksInOneUnit: on a server, an empty database
// gets the layout in a unit of work that is left open for the caller to fill
// and commit (a copy), so that books cut short are never committed; books
// that hold anything are refused.
enum class StoreOpening { Books, NewBooksInOneUnit };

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
    explicit Store(const QString& filePath, StoreOpening opening = StoreOpening::Books);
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

    // Unit-of-work bookkeeping, used by UnitOfWork. A unit inside another
    // is part of it; a tenant's unit inside another tenant's takes that
    // tenant too.
    void begin(UnitScope scope = UnitScope::Books, const QString& tenantId = {});
    void commit();
    void rollback();
    bool inTransaction() const { return m_depth > 0; }

    StoreOpening opening() const { return m_opening; }
    // On a server: the connection's session (null on a file).
    ServerSession* server() const { return m_server.get(); }
    // Statements sent to the server since the books were opened (0 on a
    // file): the round trips a test counts.
    qint64 statementsSent() const;

private:
    void openOrCreate();
    void openServer();
    void create();
    QStringList serverTables();
    void checkTables(const QStringList& present = {});
    void upgrade(int fromVersion);
    void rollbackNow();
    void lockTenant(const QString& tenantId, bool withBooks);

    // The first value of a statement run while opening; a failure refuses the file.
    QVariant readOnOpen(const QString& sql);

    QString m_filePath;
    BooksInUse m_inUse;
    QString m_connection;
    StoreOpening m_opening;
    std::unique_ptr<ServerSession> m_server;
    QStringList m_lockedTenants; // by the unit under way, on a server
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

#pragma once
#include "ReadModel.h"
#include "store/Store.h"

#include <QDate>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <future>
#include <initializer_list>
#include <map>
#include <memory>
#include <vector>

class QThread;
class StoreChanges;

// The data module: the books' session of the windows (they reach the books
// through its store()) and the hub of the read-only lists windows share. After each committed unit
// of work it tells which tables changed (tablesChanged), and every list it
// follows that reads one of them is read again, so every open window shows
// the change; a window's own list is followed alike (follow). A write by
// another program (the command line) is found when a window is activated
// (checkOtherWriters).
class TDM : public QObject
{
    Q_OBJECT
public:
    // The shared lists, named as the windows know them.
    enum class Data {
        LookTenant,   // tenant, by ID: the tenant drop-down lists
        LookBillType, // billtype, by xCode: the bill-type drop-down lists
        Balance,      // tenantID, balance, latestpayment
        Optional,     // optional: the owner's details and mail settings (one row)
        tbluser,      // user: the password lock and idle-lock delay (one row)
        Report,       // report
    };
    static constexpr int DataCount = int(Data::Report) + 1;

    // `storeFile` is <home>/Data/haverlet.db. Nothing is opened yet.
    explicit TDM(const QString& storeFile, QObject* parent = nullptr);
    ~TDM() override;

    // Opens the store and runs the start-up recalculations (posting, both
    // late-fee passes, balances). Throws StoreError; what was opened stays open.
    void DataModuleCreate();
    // The day the start-up recalculations last ran (or were last tried: a
    // failure is reported once, not on every later check).
    QDate recalculatedOn() const { return m_recalculatedOn; }
    // A program left running sees the date move on: once the day differs from
    // the one they last ran on, the start-up recalculations run again (a new
    // month's private bills, the day's late fees, the balances) and the
    // balance list is re-read. Returns whether they ran. Throws StoreError.
    bool CatchUpNewDay();
    // Finishes or rolls back a restore cut short and removes what backups
    // cut short left (RecoverUnfinishedWork), then connects to the store
    // (creating it when missing) and opens every list.
    void OpenDataStore();
    // Closes every list and the store, so its file can be replaced (restore).
    void CloseDataStore();
    bool isOpen() const { return m_store != nullptr; }
    const QString& storeFile() const { return m_storeFile; }
    // Damage found by a statement, a list or the check: nothing more is written.
    bool isDamaged() const;
    QString damageMessage() const;

    // The quick integrity check of the open store, in a worker thread on a
    // connection of its own, so the windows stay usable meanwhile. Damage it
    // finds marks the store (damaged()). Nothing happens while one runs.
    void startQuickCheck();
    bool quickCheckRunning() const { return m_check != nullptr; }

    // A list that failed to read: damage marks the store; another failure
    // while fetching rows is told once (readFailed). Every list of the
    // windows reports here, the shared ones and those a window reads itself.
    void listFailed(const QSqlError& error, bool whileFetching);

    // The store for ledger operations; throws StoreError while it is closed.
    Store& store();

    ReadModel* model(Data which) const { return m_models.at(which).get(); }
    ReadModel* LookTenant() const { return model(Data::LookTenant); }
    ReadModel* LookBillType() const { return model(Data::LookBillType); }
    ReadModel* Balance() const { return model(Data::Balance); }
    ReadModel* Optional() const { return model(Data::Optional); }
    ReadModel* tbluser() const { return model(Data::tbluser); }
    ReadModel* Report() const { return model(Data::Report); }

    // Re-reads the named lists (a list narrowed anew).
    void reread(std::initializer_list<Data> lists);
    void rereadAll();

    // `model` (a window's own list) is read again whenever a table it reads
    // changes, for as long as it lives; read now unless `readNow` is false
    // (a window that narrows its list at once reads it then).
    void follow(ReadModel* model, bool readNow = true);
    // A window's own list of `list`, owned by `owner`, followed as above: its
    // failures are told like those of the shared lists.
    ReadModel* ownList(const ListQuery& list, QObject* owner, bool readNow = true);
    // Tells the changes committed so far: each followed list over a changed
    // table is read again, then tablesChanged. Runs by itself soon after a
    // commit; an operation of a window calls it at once (Perform). Throws
    // StoreError when a list could not be read again (every list is tried).
    void announceChanges();
    // Whether another program wrote to the books since the last look: then
    // every list is read again and tablesChanged tells every table ("*").
    void checkOtherWriters();
    // Whether `tables` (as tablesChanged tells them) holds one of `names`.
    static bool touches(const QSet<QString>& tables, std::initializer_list<const char*> names);

    // What start-up and the main window read from the one-row settings tables.
    // Each answers as for an empty table while the store is closed.
    bool PasswordEnabled();    // the stored user row asks for the password
    bool HasOptionalRow();     // the first-run wizard has been finished
    int LockTrayIconMinutes(); // user.LockTrayIcon; 0 when empty or missing

    // The password that last opened the lock in this run, kept in memory
    // only, never stored: a restore tries it on the backup first.
    void rememberUnlockPassword(const QString& password) { m_unlockPassword = password; }
    const QString& unlockPassword() const { return m_unlockPassword; }

signals:
    // The store was opened or closed (backup and restore close it for a while).
    void storeOpened();
    void storeClosed();
    // The store was found damaged; told once, after the operation that found it.
    void damaged(const QString& message);
    // A list could not read further rows.
    void readFailed(const QString& message);
    // The quick check ended; `sound` is false when it found damage.
    void quickCheckFinished(bool sound);
    // Committed units of work changed `tables` (lower case; "*": any table).
    void tablesChanged(const QSet<QString>& tables);

private:
    void recalculate();
    void announce(const QSet<QString>& tables);
    // The lists followed, the shared ones first; those gone are dropped.
    std::vector<QPointer<ReadModel>> followed();
    void waitForCheckpoint();

    QString m_storeFile;
    BooksInUse m_inUse; // also while the store is closed for a backup
    // The checkpoint that follows the start-up recalculations, run on a
    // worker thread so the window does not wait for the disk.
    std::future<void> m_checkpoint;
    QDate m_recalculatedOn;
    std::unique_ptr<Store> m_store;
    std::unique_ptr<StoreChanges> m_changes; // of m_store, gone before it
    bool m_announcePosted = false;
    std::vector<QPointer<ReadModel>> m_followed;
    std::map<Data, std::unique_ptr<ReadModel>> m_models;
    std::unique_ptr<QThread> m_check;
    // Counts openings and closings: a check's finding is for the store it began on.
    int m_opening = 0;
    QString m_unlockPassword;
};

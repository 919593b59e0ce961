#pragma once
#include "BooksSession.h"
#include "ListHub.h"
#include "ReadModel.h"
#include "store/Store.h"

#include <QDate>
#include <QObject>
#include <QSet>
#include <QString>
#include <initializer_list>

// The data module: the windows' books session (BooksSession: the store
// opened and closed, the start-up recalculations, damage, other programs'
// writes) and the hub of the read-only lists they show (ListHub: the shared
// lists, the lists followed, the announcements of what changed), owned
// together and reached as one by every window. After each committed unit of
// work it tells which tables changed (tablesChanged), and every list it
// follows that reads one of them is read again. A write by another program
// (the command line) is found when a window is activated (checkOtherWriters).
class TDM : public QObject
{
    Q_OBJECT
public:
    using Data = ListHub::Data;
    static constexpr int DataCount = ListHub::DataCount;

    // `storeFile` is <home>/Data/haverlet.db. Nothing is opened yet.
    explicit TDM(const QString& storeFile, QObject* parent = nullptr);
    ~TDM() override;

    BooksSession& session() { return m_session; }
    ListHub& lists() { return m_lists; }

    // Opens the store and runs the start-up recalculations (posting, both
    // late-fee passes, balances). Throws StoreError; what was opened stays open.
    void DataModuleCreate();
    // The day the start-up recalculations last ran (or were last tried: a
    // failure is reported once, not on every later check).
    QDate recalculatedOn() const { return m_session.recalculatedOn(); }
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
    bool isOpen() const { return m_session.isOpen(); }
    const QString& storeFile() const { return m_session.storeFile(); }
    // Damage found by a statement, a list or the check: nothing more is written.
    bool isDamaged() const { return m_session.isDamaged(); }
    QString damageMessage() const { return m_session.damageMessage(); }

    // The quick integrity check of the open store, in a worker thread on a
    // connection of its own, so the windows stay usable meanwhile. Damage it
    // finds marks the store (damaged()). Nothing happens while one runs.
    void startQuickCheck() { m_session.startQuickCheck(); }
    bool quickCheckRunning() const { return m_session.quickCheckRunning(); }

    // A list that failed to read: damage marks the store; another failure
    // while fetching rows is told once (readFailed). Every list of the
    // windows reports here, the shared ones and those a window reads itself.
    void listFailed(const QSqlError& error, bool whileFetching) { m_lists.listFailed(error, whileFetching); }

    // The store for ledger operations; throws StoreError while it is closed.
    Store& store() { return m_session.store(); }

    ReadModel* model(Data which) const { return m_lists.model(which); }
    ReadModel* LookTenant() const { return model(Data::LookTenant); }
    ReadModel* LookBillType() const { return model(Data::LookBillType); }
    ReadModel* Balance() const { return model(Data::Balance); }

    // Re-reads the named lists (a list narrowed anew).
    void reread(std::initializer_list<Data> lists) { m_lists.reread(lists); }
    void rereadAll() { m_lists.rereadAll(); }

    // `model` (a window's own list) is read again whenever a table it reads
    // changes, for as long as it lives; read now unless `readNow` is false
    // (a window that narrows its list at once reads it then).
    void follow(ReadModel* model, bool readNow = true) { m_lists.follow(model, readNow); }
    // A window's own list of `list`, owned by `owner`, followed as above: its
    // failures are told like those of the shared lists.
    ReadModel* ownList(const ListQuery& list, QObject* owner, bool readNow = true)
    {
        return m_lists.ownList(list, owner, readNow);
    }
    // Tells the changes committed so far: each followed list over a changed
    // table is read again, then tablesChanged. Runs by itself soon after a
    // commit; an operation of a window calls it at once (Perform). Throws
    // StoreError when a list could not be read again (every list is tried).
    void announceChanges() { m_lists.announceChanges(); }
    // Whether another program wrote to the books since the last look: then
    // every list is read again and tablesChanged tells every table ("*").
    void checkOtherWriters() { m_lists.checkOtherWriters(); }
    // Whether `tables` (as tablesChanged tells them) holds one of `names`.
    static bool touches(const QSet<QString>& tables, std::initializer_list<const char*> names)
    {
        return ListHub::touches(tables, names);
    }
    static bool touches(const QSet<QString>& tables, const QStringList& names)
    {
        return ListHub::touches(tables, names);
    }

    // What start-up and the main window read from the one-row settings tables.
    // Each answers as for an empty table while the store is closed.
    bool PasswordEnabled() { return m_session.PasswordEnabled(); }        // the stored user row asks for the password
    bool HasOptionalRow() { return m_session.HasOptionalRow(); }          // the first-run wizard has been finished
    int LockTrayIconMinutes() { return m_session.LockTrayIconMinutes(); } // user.LockTrayIcon; 0 when empty or missing

    // The password that last opened the lock in this run, kept in memory
    // only, never stored: a restore tries it on the backup first.
    void rememberUnlockPassword(const QString& password) { m_session.rememberUnlockPassword(password); }
    const QString& unlockPassword() const { return m_session.unlockPassword(); }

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
    BooksSession m_session;
    ListHub m_lists; // gone before the session's store
};

#pragma once
#include "store/Store.h"

#include <QDate>
#include <QObject>
#include <QSet>
#include <QString>
#include <functional>
#include <future>
#include <memory>

class QSqlError;
class QThread;
class StoreChanges;

// The windows' session with the books: opens and closes the store, runs the
// start-up recalculations (again when the day moves on), keeps what damage
// was found, runs the quick check, and hears which tables committed units of
// work changed, here and in other programs. The lists over the books are the
// list hub's (ListHub); the data module (TDM) owns both.
class BooksSession : public QObject
{
    Q_OBJECT
public:
    // `storeFile` is <home>/Data/haverlet.db. Nothing is opened yet.
    explicit BooksSession(const QString& storeFile, QObject* parent = nullptr);
    ~BooksSession() override;

    // Finishes or rolls back a restore cut short and removes what backups cut
    // short left (RecoverUnfinishedWork), then connects to the store
    // (creating it when missing). Throws StoreError.
    void open();
    // Closes the store, so its file can be replaced (restore). Whoever holds
    // statements of its connection lets go of them first.
    void close();
    bool isOpen() const { return m_store != nullptr; }
    const QString& storeFile() const { return m_storeFile; }
    // The store for ledger operations; throws StoreError while it is closed.
    Store& store();

    // The start-up recalculations (posting, both late-fee passes, balances).
    void recalculate();
    QDate recalculatedOn() const { return m_recalculatedOn; }
    // Once the day differs from the one they last ran on, the start-up
    // recalculations run again. Returns whether they ran.
    bool catchUpNewDay();
    // Waits for the checkpoint that follows the recalculations.
    void waitForCheckpoint();

    bool isDamaged() const;
    QString damageMessage() const;
    // A list that failed to read: damage marks the store.
    void noteReadFailure(const QSqlError& error);
    void startQuickCheck();
    bool quickCheckRunning() const { return m_check != nullptr; }

    // Called as a unit of work commits, inside the engine: it may only take
    // note (post an event), never touch the store.
    void setCommitted(std::function<void()> committed) { m_onCommitted = std::move(committed); }
    // The tables (lower case) committed since the last call; empty when none.
    QSet<QString> takeCommitted();
    // Whether another program wrote to the books since the last call.
    bool writtenElsewhere();

    bool PasswordEnabled();
    bool HasOptionalRow();
    int LockTrayIconMinutes();

    void rememberUnlockPassword(const QString& password) { m_unlockPassword = password; }
    const QString& unlockPassword() const { return m_unlockPassword; }

signals:
    void damaged(const QString& message);
    void quickCheckFinished(bool sound);

private:
    QString m_storeFile;
    BooksInUse m_inUse; // also while the store is closed for a backup
    // The checkpoint that follows the start-up recalculations, run on a
    // worker thread so the window does not wait for the disk.
    std::future<void> m_checkpoint;
    QDate m_recalculatedOn;
    std::unique_ptr<Store> m_store;
    std::unique_ptr<StoreChanges> m_changes; // of m_store, gone before it
    std::function<void()> m_onCommitted;
    std::unique_ptr<QThread> m_check;
    // Counts openings and closings: a check's finding is for the store it began on.
    int m_opening = 0;
    QString m_unlockPassword;
};

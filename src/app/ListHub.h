#pragma once
#include "ReadModel.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <initializer_list>
#include <map>
#include <memory>
#include <vector>

class BooksSession;

// The hub of the read-only lists the windows show: the lists several windows
// share, and each window's own list it follows. After each committed unit of
// work it tells which tables changed (tablesChanged), and every list it
// follows that reads one of them is read again, so every open window shows
// the change. A write by another program is found when looked for
// (checkOtherWriters).
class ListHub : public QObject
{
    Q_OBJECT
public:
    // The shared lists, named as the windows know them.
    enum class Data {
        LookTenant,   // tenant, by ID: the tenant drop-down lists
        LookBillType, // billtype, by xCode: the bill-type drop-down lists
        Balance,      // tenantID, balance, latestpayment
    };
    static constexpr int DataCount = int(Data::Balance) + 1;

    explicit ListHub(BooksSession& session, QObject* parent = nullptr);
    ~ListHub() override;

    ReadModel* model(Data which) const { return m_models.at(which).get(); }

    // Reads every list from the store just opened; lets go of every list
    // before the store closes.
    void readAll();
    void releaseAll();

    // Re-reads the named lists (a list narrowed anew).
    void reread(std::initializer_list<Data> lists);
    void rereadAll() { readAll(); }

    // `model` (a window's own list) is read again whenever a table it reads
    // changes, for as long as it lives; read now unless `readNow` is false.
    void follow(ReadModel* model, bool readNow = true);
    // A window's own list of `list`, owned by `owner`, followed as above.
    ReadModel* ownList(const ListQuery& list, QObject* owner, bool readNow = true);
    // A list that failed to read: damage marks the store; another failure
    // while fetching rows is told once (readFailed).
    void listFailed(const QSqlError& error, bool whileFetching);

    // Tells the changes committed so far: each followed list over a changed
    // table is read again, then tablesChanged. Throws StoreError when a list
    // could not be read again (every list is tried).
    void announceChanges();
    // Announces soon, once the commit under way is over (it is told from
    // inside the engine's commit).
    void announceSoon();
    void checkOtherWriters();

    static bool touches(const QSet<QString>& tables, std::initializer_list<const char*> names);
    static bool touches(const QSet<QString>& tables, const QStringList& names);

signals:
    void readFailed(const QString& message);
    void tablesChanged(const QSet<QString>& tables);

private:
    void announce(const QSet<QString>& tables);
    // The lists followed, the shared ones first; those gone are dropped.
    std::vector<QPointer<ReadModel>> followed();

    BooksSession& m_session;
    bool m_announcePosted = false;
    std::vector<QPointer<ReadModel>> m_followed;
    std::map<Data, std::unique_ptr<ReadModel>> m_models;
};

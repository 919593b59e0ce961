#pragma once
#include <QByteArray>
#include <QMetaObject>
#include <QSet>
#include <QString>
#include <functional>

class Store;

// Which tables the units of work committed on a store's connection changed
// (on a server, also those of other people's, as the server announces them),
// so that the lists shown over them can be read again; and whether another
// connection (the command line in another process) has written to the file
// since last asked. Watches the connection while it lives.
//
//     StoreChanges changes(store);
//     changes.setCommitted([&] { post a look at changes.takeCommitted() });
class StoreChanges
{
public:
    explicit StoreChanges(Store& store);
    ~StoreChanges();
    StoreChanges(const StoreChanges&) = delete;
    StoreChanges& operator=(const StoreChanges&) = delete;

    // Called as a unit of work commits, inside SQLite: it may only take
    // note (post an event), never touch the store.
    void setCommitted(std::function<void()> committed) { m_onCommitted = std::move(committed); }

    // The tables (lower case) changed by the units of work committed since
    // the last call; empty when none.
    QSet<QString> takeCommitted();

    // Whether another connection committed to the file since the last call.
    bool writtenElsewhere();

private:
    static void onUpdate(void* self, int operation, const char* database, const char* table, long long row);
    static int onCommit(void* self);
    static void onRollback(void* self);
    long long dataVersion();

    Store& m_store;
    void* m_handle = nullptr;
    QSet<QString> m_pending;   // of the unit of work under way
    QByteArray m_lastTable;    // the table of the row written last
    QSet<QString> m_committed; // not yet taken
    std::function<void()> m_onCommitted;
    long long m_dataVersion = 0;
    QMetaObject::Connection m_notices; // on a server: others' committed changes
    bool m_elsewhere = false;
};

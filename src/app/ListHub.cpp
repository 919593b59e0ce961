/*
 * Keeps the shared lists and each window's followed list in step with the store. The constructor
 * makes one ReadModel per Data value and follows it, and follow/ownList add a window's lists. A
 * commit only posts announceSoon; announceChanges then takes the session's committed tables, and
 * announce re-reads each live followed list that reads one of them before emitting tablesChanged.
 * readAll and releaseAll must come after the store opens and before it closes, since the lists
 * hold statements of its connection.
 */
#include "ListHub.h"

#include "BooksSession.h"
#include "ledger/settings/Settings.h"
#include "store/StoreError.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// Maps each shared list to its ledger query; a value outside the enum falls through to an empty
// ListQuery.
ListQuery listOf(ListHub::Data which)
{
    using D = ListHub::Data;
    switch (which) {
    case D::LookTenant: return Lists::TenantChoices();
    case D::LookBillType: return Lists::BillTypeChoices();
    case D::Balance: return Lists::Balances();
    }
    return {};
}

} // namespace

ListHub::ListHub(BooksSession& session, QObject* parent) : QObject(parent), m_session(session)
{
    // The shared lists enter m_followed before any window's list can, so followed() yields them
    // first.
    for (int i = 0; i < DataCount; ++i) {
        auto model = std::make_unique<ReadModel>(listOf(Data(i)));
        connect(model.get(), &ReadModel::failed, this, &ListHub::listFailed);
        m_followed.emplace_back(model.get());
        m_models.emplace(Data(i), std::move(model));
    }
}

ListHub::~ListHub()
{
    releaseAll();
}

void ListHub::readAll()
{
    if (!m_session.isOpen())
        return;
    for (const QPointer<ReadModel>& model : followed())
        model->reread(m_session.store().database());
}

void ListHub::releaseAll()
{
    // The lists hold statements of the store's connection: they let go first.
    for (const QPointer<ReadModel>& model : followed())
        model->release();
}

void ListHub::reread(std::initializer_list<Data> lists)
{
    if (!m_session.isOpen())
        return;
    for (Data which : lists)
        model(which)->reread(m_session.store().database());
}

void ListHub::follow(ReadModel* model, bool readNow)
{
    m_followed.emplace_back(model);
    // With the store closed the list is still followed, so readAll gives it the connection once
    // the store opens.
    if (!m_session.isOpen())
        return;
    if (!readNow) {
        // Binds the connection without reading, so a later announce can still re-read it.
        model->useConnection(m_session.store().database());
        return;
    }
    try {
        model->reread(m_session.store().database());
    } catch (const StoreError&) {
        // Told by the list (failed); it is read again with the next change.
    }
}

ReadModel* ListHub::ownList(const ListQuery& list, QObject* owner, bool readNow)
{
    auto* model = new ReadModel(list, owner);
    connect(model, &ReadModel::failed, this, &ListHub::listFailed);
    follow(model, readNow);
    return model;
}

void ListHub::listFailed(const QSqlError& error, bool whileFetching)
{
    // Damage goes to the session, which marks the store; any other failure reaches the windows
    // only when it came while fetching, since a failed reread also throws StoreError to its
    // caller.
    if (IsDamage(error) && m_session.isOpen())
        m_session.noteReadFailure(error);
    else if (whileFetching)
        emit readFailed(StoreFailure(m_session.storeFile(), error).message());
}

std::vector<QPointer<ReadModel>> ListHub::followed()
{
    // A copy: a list read again may make or drop windows and their lists.
    std::erase_if(m_followed, [](const QPointer<ReadModel>& m) { return m.isNull(); });
    return m_followed;
}

bool ListHub::touches(const QSet<QString>& tables, std::initializer_list<const char*> names)
{
    // "*" stands for every table, as checkOtherWriters announces, so it touches any name.
    if (tables.contains("*"))
        return true;
    return std::any_of(names.begin(), names.end(), [&](const char* name) { return tables.contains(name); });
}

bool ListHub::touches(const QSet<QString>& tables, const QStringList& names)
{
    return tables.contains("*")
        || std::any_of(names.begin(), names.end(), [&](const QString& name) { return tables.contains(name); });
}

void ListHub::announceSoon()
{
    // std::exchange sets the flag and returns its old value, so several commits before the queued
    // call runs post a single announcement.
    if (!std::exchange(m_announcePosted, true))
        QMetaObject::invokeMethod(
            this,
            [this] {
                try {
                    announceChanges();
                } catch (const StoreError&) {
                    // Told by the list that failed (listFailed).
                }
            },
            Qt::QueuedConnection);
}

void ListHub::announceChanges()
{
    // Cleared before the tables are taken, so a commit made during the re-reads posts a fresh
    // announcement instead of being lost.
    m_announcePosted = false;
    const QSet<QString> tables = m_session.takeCommitted();
    if (!tables.isEmpty())
        announce(tables);
}

void ListHub::checkOtherWriters()
{
    if (m_session.writtenElsewhere())
        announce({"*"});
}

void ListHub::announce(const QSet<QString>& tables)
{
    // Only the first failure is kept; every remaining list is still re-read and tablesChanged
    // still emitted before it is thrown.
    std::optional<StoreError> failure;
    // The currency may have been changed here or at another desk.
    if (m_session.isOpen() && touches(tables, {"optional"})) {
        try {
            ApplyBooksCurrency(m_session.store());
        } catch (const StoreError& e) {
            failure = e;
        }
    }
    for (const QPointer<ReadModel>& model : followed()) {
        // A null pointer is a list whose window was deleted, possibly by an earlier re-read in
        // this loop.
        if (!model || !m_session.isOpen() || !model->reads(tables))
            continue;
        try {
            model->reread(m_session.store().database());
        } catch (const StoreError& e) {
            if (!failure)
                failure = e;
        }
    }
    emit tablesChanged(tables);
    if (failure)
        throw *failure;
}

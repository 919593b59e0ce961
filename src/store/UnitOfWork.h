#pragma once
#include "Store.h"

// What a unit of work concerns, where it is not the whole books (UnitScope):
//     UnitOfWork unit(store, ForTenant{payment.TenantID});
// The unit, and every unit inside it, touches only that tenant's rows and
// rows of its own making (a payment, its waivers, the log).
struct ForTenant
{
    QString id;
};
// A unit that writes nothing and reads one moment's books.
struct ForReading
{};

// One user action, one transaction: commits when commit() is reached, rolls
// back when the scope is left without it (an exception, or an early return —
// so commit before returning early). Units nest; only the outermost one talks
// to the engine, and an inner unit left without commit dooms the outer one.
class UnitOfWork
{
public:
    explicit UnitOfWork(Store& store) : m_store(store) { m_store.begin(); }
    UnitOfWork(Store& store, const ForTenant& tenant) : m_store(store) { m_store.begin(UnitScope::Tenant, tenant.id); }
    UnitOfWork(Store& store, ForReading) : m_store(store) { m_store.begin(UnitScope::Reading); }
    ~UnitOfWork()
    {
        if (!m_done)
            m_store.rollback();
    }
    UnitOfWork(const UnitOfWork&) = delete;
    UnitOfWork& operator=(const UnitOfWork&) = delete;

    void commit()
    {
        m_done = true;
        m_store.commit();
    }

private:
    Store& m_store;
    bool m_done = false;
};

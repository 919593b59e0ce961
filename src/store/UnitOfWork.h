#pragma once
#include "Store.h"

// One user action, one transaction: commits when commit() is reached, rolls
// back when the scope is left without it (an exception, or an early return —
// so commit before returning early). Units nest; only the outermost one talks
// to SQLite, and an inner unit left without commit dooms the outer one.
class UnitOfWork
{
public:
    explicit UnitOfWork(Store& store) : m_store(store) { m_store.begin(); }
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

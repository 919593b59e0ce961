#pragma once
#include "ScriptedMessages.h"
#include "TestBooks.h"
#include "app/TDM.h"

// Books behind a data module, as the windows reach them: the data module
// opened and brought up to date, questions answered by the scripted message
// service, the help viewer bound; today is 10 March 2024.
class TenantBooks : public TestBooks
{
public:
    TenantBooks();
    ~TenantBooks() override;

    ScriptedMessages messages;
    TDM dm{storeFile()};

    Store& store() override { return dm.store(); }

protected:
    void changed() override { dm.rereadAll(); }
};

// A child widget by object name; the test stops when there is none.
template <class T> T* child(QObject* parent, const char* name)
{
    T* found = parent->findChild<T*>(name);
    if (!found)
        qFatal("no child %s", name);
    return found;
}

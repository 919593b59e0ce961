#pragma once
#include "ledger/tenants/Tenants.h"

#include <vector>

class Statement;
class Store;

// A tenant as the register lists it: its row and where it lives, by name.
struct RegisterEntry
{
    TenantRow row;
    QString Property; // empty where none is recorded
    QString Unit;     // empty for the property as a whole
};

// The tenant a query selects as its first columns: ID, FirstName, LastName,
// Email, NotifyBy, NotifyBefore, SendHTML, MoveIn, MoveOut, PayRef.
TenantRow TenantRowAt(const Statement& q);

// Every tenant in ID order, read in one pass.
std::vector<RegisterEntry> ReadTenantRegister(Store& store);

#pragma once
#include <QString>
#include <vector>

class Store;

// A tenant as the look-up lists show it.
struct TenantListRow
{
    QString ID;
    QString FirstName;
    QString LastName;
};

// The tenants whose ID, first name or last name begins with `text`, in ID
// order; every tenant when `text` is empty. Letter case counts, except that a
// text typed in lower case also finds names written with a capital first
// letter ("smi" finds "Smith"). Each column is searched through its index, so
// a search costs what it finds, not the size of the register.
std::vector<TenantListRow> SearchTenants(Store& store, const QString& text);

#pragma once
#include "PrivateBills.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class Store;

// The columns of `tenant` that the windows edit.
struct TenantRow
{
    QString ID;
    QString FirstName;
    QString LastName;
    QString Email;
    QString NotifyBy;
    std::optional<int> NotifyBefore;
    QString SendHTML = "No";
};

// How a tenant may want to be notified: every window offers all of them, so
// each shows what another stored. A text stored before the list existed is
// shown as it is and kept while it is not changed.
const QStringList& NotifyByChoices();
// The most days of notice before a due date a tenant may ask for.
constexpr int MaxNotifyBefore = 365;

std::optional<TenantRow> FindTenant(Store& store, const QString& id);
bool TenantExists(Store& store, const QString& id);

// The row as it is stored: the ID, the names and the address without
// leading or trailing spaces, a notification in the list's own spelling.
TenantRow NormalizedTenant(const TenantRow& row);

// The checks of the tenant wizard's names step, in order: the ID (blank, too
// long, a control character), the first name (blank, too long), the last
// name, and for a new tenant an ID already taken.
void CheckTenantNames(Store& store, const TenantRow& row, bool isNew);
// Every check of a tenant row, the one set the wizard, the fast editor and
// the command line use: the names step's, then the e-mail address, the
// notification (one of the choices, or a stored text left as it was), the
// days of notice (empty, or 0 to MaxNotifyBefore) and the HTML tick.
void CheckTenant(Store& store, const TenantRow& row, bool isNew);

// Stores a new or changed tenant, normalized and checked by CheckTenant.
// A new tenant gets its balance row (0) and
// `newBills` — private bills entered with it that were kept in memory — in
// the same unit of work; then its private bills of this month are posted.
void StoreTenant(Store& store, const TenantRow& row, bool isNew, const std::vector<PrivateBillRow>& newBills = {});

// Deletes the tenant with its balance, private bills and deposit ledger; its
// items, payments and bill-type assignments stay.
void DeleteTenant(Store& store, const QString& id);

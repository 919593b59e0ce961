#pragma once
#include "PrivateBills.h"

#include <QString>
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

std::optional<TenantRow> FindTenant(Store& store, const QString& id);
bool TenantExists(Store& store, const QString& id);

// The tenant wizard's checks on its names step, in order: ID, first name,
// and (for a new tenant) an ID already taken.
void CheckTenantNames(Store& store, const TenantRow& row, bool isNew);
// The fast editor's own checks before it stores a row: an ID and a Notify Day.
void CheckTenantRequired(const TenantRow& row);

// Stores a new or changed tenant. A new tenant gets its balance row (0) and
// `newBills` — private bills entered with it that were kept in memory — in
// the same unit of work; then its private bills of this month are posted.
void StoreTenant(Store& store, const TenantRow& row, bool isNew, const std::vector<PrivateBillRow>& newBills = {});

// Deletes the tenant with its balance, private bills and deposit ledger; its
// items, payments and bill-type assignments stay.
void DeleteTenant(Store& store, const QString& id);

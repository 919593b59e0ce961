#pragma once
#include "PrivateBills.h"
#include "Refusal.h"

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

// Deleting a tenant keeps its items, payments and bill-type assignments under
// its ID. Whether an ID has such kept history:
bool HasKeptHistory(Store& store, const QString& id);

namespace TenantText {
inline QString keptHistory(const QString& id)
{
    return QString("%1 was used by a deleted tenant whose bills and payments are kept.").arg(id);
}
// The windows' question before a new tenant takes such an ID.
inline QString takeOverQuestion(const QString& id)
{
    return keptHistory(id) + " Give them to this new tenant?";
}
} // namespace TenantText

// The refusal of a new tenant under an ID with kept history when the caller
// did not say to take it over. The windows ask the user instead.
class KeptHistoryRefusal : public Refusal
{
public:
    explicit KeptHistoryRefusal(const QString& id) :
        Refusal(TenantText::keptHistory(id) + " Choose another ID, or give them to the new tenant."), m_id(id)
    {}
    const QString& id() const { return m_id; }

private:
    QString m_id;
};

// Stores a new or changed tenant. A new tenant gets its balance row (0) and
// `newBills` — private bills entered with it that were kept in memory — in
// the same unit of work; then its private bills are posted. A new tenant
// under an ID with kept history is refused (KeptHistoryRefusal) unless
// `takeOver`: then the kept items, payments and assignments become its own.
void StoreTenant(Store& store, const TenantRow& row, bool isNew, const std::vector<PrivateBillRow>& newBills = {},
                 bool takeOver = false);

// Deletes the tenant with its balance, private bills and deposit ledger; its
// items, payments and bill-type assignments stay.
void DeleteTenant(Store& store, const QString& id);

#pragma once
#include "ledger/recalculation/LateFeeLimits.h"
#include "ledger/tenants/PrivateBills.h"
#include "ledger/tenants/Tenants.h"

#include <QString>
#include <optional>
#include <vector>

class Store;

// The user's actions on the tenant register and the tenants' private bills.
// Each is one unit of work, the same for the windows and the command line:
// it refuses (Refusal) before anything is written.
namespace Books {

// A new tenant, with the private bills typed in with it, its private bills
// posted. An ID with kept history is refused (KeptHistoryRefusal) unless
// `takeOver`; the windows ask and call again with it.
void AddTenant(Store& store, const TenantRow& row, const std::vector<PrivateBillRow>& bills = {},
               bool takeOver = false);

// What a change of a stored tenant sets: each value given replaces the
// stored one, the others stay.
struct TenantChanges
{
    std::optional<QString> FirstName;
    std::optional<QString> LastName;
    std::optional<QString> Email;
    std::optional<QString> NotifyBy;
    std::optional<std::optional<int>> NotifyBefore; // an empty value clears it
    std::optional<bool> SendHTML;
    std::optional<QDate> MoveIn;   // an invalid date clears it
    std::optional<QDate> MoveOut;  // an invalid date clears it
    std::optional<QString> PayRef; // empty: the tenant's ID serves
    // The row version the change was made from (ReadRowStamp): a tenant
    // changed by someone else since is refused (RowChangedRefusal). Empty:
    // the change applies to the tenant as it is now.
    std::optional<qint64> Version;

    // Every column as a window shows it.
    static TenantChanges of(const TenantRow& row);
    void applyTo(TenantRow& row) const;
};

// Changes the stored tenant `id`; an ID no tenant has is refused. Returns
// the tenant's new row version.
qint64 ChangeTenant(Store& store, const QString& id, const TenantChanges& changes);

// Refuses deleting a tenant who owes or holds money unless the user agreed:
// "C owes $34.00."
class TenantPositionRefusal : public Refusal
{
public:
    TenantPositionRefusal(const QString& id, const TenantPosition& position) :
        Refusal(TenantText::position(id, position) + ".")
    {}
};

// Deletes a tenant (ledger DeleteTenant). One who owes or holds money is
// refused (TenantPositionRefusal) unless `evenWithMoney`: the windows ask
// first, the command line wants --force.
void RemoveTenant(Store& store, const QString& id, bool evenWithMoney);

// A new private bill of a stored tenant, posted for this month; then the
// private late-fee pass, so that the bill's fee terms hold at once.
void AddPrivateBill(Store& store, const PrivateBillRow& row);

// What a change of a private bill sets; the others stay.
struct PrivateBillChanges
{
    std::optional<QString> BillID; // a new name
    std::optional<Money> Amount;
    std::optional<int> DateDue;
    std::optional<double> Latefee;
    std::optional<bool> UsePct;
    std::optional<bool> OnceLF;
    std::optional<QString> xDesc;
    std::optional<int> GraceDays;
    std::optional<LateFeeCapValue> Cap; // an empty cap removes it

    static PrivateBillChanges of(const PrivateBillRow& row);
    void applyTo(PrivateBillRow& row) const;
};

// Changes the tenant's private bill `billId` (UpdatePrivateBill), then runs
// the private late-fee pass. Returns the notice of a changed amount that
// waits for the next period, empty otherwise.
QString ChangePrivateBill(Store& store, const QString& tenantId, const QString& billId,
                          const PrivateBillChanges& changes);

// Changes a private bill's amount from the month of `from` on, keeping its
// former amounts: months posted before keep theirs, the catch-up posts each
// month at the amount in force for it (ChangeRentFrom).
void ChangeRent(Store& store, const QString& tenantId, const QString& billId, Money amount, const QDate& from);

// Deletes the tenant's private bill; its posted items stay.
void RemovePrivateBill(Store& store, const QString& tenantId, const QString& billId);

} // namespace Books

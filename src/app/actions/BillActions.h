#pragma once
#include "ledger/bills/BillEntries.h"
#include "ledger/bills/BillTypes.h"
#include "ledger/recalculation/LateFeeLimits.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <map>
#include <optional>
#include <vector>

class Store;

// The user's actions on the general bill types, their tenants and the bills
// entered for them. Each is one unit of work, the same for the windows and
// the command line.
namespace Books {

// A new type, with the checks of the general-bill wizard's code step; DivBy
// counts the assignments made for it so far. Then the general late-fee pass
// over the type's items.
void AddBillType(Store& store, BillTypeRow row);

// What a change of a stored type sets; the others stay. DivBy is always
// counted from the assignments.
struct BillTypeChanges
{
    std::optional<QString> xDesc;
    std::optional<bool> Shared;
    std::optional<std::optional<double>> LateFee;
    std::optional<bool> UsePct;
    std::optional<std::optional<double>> IRT;
    std::optional<bool> OnceLF;
    std::optional<int> GraceDays;
    std::optional<LateFeeCapValue> Cap; // an empty cap removes it
    std::optional<bool> ByDays;
    // The row version the change was made from (ReadRowStamp): a type
    // changed by someone else since is refused (RowChangedRefusal). Empty:
    // the change applies to the type as it is now.
    std::optional<qint64> Version;

    static BillTypeChanges of(const BillTypeRow& row);
    void applyTo(BillTypeRow& row) const;
};

// Changes the stored type `code` (an unknown code is refused), then runs the
// general late-fee pass over its items: a new rate holds at once. Returns
// the type's new row version.
qint64 ChangeBillType(Store& store, const QString& code, const BillTypeChanges& changes);

// Deletes the type and its assignments; its items and entries stay.
void RemoveBillType(Store& store, const QString& code);

// Whether the type the assignments are for is stored, or is being entered in
// a window and not stored yet: only a stored type's code is checked.
enum class TypeState { Stored, BeingEntered };

// Assigns the tenants typed (an ID no tenant has is refused, an empty text or
// one already assigned is passed over) and recounts a stored type's sharers.
// Returns the IDs added.
std::vector<QString> AssignTenants(Store& store, const QString& code, const QStringList& tenantTexts,
                                   TypeState state = TypeState::Stored);
// Assigns every tenant not yet assigned, in ID order; returns the IDs added.
std::vector<QString> AssignAllTenants(Store& store, const QString& code, TypeState state = TypeState::Stored);
// Removes an assignment (also one kept from a deleted tenant); an ID not
// assigned is refused.
void UnassignTenant(Store& store, const QString& code, const QString& tenantId, TypeState state = TypeState::Stored);
// Abandons new types never stored: removes exactly the assignments added for
// each code (DiscardNewBillType).
void DiscardNewBillTypes(Store& store, const std::map<QString, std::vector<QString>>& added);

// Enters one general bill with the bill entry wizard's checks (a status, when
// one is given, must be one of the three), divides it among the type's
// tenants and runs the general late-fee pass over the type's items, so that a
// bill entered after its due date carries its fee at once. Returns the
// entry's xNo.
qint64 EnterBill(Store& store, const BillEntryInput& entry);

// What a revision of an entered bill sets; the others stay.
struct BillEntryChanges
{
    std::optional<Money> Amount;
    std::optional<QDate> xDueDate;
    std::optional<QDate> xDate;
};

// Revises the entered bill `xNo` (ReviseBillEntry; an unknown number is
// refused), then runs the general late-fee pass over the type's items, so
// that the revised bill owes its fees at once. Returns the new entry's xNo.
qint64 ReviseBill(Store& store, qint64 xNo, const BillEntryChanges& changes);

// Removes the entered bill with its items; what was paid on them goes back to
// the tenants' deposits.
void RemoveBill(Store& store, qint64 xNo);

} // namespace Books

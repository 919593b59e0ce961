#pragma once
#include <QString>
#include <optional>
#include <vector>

class Store;

// A row of `billtype`. Unset numbers stay empty in the store. Its defaults
// are those of every new type, however it is entered (the wizard, the fast
// editor, the command line): a late fee of 0 as an amount, charged once per
// started 30 days, like a private bill's; not shared until it has sharers.
struct BillTypeRow
{
    QString xCode;
    QString xDesc;
    bool Shared = false; // divided among its tenants (see RecountSharers)
    std::optional<double> LateFee = 0;
    bool UsePct = false; // the late fee is a percentage of the item's amount
    std::optional<int> DivBy;
    std::optional<double> IRT;
    bool OnceLF = true;               // charged once per started 30 days overdue; false: per day
    int GraceDays = 0;                // no fee before the due day plus these days
    std::optional<double> LateFeeCap; // the fee never exceeds it; none when empty
    bool CapPct = false;              // the cap is a percentage of the item's amount
    bool ByDays = false;              // a shared bill is divided by the days each sharer lived there
};

std::optional<BillTypeRow> FindBillType(Store& store, const QString& code);
bool BillTypeExists(Store& store, const QString& code);
// The tenant IDs assigned to the type, in stored order.
std::vector<QString> AssignedTenants(Store& store, const QString& code);
// The codes of the types the tenant is assigned to.
std::vector<QString> AssignedTypesOf(Store& store, const QString& tenantId);

// The general-bill wizard's checks on its code step for a new type, in order:
// blank code, the description (below), a code too long, a code already stored.
void CheckNewBillType(Store& store, const BillTypeRow& row);
// The code step's check of a changed type's description: not blank, not
// longer than its column.
void CheckBillTypeDescription(const BillTypeRow& row);
// The late-fee step's check: the rate (see RequireLateFee), the grace days
// and the cap (CheckLateFeeLimits).
void CheckBillTypeLateFee(const BillTypeRow& row);

// Sets DivBy to the number of assignments of the type and writes the row
// (inserting it when `isNew`). Shared is stored as it stands.
void StoreBillType(Store& store, BillTypeRow& row, bool isNew);

// Every assignment stored or removed below recounts the sharers of a stored
// type in the same unit of work (DivBy = the number of assignments, Shared
// "No" below 2 and "Yes" from 2), so a type never divides by another number
// than it has sharers, whatever becomes of the row on screen. A type not yet
// stored is counted when it is stored.

// Assigns the typed text as a tenant of the type; a text that is no tenant ID
// is refused, an empty text or an existing assignment is passed over.
// Returns whether a row was added.
bool AssignTenant(Store& store, const QString& code, const QString& tenantText);
// Assigns every tenant not yet assigned, in ID order; returns how many were
// added, and their IDs in `added` when given.
int AssignAllTenants(Store& store, const QString& code, std::vector<QString>* added = nullptr);
// Removes an assignment (also one whose tenant was deleted); refuses an ID
// that is not assigned to the type.
void UnassignTenant(Store& store, const QString& code, const QString& tenantId);

// The row on screen after an assignment changed: DivBy and Shared as the
// store now holds them for the type (see above). Writes nothing.
void RecountSharers(Store& store, BillTypeRow& row);

// Abandons a new type that was never stored: removes exactly the assignments
// `added` while it was entered. A code that is stored meanwhile keeps them all:
// an abandoned entry never touches a stored type.
void DiscardNewBillType(Store& store, const QString& code, const std::vector<QString>& added);

// Deletes the type's assignments and the type; its items and entries stay.
void DeleteBillType(Store& store, const QString& code);

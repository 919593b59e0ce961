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

// The row on screen after an assignment changed: DivBy and Shared as the
// store now holds them for the type (each assignment recounts them:
// BillTypeWrites.h). Writes nothing.
void RecountSharers(Store& store, BillTypeRow& row);

#pragma once
#include "ledger/common/Money.h"

#include <QString>
#include <optional>
#include <vector>

class Store;

// A row of `privatebill`. Its defaults are those of every new bill, however
// it is entered (the wizard, the fast editor's grid, the command line): a
// late fee charged once per started 30 days, an amount rather than a percentage.
struct PrivateBillRow
{
    QString TenantID;
    QString BillID;
    Money Amount;
    int DateDue = 1;
    double Latefee = 0;  // an amount in whole cents, or a percentage when UsePct
    bool UsePct = false; // the late fee is a percentage of the item's amount
    bool OnceLF = true;  // charged once per started 30 days overdue; false: per day
    QString xDesc;
    int GraceDays = 0;                // no fee before the due day plus these days
    std::optional<double> LateFeeCap; // the fee never exceeds it; none when empty
    bool CapPct = false;              // the cap is a percentage of the item's amount
};

std::vector<PrivateBillRow> PrivateBillsOf(Store& store, const QString& tenantId);
std::optional<PrivateBillRow> FindPrivateBill(Store& store, const QString& tenantId, const QString& billId);

// The wizard's checks on the bill step, in order: name, amount, (when adding)
// a name the tenant already uses, then the day (1 to 28). `originalName` is the
// stored name of a bill being edited, empty when adding.
void CheckPrivateBill(Store& store, const PrivateBillRow& row, const QString& originalName = {});
// The late-fee step: a rate of 0 or more (whole cents unless a percentage),
// yes/no ticks, the grace days and the cap (CheckLateFeeLimits).
void CheckPrivateBillLateFee(const PrivateBillRow& row);

// A bill kept in memory with a tenant not yet stored (the fast editor's grid):
// the checks of a stored bill, and a name no other kept bill of it uses.
void CheckKeptPrivateBill(Store& store, const PrivateBillRow& row, const std::vector<PrivateBillRow>& others);

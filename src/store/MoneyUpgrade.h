#pragma once
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

class Store;

// The description of the deposit movement by which the upgrade to whole
// cents corrects a tenant's position (BringMoneyToWholeCents).
inline const QString RoundingToCentsText = "Rounding to whole cents";

// The upgrade of books kept in unrounded money (schema version 4 and
// earlier) to whole cents, inside the upgrade's transaction:
//  - payments, entered bills, private bills, fixed late-fee rates (not
//    percentages), the landlord's payments: each value to its nearest cent;
//  - the shares of one divided bill together: their sum to the nearest cent,
//    divided again as a bill is now (rounded down, the cents left over one
//    each to the first sharers in tenant-ID order); other items to the cent;
//  - what was paid of an item's amount or fee: the whole new amount or fee
//    where it was paid to within half a cent, otherwise its nearest cent (not
//    above the amount or fee);
//  - an item is open until its amount and its late fee are both paid, so an
//    item closed with its fee unpaid opens again;
//  - each deposit ledger's rows to the cent, its running balance added up
//    again (never below 0);
//  - a tenant whose payments no longer equal what its items were paid and
//    its deposit holds gets one deposit movement "Rounding to whole cents"
//    for the difference (a credit takes what the deposit holds, the rest
//    from what was paid on its items, newest first), so that its balance is
//    its payments less its charges, to the cent;
//  - every bill type's DivBy is its number of assignments, and every
//    balance is recalculated.
void BringMoneyToWholeCents(Store& store);

// The money columns of layout 25, which keeps money as INTEGER cents, by table.
const std::vector<std::pair<QString, QStringList>>& MoneyColumnsInCents();

// The upgrade to money in INTEGER cents (schema version 25): every money
// column, its values times 100 to the nearest cent. A file's tables are
// made anew with the column types changed (SQLite changes no column's type
// in place), each keeping its other columns, its rows, its indexes and the
// next key it gives; a server changes the types in place. A column already
// of INTEGER cents is left as it is, so that the step may run again.
void StoreMoneyInCents(Store& store);

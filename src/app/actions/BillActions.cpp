/*
 * Wraps the general bill-type and bill-entry writes in units of work. Unknown codes are refused
 * through storedBillType and requireStored. Adding, changing, entering and revising each run
 * RecalculateGeneralLateFees inside the same unit, so the fees are committed together with the
 * change. BillTypeChanges carries optional fields that applyTo lays over a stored row.
 * RemoveBillType and RemoveBill call their writes directly, without a unit of work here.
 */
#include "BillActions.h"

#include "ledger/bills/BillEntryEditingWrites.h"
#include "ledger/bills/BillEntryWrites.h"
#include "ledger/bills/BillTypeWrites.h"
#include "ledger/common/Refusal.h"
#include "ledger/recalculation/LateFeeWrites.h"
#include "ledger/versions/RowVersionWrites.h"
#include "store/UnitOfWork.h"

namespace Books {

namespace {

// Returns a copy of the stored row, and refuses when no type has the code.
BillTypeRow storedBillType(Store& store, const QString& code)
{
    std::optional<BillTypeRow> row = FindBillType(store, code);
    if (!row)
        throw Refusal(RefusalText::unknownBillType(code));
    return *row;
}

// A type still being entered is not stored yet, so its code is not checked.
void requireStored(Store& store, const QString& code, TypeState state)
{
    if (state == TypeState::Stored && !BillTypeExists(store, code))
        throw Refusal(RefusalText::unknownBillType(code));
}

} // namespace

void AddBillType(Store& store, BillTypeRow row)
{
    UnitOfWork unit(store);
    // The checks run before anything is stored, so a refused type writes nothing.
    CheckNewBillType(store, row);
    StoreBillType(store, row, true);
    StampRow(store, VersionedTable::BillType, row.xCode);
    RecalculateGeneralLateFees(store, row.xCode);
    unit.commit();
}

// Every field is taken from the row and Version is left empty, so applying the result to the same
// row changes nothing.
BillTypeChanges BillTypeChanges::of(const BillTypeRow& row)
{
    return {.xDesc = row.xDesc,
            .Shared = row.Shared,
            .LateFee = row.LateFee,
            .UsePct = row.UsePct,
            .IRT = row.IRT,
            .OnceLF = row.OnceLF,
            .GraceDays = row.GraceDays,
            .Cap = LateFeeCapValue{.LateFeeCap = row.LateFeeCap, .CapPct = row.CapPct},
            .ByDays = row.ByDays};
}

void BillTypeChanges::applyTo(BillTypeRow& row) const
{
    // An unset field keeps the stored value.
    row.xDesc = xDesc.value_or(row.xDesc);
    row.Shared = Shared.value_or(row.Shared);
    // LateFee is doubly optional: an empty outer value keeps the stored fee, while a set but empty
    // inner value stores no fee.
    row.LateFee = LateFee.value_or(row.LateFee);
    row.UsePct = UsePct.value_or(row.UsePct);
    row.IRT = IRT.value_or(row.IRT);
    row.OnceLF = OnceLF.value_or(row.OnceLF);
    row.GraceDays = GraceDays.value_or(row.GraceDays);
    // Cap sets both cap fields together, never just one of them.
    if (Cap) {
        row.LateFeeCap = Cap->LateFeeCap;
        row.CapPct = Cap->CapPct;
    }
    row.ByDays = ByDays.value_or(row.ByDays);
}

qint64 ChangeBillType(Store& store, const QString& code, const BillTypeChanges& changes)
{
    UnitOfWork unit(store);
    BillTypeRow row = storedBillType(store, code);
    // The version is checked and stamped before the row is written, so a refused version leaves
    // the type unstored and the unit uncommitted.
    const qint64 version = StampRow(store, VersionedTable::BillType, row.xCode, changes.Version);
    changes.applyTo(row);
    StoreBillType(store, row, false);
    RecalculateGeneralLateFees(store, row.xCode);
    unit.commit();
    return version;
}

void RemoveBillType(Store& store, const QString& code)
{
    // This runs without a unit of work of its own here.
    DeleteBillType(store, code);
}

std::vector<QString> AssignTenants(Store& store, const QString& code, const QStringList& tenantTexts, TypeState state)
{
    UnitOfWork unit(store);
    requireStored(store, code, state);
    std::vector<QString> added;
    // Texts for which AssignTenant returns false are left out of the IDs returned.
    for (const QString& text : tenantTexts)
        if (AssignTenant(store, code, text))
            added.push_back(text);
    unit.commit();
    return added;
}

std::vector<QString> AssignAllTenants(Store& store, const QString& code, TypeState state)
{
    UnitOfWork unit(store);
    requireStored(store, code, state);
    std::vector<QString> added;
    ::AssignAllTenants(store, code, &added);
    unit.commit();
    return added;
}

void UnassignTenant(Store& store, const QString& code, const QString& tenantId, TypeState state)
{
    UnitOfWork unit(store);
    requireStored(store, code, state);
    ::UnassignTenant(store, code, tenantId);
    unit.commit();
}

void DiscardNewBillTypes(Store& store, const std::map<QString, std::vector<QString>>& added)
{
    UnitOfWork unit(store);
    // The codes are discarded in the map's key order, all within the one unit.
    for (const auto& [code, ids] : added)
        DiscardNewBillType(store, code, ids);
    unit.commit();
}

qint64 EnterBill(Store& store, const BillEntryInput& entry)
{
    UnitOfWork unit(store);
    const qint64 xNo = EnterGeneralBill(store, entry);
    // The late-fee pass runs over the entry's type (BillID), inside the same unit as the entry.
    RecalculateGeneralLateFees(store, entry.BillID);
    unit.commit();
    return xNo;
}

qint64 ReviseBill(Store& store, qint64 xNo, const BillEntryChanges& changes)
{
    UnitOfWork unit(store);
    const std::optional<BillEntryRow> stored = FindBillEntry(store, xNo);
    if (!stored)
        throw Refusal(RefusalText::unknownBillEntry(xNo));
    // An unset change keeps the stored value; for example, a new Amount alone keeps both stored
    // dates.
    const qint64 revised = ReviseBillEntry(store, *stored, changes.Amount.value_or(stored->Amount),
                                           changes.xDueDate.value_or(stored->xDueDate),
                                           changes.xDate.value_or(stored->xDate));
    // The new items owe at once the fees the old ones owed, on the new amount:
    // a bill printed before the next recalculation shows them.
    RecalculateGeneralLateFees(store, stored->BillID);
    unit.commit();
    return revised;
}

void RemoveBill(Store& store, qint64 xNo)
{
    // This runs without a unit of work of its own here.
    RemoveBillEntry(store, xNo);
}

} // namespace Books

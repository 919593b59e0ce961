/*
 * Carries out the user's actions on tenants and their private bills, each in a UnitOfWork
 * committed only after every write. Adding a tenant with bills or a taken-over history, adding a
 * private bill and changing one run the private late-fee pass for that tenant inside the same
 * unit, so new terms hold once committed. TenantChanges and PrivateBillChanges carry optional
 * values: of() fills every one from a row, and applyTo() copies only those given, so a change that
 * sets one field leaves the rest as read.
 */
#include "TenantActions.h"

#include "ledger/tenants/RentChangeWrites.h"

#include "ledger/recalculation/LateFeeWrites.h"
#include "ledger/tenants/PrivateBillWrites.h"
#include "ledger/tenants/TenantWrites.h"
#include "ledger/versions/RowVersionWrites.h"
#include "store/UnitOfWork.h"

namespace Books {

void AddTenant(Store& store, const TenantRow& row, const std::vector<PrivateBillRow>& bills, bool takeOver)
{
    UnitOfWork unit(store);
    StoreTenant(store, row, true, bills, takeOver);
    // The row version is stamped under the ID as NormalizedTenant makes it.
    StampRow(store, VersionedTable::Tenant, NormalizedTenant(row).ID);
    // Only bills entered with it or a history taken over can owe a late fee.
    if (!bills.empty() || takeOver)
        RecalculatePrivateLateFees(store, NormalizedTenant(row).ID);
    unit.commit();
}

TenantChanges TenantChanges::of(const TenantRow& row)
{
    return {.FirstName = row.FirstName,
            .LastName = row.LastName,
            .Email = row.Email,
            .NotifyBy = row.NotifyBy,
            .NotifyBefore = row.NotifyBefore,
            .SendHTML = row.SendHTML,
            .MoveIn = row.MoveIn,
            .MoveOut = row.MoveOut,
            .PayRef = row.PayRef};
}

void TenantChanges::applyTo(TenantRow& row) const
{
    row.FirstName = FirstName.value_or(row.FirstName);
    row.LastName = LastName.value_or(row.LastName);
    row.Email = Email.value_or(row.Email);
    row.NotifyBy = NotifyBy.value_or(row.NotifyBy);
    // NotifyBefore is an optional of an optional: an outer value holding nullopt clears the stored
    // days, while an empty outer keeps them.
    row.NotifyBefore = NotifyBefore.value_or(row.NotifyBefore);
    row.SendHTML = SendHTML.value_or(row.SendHTML);
    // A given invalid QDate also replaces the stored date, which is how a move date is cleared.
    row.MoveIn = MoveIn.value_or(row.MoveIn);
    row.MoveOut = MoveOut.value_or(row.MoveOut);
    row.PayRef = PayRef.value_or(row.PayRef);
}

qint64 ChangeTenant(Store& store, const QString& id, const TenantChanges& changes)
{
    UnitOfWork unit(store);
    std::optional<TenantRow> row = FindTenant(store, id);
    if (!row)
        throw Refusal(RefusalText::unknownTenant(id));
    // Stamped before the change is applied: a Version the tenant has moved past refuses here,
    // before StoreTenant writes.
    const qint64 version = StampRow(store, VersionedTable::Tenant, row->ID, changes.Version);
    changes.applyTo(*row);
    StoreTenant(store, *row, false);
    unit.commit();
    return version;
}

void RemoveTenant(Store& store, const QString& id, bool evenWithMoney)
{
    UnitOfWork unit(store);
    // A tenant that is not stored skips the money check and goes straight to DeleteTenant, which
    // decides what an unknown ID does.
    if (!evenWithMoney && TenantExists(store, id)) {
        const TenantPosition position = PositionOf(store, id);
        if (!position.isClear())
            throw TenantPositionRefusal(id, position);
    }
    DeleteTenant(store, id);
    unit.commit();
}

void AddPrivateBill(Store& store, const PrivateBillRow& row)
{
    UnitOfWork unit(store);
    ::AddPrivateBill(store, row);
    // The pass runs after the bill is added, so the new bill's due day and fee terms count in it.
    RecalculatePrivateLateFees(store, row.TenantID);
    unit.commit();
}

PrivateBillChanges PrivateBillChanges::of(const PrivateBillRow& row)
{
    // Cap is always filled from the row, so a window's cap and percent travel together.
    return {.BillID = row.BillID,
            .Amount = row.Amount,
            .DateDue = row.DateDue,
            .Latefee = row.Latefee,
            .UsePct = row.UsePct,
            .OnceLF = row.OnceLF,
            .xDesc = row.xDesc,
            .GraceDays = row.GraceDays,
            .Cap = LateFeeCapValue{.LateFeeCap = row.LateFeeCap, .CapPct = row.CapPct}};
}

void ChangeRent(Store& store, const QString& tenantId, const QString& billId, Money amount, const QDate& from)
{
    UnitOfWork unit(store);
    // ChangeRentFrom does the work; the unit makes it one commit.
    ChangeRentFrom(store, tenantId, billId, amount, from);
    unit.commit();
}

void PrivateBillChanges::applyTo(PrivateBillRow& row) const
{
    row.BillID = BillID.value_or(row.BillID);
    row.Amount = Amount.value_or(row.Amount);
    row.DateDue = DateDue.value_or(row.DateDue);
    row.Latefee = Latefee.value_or(row.Latefee);
    row.UsePct = UsePct.value_or(row.UsePct);
    row.OnceLF = OnceLF.value_or(row.OnceLF);
    row.xDesc = xDesc.value_or(row.xDesc);
    row.GraceDays = GraceDays.value_or(row.GraceDays);
    // Cap and percent change only together: a given cap overwrites both LateFeeCap and CapPct, an
    // empty optional keeps both.
    if (Cap) {
        row.LateFeeCap = Cap->LateFeeCap;
        row.CapPct = Cap->CapPct;
    }
}

QString ChangePrivateBill(Store& store, const QString& tenantId, const QString& billId,
                          const PrivateBillChanges& changes)
{
    UnitOfWork unit(store);
    std::optional<PrivateBillRow> row = FindPrivateBill(store, tenantId, billId);
    if (!row)
        throw Refusal(RefusalText::unknownPrivateBill(tenantId, billId));
    changes.applyTo(*row);
    // Written under the old billId while the row may carry a new BillID; the text returned is the
    // notice handed back to the caller.
    const QString notice = UpdatePrivateBill(store, billId, *row);
    // The pass runs after the update, so a renamed or re-priced bill counts as it is now stored.
    RecalculatePrivateLateFees(store, tenantId);
    unit.commit();
    return notice;
}

void RemovePrivateBill(Store& store, const QString& tenantId, const QString& billId)
{
    // Hands straight to DeletePrivateBill, with no unit of work of its own here.
    DeletePrivateBill(store, tenantId, billId);
}

} // namespace Books

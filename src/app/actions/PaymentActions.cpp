/*
 * Carries out the user's payment actions on top of the ledger's payment writes. DividePayment and
 * PostPayment hand straight to the ledger. Pay either posts a division the user already reviewed,
 * or has the ledger divide and post in one go with the waived rows ticked first. ChangePayment and
 * RemovePayment open a unit of work for the payment's tenant, read the payment again inside it,
 * and commit only after the ledger's write has returned.
 */
#include "PaymentActions.h"

#include "ledger/common/Refusal.h"
#include "ledger/payments/PaymentCorrectionWrites.h"
#include "ledger/payments/PaymentDivisionWrites.h"
#include "ledger/versions/RowVersionWrites.h"
#include "store/UnitOfWork.h"

namespace Books {

namespace {

// Returns the stored payment numbered xNo, or throws a Refusal naming the number when none is
// stored. Callers use it both to learn the tenant for their unit of work and to read the row again
// inside that unit.
PayEntryRow storedPayment(Store& store, qint64 xNo)
{
    std::optional<PayEntryRow> row = FindPayment(store, xNo);
    if (!row)
        throw Refusal(RefusalText::unknownPayment(xNo));
    return *row;
}

} // namespace

PaymentDivision DividePayment(Store& store, const PayEntryRow& payment)
{
    // A payment the ledger's checks refuse throws here, before any division is made; the division
    // itself comes from the tenant and the amount alone.
    CheckPayEntry(store, payment);
    return ::DividePayment(store, payment.TenantID, payment.Amount);
}

PostedPayment Pay(Store& store, const PayEntryRow& payment, const PaymentReview& review)
{
    // A division the user was shown is posted as given, and is returned with the xNo so the caller
    // can show what was posted.
    if (review.reviewed)
        return {PostPaymentDivision(store, payment, *review.reviewed), *review.reviewed};
    // Otherwise the ledger makes the division; the callback ticks rows on that fresh division
    // before it is posted.
    return DivideAndPostPayment(store, payment, [&](PaymentDivision& division) {
        // Review rows count from 1 and RemoveLateFee's from 0, so waive {2} removes the fee on the
        // division's second row, index 1.
        for (int row : review.waive)
            RemoveLateFee(division, row - 1);
    });
}

qint64 PostPayment(Store& store, const PayEntryRow& payment, const PaymentDivision& division)
{
    // The ledger checks the payment and the division in the tenant's unit of work.
    return PostPaymentDivision(store, payment, division);
}

PaymentChanges PaymentChanges::of(const PayEntryRow& row)
{
    return {.Amount = row.Amount,
            .Discount = row.Discount,
            .Method = row.Method,
            .CheckNo = row.CheckNo,
            .xNote = row.xNote};
}

void ChangePayment(Store& store, qint64 xNo, const PaymentChanges& changes, Waived waived)
{
    // A payment's tenant never changes: read first, it names the unit's tenant.
    UnitOfWork unit(store, ForTenant{storedPayment(store, xNo).TenantID});
    // Read again inside the unit, so the row that is changed is the one this unit sees.
    PayEntryRow row = storedPayment(store, xNo);
    // Stamped before any field is touched: with a Version given, a payment changed since is
    // refused here and nothing below runs.
    StampRow(store, VersionedTable::Payment, xNo, changes.Version);
    // Each change left empty keeps the stored value; with only Amount given, Discount, Method,
    // CheckNo and xNote stay as stored.
    row.Amount = changes.Amount.value_or(row.Amount);
    row.Discount = changes.Discount.value_or(row.Discount);
    row.Method = changes.Method.value_or(row.Method);
    row.CheckNo = changes.CheckNo.value_or(row.CheckNo);
    row.xNote = changes.xNote.value_or(row.xNote);
    UpdatePayment(store, row, waived);
    unit.commit();
}

void RemovePayment(Store& store, qint64 xNo, Waived waived)
{
    UnitOfWork unit(store, ForTenant{storedPayment(store, xNo).TenantID});
    // The read inside the unit refuses a number that is not stored before the ledger's removal is
    // asked.
    storedPayment(store, xNo);
    ::RemovePayment(store, xNo, waived);
    unit.commit();
}

} // namespace Books

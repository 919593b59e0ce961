#pragma once
#include "ledger/payments/PaymentCorrections.h"
#include "ledger/payments/PaymentDivision.h"

#include <QString>
#include <optional>
#include <vector>

class Store;

// The user's actions on tenants' payments. A new payment is divided over
// the tenant's open bills, "Remove Late Fee" ticked on rows of the division
// (the ledger's RemoveLateFee), and posted: Pay does all of it in one unit of
// work, for the payment wizard (which shows the division first) and `pay`.
namespace Books {

// Every check of a new payment, then its proposed division over the
// tenant's open items, for the user to review. Writes nothing.
PaymentDivision DividePayment(Store& store, const PayEntryRow& payment);

// How the user had a payment divided.
struct PaymentReview
{
    // The division the user was shown, with the rows they ticked: posted as
    // it is, unless the tenant's open bills changed since it was made
    // (another desk's work), which refuses it. Empty: the division is made
    // in the unit of work itself.
    std::optional<PaymentDivision> reviewed;
    // Without a division shown: the rows (from 1, in the order given) to
    // tick "Remove Late Fee" on, in the division made.
    std::vector<int> waive;
};

// Checks, divides and posts a new payment as one unit of work of its
// tenant. Questions belong before it: it asks nothing, so that a retry after
// another desk's clash runs it whole again. Returns the payment's xNo and
// the division posted.
PostedPayment Pay(Store& store, const PayEntryRow& payment, const PaymentReview& review);

// Stores the payment with a division made and reviewed before, as one unit
// of work. Returns the payment's xNo.
qint64 PostPayment(Store& store, const PayEntryRow& payment, const PaymentDivision& division);

// What a correction of a payment sets; the others stay. Its date and tenant
// never change.
struct PaymentChanges
{
    std::optional<Money> Amount;
    std::optional<Money> Discount;
    std::optional<QString> Method;
    std::optional<QString> CheckNo;
    std::optional<QString> xNote;
    // The row version the change was made from (ReadRowStamp): a payment
    // changed by someone else since is refused (RowChangedRefusal). Empty:
    // the change applies to the payment as it is now.
    std::optional<qint64> Version;

    static PaymentChanges of(const PayEntryRow& row);
};

// Corrects the stored payment `xNo` (UpdatePayment); an unknown number is
// refused. The late fees waived with it stay waived unless `waived` takes
// them back.
void ChangePayment(Store& store, qint64 xNo, const PaymentChanges& changes, Waived waived);

// Removes the payment `xNo` and takes its value back (RemovePayment); an
// unknown number is refused.
void RemovePayment(Store& store, qint64 xNo, Waived waived);

} // namespace Books

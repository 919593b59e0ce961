#pragma once
#include "ledger/payments/PaymentCorrections.h"
#include "ledger/payments/PaymentDivision.h"

#include <QString>
#include <optional>

class Store;

// The user's actions on tenants' payments. The payment wizard and `pay`
// both divide first (DividePayment), let the user tick "Remove Late Fee" on
// the division (the ledger's RemoveLateFee), then post it (PostPayment),
// which refuses a division whose items changed meanwhile.
namespace Books {

// Every check of a new payment, then its proposed division over the
// tenant's open items. Writes nothing.
PaymentDivision DividePayment(Store& store, const PayEntryRow& payment);

// Stores the payment with its reviewed division, as one unit of work.
// Returns the payment's xNo.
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

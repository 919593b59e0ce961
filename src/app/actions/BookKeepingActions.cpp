/*
 * Forwards the bill-issuer and pay-bill actions straight to their ledger writes, adding nothing of
 * its own.
 */
#include "BookKeepingActions.h"
#include "ledger/bookkeeping/BillIssuerWrites.h"
#include "ledger/bookkeeping/PayBillWrites.h"

namespace Books {

BillIssuerRow SaveBillIssuer(Store& store, const BillIssuerRow& row, const QString& storedName,
                             const std::optional<std::vector<QString>>& issued)
{
    return StoreBillIssuer(store, row, storedName, issued);
}

void RemoveBillIssuer(Store& store, const QString& name)
{
    DeleteBillIssuer(store, name);
}

qint64 SavePayBill(Store& store, const PayBillRow& row)
{
    // The global qualifier reaches the ledger function of the same name, rather than this one.
    return ::SavePayBill(store, row);
}

void RemovePayBill(Store& store, qint64 xNo)
{
    ::RemovePayBill(store, xNo);
}

} // namespace Books

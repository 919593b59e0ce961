#pragma once
#include "ledger/bookkeeping/BillIssuers.h"
#include "ledger/bookkeeping/PayBills.h"

#include <QString>

class Store;

// The user's actions on the landlord's book: the companies that send bills
// and the landlord's payments of entered bills. Each is one unit of work, the
// same for the windows and the command line.
namespace Books {

// A new company (`storedName` empty) or the changes to the company stored as
// `storedName` (StoreBillIssuer). Returns the row as stored.
BillIssuerRow SaveBillIssuer(Store& store, const BillIssuerRow& row, const QString& storedName = {},
                             const std::optional<std::vector<QString>>& issued = std::nullopt);
void RemoveBillIssuer(Store& store, const QString& name);

// A new payment (xNo 0) or the changes to a stored one (SavePayBill); the
// entered bills' statuses follow. Returns its xNo.
qint64 SavePayBill(Store& store, const PayBillRow& row);
void RemovePayBill(Store& store, qint64 xNo);

} // namespace Books

#pragma once
#include "ledger/bookkeeping/PayBills.h"
#include "ledger/expenses/Expenses.h"

#include <QString>
#include <optional>

class Store;

// The user's actions on the landlord's expenses, their categories and
// receipts. Each is one unit of work, the same for the windows and the
// command line; a refused input writes nothing, and no receipt is copied.
namespace Books {

CategoryRow SaveCategory(Store& store, const CategoryRow& row);

// A new expense (xNo 0) or the changes to a stored one; with `receiptFile`
// the file is copied in as its receipt (replacing one attached before).
// Returns its xNo.
qint64 SaveExpense(Store& store, const ExpenseRow& row, const QString& receiptFile = {});
// Removes an expense and its receipt.
void RemoveExpense(Store& store, qint64 xNo);
// Attaches a receipt to a stored expense; an empty file takes it away.
void AttachReceipt(Store& store, qint64 xNo, const QString& receiptFile);
// The receipt's kept copy, for the desktop's viewer; empty when there is none.
QString ReceiptPath(Store& store, qint64 xNo);

// A payment of an entered bill stored (SavePayBill) with, where given, the
// category and the property it counts under. Returns its xNo.
qint64 SavePayBillAt(Store& store, const PayBillRow& row, std::optional<qint64> categoryNo,
                     std::optional<qint64> propertyNo);

} // namespace Books

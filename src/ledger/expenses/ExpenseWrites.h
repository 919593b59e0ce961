#pragma once
#include "ledger/expenses/Expenses.h"

// A new category (xNo 0) or a renamed one, or one moved to another line.
// Refuses an empty name, a name another category has, and a line outside
// the forms' expense lines; an AnlageVLine of 0 is stored as the German
// line TaxLine leads to.
CategoryRow StoreCategory(Store& store, const CategoryRow& row);

// Stores a new expense (xNo 0) or the changes to a stored one, checked as
// CheckedExpense does; returns its xNo. The receipt column is kept as stored.
qint64 StoreExpense(Store& store, const ExpenseRow& row);

// Deletes an expense; its receipt's file is left to the caller.
void DeleteExpense(Store& store, qint64 xNo);

// Sets the receipt column of an expense (empty: none).
void SetExpenseReceipt(Store& store, qint64 xNo, const QString& name);

// Stores the category and property of a payment of an entered bill (0:
// none); an unknown payment, category or property is refused.
void SetPayBillPlace(Store& store, qint64 payBillNo, const PayBillPlace& place);

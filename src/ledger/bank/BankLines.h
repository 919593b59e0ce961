#pragma once
#include "ledger/bank/BankStatement.h"

#include <QHash>
#include <QString>

class Store;

// What earlier imports left in the books: the statement lines posted as
// payments (`bankline`) and the payer names tied to tenants (`bankpayer`).

// The text a line is known by when the bank gives no transaction id: its
// payer, else its description, in upper case with single spaces.
QString PayerKey(const StatementLine& line);
QString PayerKey(const QString& payer);

// Whether the line was posted before: the same transaction id where the bank
// gives one, else the same date, amount and payer.
bool IsImportedLine(Store& store, const StatementLine& line);
// Records the line as posted with payment `payNo` for the tenant.
void RecordImportedLine(Store& store, const StatementLine& line, const QString& tenantId, qint64 payNo);

// The remembered payers: PayerKey -> tenant ID.
QHash<QString, QString> RememberedPayers(Store& store);
// Ties the payer's name to the tenant (a later choice replaces an earlier one).
void RememberPayer(Store& store, const QString& payer, const QString& tenantId);

#pragma once
#include "ledger/bank/BankLines.h"

// Records the line of the file `fileHash` as posted with payment `payNo` for the tenant.
void RecordImportedLine(Store& store, const StatementLine& line, const QString& fileHash, const QString& tenantId,
                        qint64 payNo);

// Ties the payer's name to the tenant (a later choice replaces an earlier one).
void RememberPayer(Store& store, const QString& payer, const QString& tenantId);

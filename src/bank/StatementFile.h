#pragma once
#include "bank/StatementLimits.h"
#include "ledger/bank/BankStatement.h"
#include "ledger/bank/CsvMapping.h"

#include <optional>

// Reads a bank statement file: "ofx" (OFX and QFX) or "csv" by the given
// mapping. Without a format, the file's ending (.ofx, .qfx, .csv) tells; a
// CSV file needs a mapping. A file larger than `limits.maxBytes` is refused
// before it is read.
BankStatement ReadStatementFile(const QString& path, const QString& format, const std::optional<CsvMapping>& mapping,
                                const StatementLimits& limits = {});

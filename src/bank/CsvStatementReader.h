#pragma once
#include "ledger/bank/BankStatement.h"
#include "ledger/bank/CsvMapping.h"

// Reads a bank's CSV statement by its mapping: the header lines skipped,
// fields split at the delimiter (a quoted field may hold it, or a line
// break), the date read by the mapping's format, the amount with its decimal
// comma or point. A file with bad lines is refused (Refusal) naming each
// line and why; an empty one too.
BankStatement ReadCsvStatement(const QString& path, const CsvMapping& mapping);

#pragma once
#include "bank/CsvRecords.h"
#include "ledger/bank/BankStatement.h"
#include "ledger/bank/CsvMapping.h"

// Reads a bank's CSV statement by its mapping, a line at a time: the header
// lines skipped, the text read in the mapping's encoding (a line that is not
// valid in it refuses the file), fields split at the delimiter (a quoted
// field may hold it, or a line break), the date read by the mapping's
// format, the amount from its column or from the credit and debit columns
// with the decimal comma or point. A line without an amount is no
// transaction (a balance, a total) and is passed over. A file with bad lines
// is refused (Refusal) naming each line and the value; an empty one too.
BankStatement ReadCsvStatement(const QString& path, const CsvMapping& mapping);

// The first `count` records of the file, header lines among them, as the
// mapping's encoding and delimiter split them (a character the encoding does
// not define shows as a replacement character).
std::vector<CsvRecord> PreviewCsvRecords(const QString& path, const CsvMapping& mapping, int count);

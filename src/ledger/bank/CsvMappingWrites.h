#pragma once
#include "ledger/bank/CsvMapping.h"

// Stores a new mapping after its checks; a name in use is refused.
void InsertCsvMapping(Store& store, const CsvMapping& mapping);

// Stores the mapping `name` as `mapping` (its name may change) after its
// checks; an unknown name, or a new name another mapping has, is refused.
void UpdateCsvMapping(Store& store, const QString& name, const CsvMapping& mapping);

// Deletes a stored mapping; an unknown name is refused.
void DeleteCsvMapping(Store& store, const QString& name);

#pragma once
#include "store/Words.h"
#include <QChar>

#include <QString>
#include <optional>
#include <vector>

class Store;

// How one bank lays out its CSV statements, kept in the books under a name
// the landlord gives (`bankmapping`). Columns count from 1; 0 is none.
struct CsvMapping
{
    QString Name;
    QChar Delimiter = ',';
    bool DecimalComma = false;         // "1.234,56" rather than "1,234.56"
    QString DateFormat = "yyyy-MM-dd"; // d, M and y as QDate reads them
    int SkipLines = 1;                 // the bank's header lines, the column captions among them
    int DateColumn = 0;
    int AmountColumn = 0;
    int PayerColumn = 0;
    int DescColumn = 0;
    int RefColumn = 0;

    bool operator==(const CsvMapping&) const = default;
};

// A mapping's checks: a name that fits, a known delimiter, a date format that
// reads back what it writes, the date and amount columns, a payer or a
// description column, no column read twice.
void CheckCsvMapping(const CsvMapping& mapping);

// The stored mappings, by name.
std::vector<CsvMapping> CsvMappings(Store& store);
std::optional<CsvMapping> FindCsvMapping(Store& store, const QString& name);
// Names are told apart in any letter case.
// Stores a new mapping after its checks; a name in use is refused.
void InsertCsvMapping(Store& store, const CsvMapping& mapping);
// Deletes a stored mapping; an unknown name is refused.
void DeleteCsvMapping(Store& store, const QString& name);

namespace CsvMappingText {
inline QString unknown(const QString& name)
{
    return Words::tr("Mapping %1 does not exist").arg(name);
}
} // namespace CsvMappingText

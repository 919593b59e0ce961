#pragma once
#include "store/Words.h"

#include <QChar>
#include <QDate>
#include <QString>
#include <QStringList>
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
    QString DateFormat = "yyyy-MM-dd"; // d, M and y as QDate reads them; "yy" for a year of two digits
    int SkipLines = 1;                 // the bank's header lines, the column captions among them
    int DateColumn = 0;
    int AmountColumn = 0; // money in positive, money out negative; or 0 and:
    int PayerColumn = 0;
    int DescColumn = 0;
    int RefColumn = 0;
    int CreditColumn = 0;       // money in
    int DebitColumn = 0;        // money out, with or without its minus
    QString Encoding = "UTF-8"; // one of CsvEncodings()

    bool operator==(const CsvMapping&) const = default;
};

// The encodings a bank's CSV file may be written in.
QStringList CsvEncodings();

// A mapping's checks: a name that fits, a known delimiter and encoding, a
// date format that reads back what it writes, the date column, the amount
// column or a credit and a debit column, a payer or a description column,
// no column read twice.
void CheckCsvMapping(const CsvMapping& mapping);

// A date as the mapping's format writes it; invalid when it is none. A year
// of two digits is the one within 50 years of today ("26" is 2026 in 2026,
// "80" 1980).
QDate ReadMappedDate(const QString& text, const QString& format);

// The stored mappings, by name. Names are told apart in any letter case.
std::vector<CsvMapping> CsvMappings(Store& store);
std::optional<CsvMapping> FindCsvMapping(Store& store, const QString& name);

namespace CsvMappingText {
inline QString unknown(const QString& name)
{
    return Words::tr("Mapping %1 does not exist").arg(name);
}
} // namespace CsvMappingText

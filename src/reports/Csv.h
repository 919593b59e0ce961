#pragma once
#include <QByteArray>
#include <QDate>
#include <QStringList>
#include <vector>

// What a column holds. A CSV file holds text alone; a spreadsheet keeps
// numbers as numbers and dates as dates (Xlsx.h).
enum class CsvKind {
    Text,
    Number, // a whole number ("17")
    Money,  // a plain number with two decimals (FormatMoneyNumber: "-1234.50")
    Date,   // YYYY-MM-DD (CsvDate)
};

// A report as a table for a spreadsheet: one header row and one row per
// detail line. Written as UTF-8 with RFC 4180 quoting and CRLF line ends.
struct CsvTable
{
    QStringList header;
    std::vector<QStringList> rows;
    std::vector<CsvKind> kinds; // per column; a column without one is text

    QByteArray text() const;
    CsvKind kind(int column) const { return column < int(kinds.size()) ? kinds[size_t(column)] : CsvKind::Text; }
};

// Dates as YYYY-MM-DD; empty when unset.
QString CsvDate(const QDate& date);

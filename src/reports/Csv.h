#pragma once
#include "ledger/common/Money.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QStringList>
#include <vector>

// What a cell holds: text as the user typed it (an ID, a description, a
// note), or a value the program wrote. A CSV file holds text alone; a
// spreadsheet file keeps numbers as numbers and dates as dates (Xlsx.h).
enum class CsvKind {
    Text,
    Number, // a whole number ("17")
    Money,  // a plain number with two decimals ("-1234.50")
    Date,   // YYYY-MM-DD
};

// One cell of a table for a spreadsheet. A spreadsheet reads a text beginning
// with "=", "+", "-", "@", a tab or a carriage return as a formula, so such
// text is written with a leading apostrophe; the program's own values are
// written as they are.
struct CsvCell
{
    QString value;
    CsvKind kind = CsvKind::Text;

    CsvCell() = default;
    CsvCell(const QString& text) : value(text) {}
    CsvCell(const char* text) : value(QString::fromUtf8(text)) {}
    static CsvCell Of(CsvKind kind, const QString& value)
    {
        CsvCell cell(value);
        cell.kind = kind;
        return cell;
    }
    static CsvCell Number(const QString& value) { return Of(CsvKind::Number, value); }

    // The text a spreadsheet gets for this cell: a formula-like text with its apostrophe.
    QString written() const;

    bool operator==(const CsvCell&) const = default;
};
using CsvRow = QList<CsvCell>;

// A report as a table for a spreadsheet: one header row and one row per
// detail line. Written as UTF-8 with RFC 4180 quoting and CRLF line ends.
// Every CSV the program writes goes through text().
struct CsvTable
{
    QStringList header; // the columns' English names, which programs read
    std::vector<CsvRow> rows;
    // The columns' captions in the language in force, as the report prints
    // them (a spreadsheet shows them under the names); empty: the names.
    QStringList captions = {};

    QByteArray text() const;
};

// Money as a plain number with a point and two decimals ("-1234.50").
CsvCell CsvMoney(Money amount);
// Dates as YYYY-MM-DD; empty when unset.
CsvCell CsvDate(const QDate& date);
// A whole number (an entry's number, a year, a month).
CsvCell CsvNumber(qint64 value);

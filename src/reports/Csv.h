#pragma once
#include <QByteArray>
#include <QDate>
#include <QStringList>
#include <vector>

// A report as a table for a spreadsheet: one header row and one row per
// detail line. Written as UTF-8 with RFC 4180 quoting and CRLF line ends.
struct CsvTable
{
    QStringList header;
    std::vector<QStringList> rows;

    QByteArray text() const;
};

// Money as a plain number with a point and two decimals ("-1234.50").
QString CsvMoney(double amount);
// Dates as YYYY-MM-DD; empty when unset.
QString CsvDate(const QDate& date);

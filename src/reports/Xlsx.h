#pragma once
#include <QByteArray>
#include <QString>

struct CsvTable;

// A report's table as a spreadsheet file (.xlsx, Office Open XML): one sheet
// named after the report, the header row in bold and kept in view, numbers
// as numbers, dates as dates (shown YYYY-MM-DD) and money as numbers shown
// with two decimals, so a spreadsheet reads the text whatever its own
// character set (a CSV file is read in the reader's). Written with libzip.
//
//     WriteXlsx(reports.Table(store, "PAYHIST", params), "Payment History", "payments.xlsx");
QByteArray XlsxBytes(const CsvTable& table, const QString& sheetName);
// Writes the file; it is replaced only when the whole of it was written. A
// failure throws Refusal naming the file and the reason.
void WriteXlsx(const CsvTable& table, const QString& sheetName, const QString& fileName);

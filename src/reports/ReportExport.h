#pragma once
#include <QString>

class ReportPages;
struct CsvTable;

// Writes the report's pages as a PDF file with real text, or its table as a
// CSV file. The file is replaced only when the whole of it was written; a
// failure throws Refusal naming the file and the reason.
void WritePdf(const ReportPages& pages, const QString& fileName);
void WriteCsv(const CsvTable& table, const QString& fileName);

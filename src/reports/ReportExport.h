#pragma once
#include <QByteArray>
#include <QString>
#include <vector>

class ReportPages;
struct CsvTable;

// Writes the report's pages as a PDF file with real text, or its table as a
// CSV file. The file is replaced only when the whole of it was written; a
// failure throws Refusal naming the file and the reason.
void WritePdf(const ReportPages& pages, const QString& fileName);
// Several documents as one PDF file, one after another (the printed bills of
// a delivery); the file takes the first one's title.
void WritePdf(const std::vector<const ReportPages*>& job, const QString& fileName);
void WriteCsv(const CsvTable& table, const QString& fileName);
// Any text the program saves for the user (UTF-8 bytes), alike.
void WriteTextFile(const QByteArray& bytes, const QString& fileName);

#pragma once
#include <QByteArray>
#include <QString>
#include <vector>

class OutputFile;
class ReportPages;
struct CsvTable;

// Writes the report's pages as a PDF file with real text, or its table as a
// CSV file, owner-only. A name that may not be written (the books, a folder,
// a device) is refused before anything is written; the file is replaced only
// when the whole of it was written; a failure throws Refusal naming the file
// and the reason.
void WritePdf(const ReportPages& pages, const QString& fileName);
// Several documents as one PDF file, one after another (the printed bills of
// a delivery); the file takes the first one's title.
void WritePdf(const std::vector<const ReportPages*>& job, const QString& fileName);
// The same into `file`, which the caller commits.
void WritePdf(const std::vector<const ReportPages*>& job, OutputFile& file);
void WriteCsv(const CsvTable& table, const QString& fileName);
// Any text the program saves for the user (UTF-8 bytes), alike.
void WriteTextFile(const QByteArray& bytes, const QString& fileName);

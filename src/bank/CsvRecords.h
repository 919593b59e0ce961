#pragma once
#include <QChar>
#include <QString>
#include <QStringList>
#include <vector>

// One record of a CSV text: its fields, and the line it starts on (1-based).
struct CsvRecord
{
    int line = 0;
    QStringList fields;
};

// Splits a CSV text into records: fields at the delimiter, a quoted field
// holding delimiters, line breaks and "" for a quote; CR LF or LF line ends;
// blank lines left out.
std::vector<CsvRecord> ReadCsvRecords(const QString& text, QChar delimiter);

// A CSV file's text: UTF-8 (a leading BOM dropped), else Latin-1, as older
// exports are. An unreadable file is refused (Refusal) by name.
QString ReadCsvText(const QString& path);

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

// The same, given one line of a file at a time, so that a file is read as a
// stream: a record is complete at the end of a line outside quotes.
class CsvRecordReader
{
public:
    explicit CsvRecordReader(QChar delimiter) : m_delimiter(delimiter) {}
    // A line of the file without its line end, and its number (from 1).
    // True when it completes a record that is not blank (record()).
    bool add(QStringView line, int number);
    // At the end of the file: true when a quote left a record open (record()).
    bool finish();
    const CsvRecord& record() const { return m_record; }
    // The record's text as the file gives it, its lines joined by "\n".
    const QString& text() const { return m_text; }

private:
    QChar m_delimiter;
    CsvRecord m_record;
    QString m_field, m_text;
    bool m_open = false, m_quoted = false, m_any = false;
};

// A CSV file's text: UTF-8 (a leading BOM dropped), else Latin-1, as older
// exports are. An unreadable file is refused (Refusal) by name.
QString ReadCsvText(const QString& path);

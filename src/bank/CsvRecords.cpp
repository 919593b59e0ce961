/*
 * Splits CSV text into records through CsvRecordReader, which keeps the record being built, its
 * current field and whether a quote is open between calls to add, so that a quoted field can run
 * over several lines. ReadCsvText gives such a text from a file's bytes.
 */
#include "CsvRecords.h"

#include "ledger/common/Refusal.h"
#include "store/Words.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

std::vector<CsvRecord> ReadCsvRecords(const QString& text, QChar delimiter)
{
    std::vector<CsvRecord> out;
    CsvRecordReader reader(delimiter);
    int number = 0;
    // Lines are numbered from 1, and the number given is the line the record starts on; the CR of
    // a CR LF end is dropped here.
    for (QStringView line : QStringView(text).split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (reader.add(line, ++number))
            out.push_back(reader.record());
    }
    if (reader.finish())
        out.push_back(reader.record());
    return out;
}

bool CsvRecordReader::add(QStringView line, int number)
{
    if (m_open) { // a quoted field goes on
        m_field += '\n';
        m_text += '\n';
    } else {
        m_record = {number, {}};
        m_field.clear();
        m_text.clear();
        m_any = false;
    }
    m_text += line;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (m_quoted) {
            // Inside quotes "" gives one quote: "say ""hi""" gives the field say "hi".
            if (c == '"' && i + 1 < line.size() && line.at(i + 1) == '"') {
                m_field += '"';
                ++i;
            } else if (c == '"')
                m_quoted = false;
            else
                m_field += c;
        } else if (c == '"') {
            // A quote outside quotes opens one anywhere in a field, and marks the record as not
            // blank, so that a line holding only "" still counts.
            m_quoted = true;
            m_any = true;
        } else if (c == m_delimiter) {
            m_record.fields << m_field;
            m_field.clear();
        } else if (c != '\r')
            m_field += c;
    }
    m_open = m_quoted;
    if (m_open)
        return false;
    m_record.fields << m_field;
    // A line of only spaces gives one blank field and is left out; a line "," gives two empty
    // fields and is kept.
    return m_any || m_record.fields.size() > 1 || !m_field.trimmed().isEmpty();
}

bool CsvRecordReader::finish()
{
    if (!m_open)
        return false;
    m_record.fields << m_field;
    m_open = m_quoted = false;
    return true;
}

QString ReadCsvText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Refusal(Words::tr("Can not read %1: %2").arg(QFileInfo(path).fileName(), file.errorString()));
    const QByteArray bytes = file.readAll();
    QStringDecoder utf8(QStringConverter::Utf8);
    QString text = utf8(bytes);
    // One invalid byte sends the whole file to Latin-1, which takes every byte.
    if (utf8.hasError())
        text = QString::fromLatin1(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

#pragma once
#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>

// Reads the text of a bank's file in the encoding it is written in: UTF-8,
// Windows-1252, ISO-8859-1 or ISO-8859-15 (the names CsvEncodings() lists).
// A byte the encoding does not define is an error, not a guess: a control
// character of the C1 range is one too, since a file that holds one is in
// another encoding (a euro sign of Windows-1252 read as ISO-8859-1), and so
// is a NUL, which no text holds.
class TextDecoder
{
public:
    // `encoding` is one of CsvEncodings(); an unknown name reads as UTF-8.
    explicit TextDecoder(const QString& encoding);
    // One line of the file (a line break never falls inside a character in
    // these encodings); `ok` is false when it is not valid text.
    QString decode(QByteArrayView bytes, bool& ok);

private:
    enum class Kind { Utf8, Windows1252, Latin1, Latin9 } m_kind;
};

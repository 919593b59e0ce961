#pragma once
// The text of a PDF file as pdftotext reads it (poppler-utils): what a reader
// of the file can search and copy, with the columns laid out.
#include <QProcess>
#include <QString>

// Page `page` (1-based), or every page when 0. Pages are separated by a form feed.
inline QString PdfText(const QString& file, int page = 0)
{
    QStringList args{"-layout"};
    if (page > 0)
        args << "-f" << QString::number(page) << "-l" << QString::number(page);
    args << file << "-";
    QProcess p;
    p.start("pdftotext", args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The number of pages pdfinfo reports; -1 when the file is no PDF.
inline int PdfPages(const QString& file)
{
    QProcess p;
    p.start("pdfinfo", {file});
    p.waitForFinished(60000);
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split('\n'))
        if (line.startsWith("Pages:"))
            return line.mid(6).trimmed().toInt();
    return -1;
}

// The page size pdfinfo reports, as in "612 x 792 pts (letter)".
inline QString PdfPageSize(const QString& file)
{
    QProcess p;
    p.start("pdfinfo", {file});
    p.waitForFinished(60000);
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split('\n'))
        if (line.startsWith("Page size:"))
            return line.mid(10).trimmed();
    return {};
}

// The line of `text` that holds `needle`, with its runs of spaces made one.
inline QString LineWith(const QString& text, const QString& needle)
{
    for (const QString& line : text.split('\n'))
        if (line.contains(needle))
            return line.simplified();
    return {};
}

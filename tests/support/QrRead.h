#pragma once
// What the QR codes of a picture or of a PDF's page say, read back as a
// banking app would: the page rendered with pdftoppm (poppler-utils), the
// codes decoded with zbarimg (zbar-tools).
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QString>

// The text of every code in the PNG file, one after another; empty when it holds none.
inline QString QrTextOfPicture(const QString& png)
{
    QProcess p;
    // The bytes as the code holds them (UTF-8, as its third line says):
    // zbarimg would otherwise guess their encoding, and take "ü" for a
    // character of an East Asian one.
    p.start("zbarimg", {"--raw", "-q", "-Sbinary", png});
    p.waitForFinished(60000);
    QString text = QString::fromUtf8(p.readAllStandardOutput());
    if (text.endsWith('\n')) // zbarimg ends each code with a line break of its own
        text.chop(1);
    return text;
}

// The same of page `page` (1-based) of a PDF file, rendered at 200 dots an inch.
inline QString QrTextOfPdf(const QString& pdf, int page = 1)
{
    const QString stem = QFileInfo(pdf).absoluteDir().filePath(QFileInfo(pdf).completeBaseName() + "-qr");
    QProcess p;
    p.start("pdftoppm",
            {"-r", "200", "-png", "-singlefile", "-f", QString::number(page), "-l", QString::number(page), pdf, stem});
    p.waitForFinished(60000);
    return QrTextOfPicture(stem + ".png");
}

#pragma once
// An .xlsx file as readers see it: Python's zipfile and XML parser
// (tests/support/xlsx_read.py, always there), and LibreOffice's own
// conversion to CSV where LibreOffice is installed.
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>

// {"parts", "sheet", "rows": [[{"ref", "type", "value", "format"}]]}; empty
// when the file could not be read as a spreadsheet.
inline QJsonObject ReadXlsx(const QString& file)
{
    QProcess p;
    p.start("/usr/bin/python3", {HAVERLET_XLSX_READER, file});
    p.waitForFinished(60000);
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

// The sheet as LibreOffice writes it to CSV (UTF-8, the values as shown);
// a null text where LibreOffice is not installed.
inline QString LibreOfficeCsv(const QString& file, const QString& workDir)
{
    const QString soffice = QStandardPaths::findExecutable("soffice");
    if (soffice.isEmpty())
        return {};
    QProcess p;
    p.start(soffice,
            {"--headless", "-env:UserInstallation=file://" + QDir(workDir).filePath("profile"), "--convert-to",
             "csv:Text - txt - csv (StarCalc):44,34,76,1", "--outdir", workDir, file});
    p.waitForFinished(180000);
    QFile csv(QDir(workDir).filePath(QFileInfo(file).completeBaseName() + ".csv"));
    return csv.open(QIODevice::ReadOnly) ? QString::fromUtf8(csv.readAll()) : QString("");
}

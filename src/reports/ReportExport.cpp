#include "ReportExport.h"

#include "Csv.h"
#include "ReportPages.h"
#include "ledger/Refusal.h"

#include <QPdfWriter>
#include <QSaveFile>

namespace {

[[noreturn]] void cannotWrite(const QString& fileName, const QString& reason)
{
    throw Refusal(QString("Could not write %1: %2").arg(fileName, reason));
}

void open(QSaveFile& file)
{
    if (!file.open(QIODevice::WriteOnly))
        cannotWrite(file.fileName(), file.errorString());
}

void commit(QSaveFile& file)
{
    if (!file.commit())
        cannotWrite(file.fileName(), file.errorString());
}

} // namespace

void WritePdf(const ReportPages& pages, const QString& fileName)
{
    WritePdf(std::vector<const ReportPages*>{&pages}, fileName);
}

void WritePdf(const std::vector<const ReportPages*>& job, const QString& fileName)
{
    QSaveFile file(fileName);
    open(file);
    {
        QPdfWriter pdf(&file);
        if (!job.empty())
            pdf.setTitle(job.front()->document().title);
        pdf.setCreator("Haverlet");
        pdf.setResolution(1200);
        if (!ReportPages::print(pdf, job))
            cannotWrite(fileName, "the report could not be drawn");
    }
    commit(file);
}

void WriteCsv(const CsvTable& table, const QString& fileName)
{
    WriteTextFile(table.text(), fileName);
}

void WriteTextFile(const QByteArray& bytes, const QString& fileName)
{
    QSaveFile file(fileName);
    open(file);
    if (file.write(bytes) != bytes.size())
        cannotWrite(fileName, file.errorString());
    commit(file);
}

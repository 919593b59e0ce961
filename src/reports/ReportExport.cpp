#include "ReportExport.h"

#include "Csv.h"
#include "ReportPages.h"
#include "ledger/common/OutputFile.h"
#include "ledger/common/Refusal.h"
#include "store/Words.h"

#include <QPdfWriter>

void WritePdf(const ReportPages& pages, const QString& fileName)
{
    WritePdf(std::vector<const ReportPages*>{&pages}, fileName);
}

void WritePdf(const std::vector<const ReportPages*>& job, const QString& fileName)
{
    OutputFile file(fileName);
    WritePdf(job, file);
    file.commit();
}

void WritePdf(const std::vector<const ReportPages*>& job, OutputFile& file)
{
    {
        QPdfWriter pdf(&file.device());
        if (!job.empty())
            pdf.setTitle(job.front()->document().title);
        pdf.setCreator("Haverlet");
        pdf.setResolution(1200);
        if (!ReportPages::print(pdf, job))
            OutputFile::cannotWrite(file.fileName(), Words::tr("the report could not be drawn"));
    }
    if (file.device().error() != QFileDevice::NoError)
        OutputFile::cannotWrite(file.fileName(), file.device().errorString());
}

void WriteCsv(const CsvTable& table, const QString& fileName)
{
    WriteTextFile(table.text(), fileName);
}

void WriteTextFile(const QByteArray& bytes, const QString& fileName)
{
    OutputFile file(fileName);
    if (file.device().write(bytes) != bytes.size())
        OutputFile::cannotWrite(fileName, file.device().errorString());
    file.commit();
}

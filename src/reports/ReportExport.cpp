#include "ReportExport.h"

#include "Csv.h"
#include "ReportPages.h"
#include "ledger/common/OutputFile.h"
#include "ledger/common/Refusal.h"
#include "store/Words.h"

#include <QBuffer>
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
    // Drawn whole first, then written at once: a write that fails (a full
    // disk) then says why, where the PDF writer's many small writes leave
    // the file with no reason but "Unknown error".
    QBuffer drawn;
    drawn.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&drawn);
        if (!job.empty())
            pdf.setTitle(job.front()->document().title);
        pdf.setCreator("Haverlet");
        pdf.setResolution(1200);
        if (!ReportPages::print(pdf, job))
            OutputFile::cannotWrite(file.fileName(), Words::tr("the report could not be drawn"));
    }
    file.write(drawn.data());
}

void WriteCsv(const CsvTable& table, const QString& fileName)
{
    WriteTextFile(table.text(), fileName);
}

void WriteTextFile(const QByteArray& bytes, const QString& fileName)
{
    OutputFile file(fileName);
    file.write(bytes);
    file.commit();
}

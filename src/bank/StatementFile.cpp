#include "StatementFile.h"

#include "bank/CsvStatementReader.h"
#include "bank/OfxReader.h"
#include "ledger/common/OutputFile.h"
#include "ledger/common/Refusal.h"
#include "store/Words.h"

#include <QFileInfo>

BankStatement ReadStatementFile(const QString& path, const QString& format, const std::optional<CsvMapping>& mapping)
{
    QString kind = format.toLower();
    if (kind.isEmpty()) {
        const QString suffix = QFileInfo(path).suffix().toLower();
        if (suffix == "ofx" || suffix == "qfx")
            kind = "ofx";
        else if (suffix == "csv")
            kind = "csv";
        else
            throw Refusal(Words::tr("Can not tell the format of %1: give ofx or csv").arg(QFileInfo(path).fileName()));
    }
    CheckInputFile(path);
    if (kind == "ofx" || kind == "qfx")
        return ReadOfxStatement(path);
    if (kind != "csv")
        throw Refusal(Words::tr("Format %1 is not ofx or csv").arg(format));
    if (!mapping)
        throw Refusal(Words::tr("A CSV statement needs a mapping: give its name"));
    return ReadCsvStatement(path, *mapping);
}

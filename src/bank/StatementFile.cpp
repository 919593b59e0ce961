/*
 * Chooses how to read a bank statement file and refuses, in words, any file it cannot read before
 * reading it. A format that is given wins over the file's ending. The size is taken from the
 * file's metadata. Only after these checks is the CSV reader (with its mapping) or the OFX reader
 * called, and the statement it returns is given the file's name.
 */
#include "StatementFile.h"

#include "bank/CsvStatementReader.h"
#include "bank/OfxReader.h"
#include "ledger/common/OutputFile.h"
#include "ledger/common/Refusal.h"
#include "store/Words.h"

#include <QFileInfo>

BankStatement ReadStatementFile(const QString& path, const QString& format, const std::optional<CsvMapping>& mapping,
                                const StatementLimits& limits)
{
    const QFileInfo info(path);
    // Letter case does not matter: "OFX" and "ofx" both choose the OFX reader, and "qfx" given as
    // a format goes to it too.
    QString kind = format.toLower();
    if (kind.isEmpty()) {
        const QString suffix = info.suffix().toLower();
        if (suffix == "ofx" || suffix == "qfx")
            kind = "ofx";
        else if (suffix == "csv")
            kind = "csv";
        else
            throw Refusal(Words::tr("Can not tell the format of %1: give ofx or csv").arg(info.fileName()));
    }
    CheckInputFile(path);
    if (kind != "ofx" && kind != "qfx" && kind != "csv")
        throw Refusal(Words::tr("Format %1 is not ofx or csv").arg(format));
    if (info.size() > limits.maxBytes)
        throw Refusal(Words::tr("%1 is larger than %2 MB, which no bank statement is: it is not read")
                          .arg(info.fileName())
                          .arg(limits.maxBytes / 1000000.0, 0, 'g', 3));
    if (kind == "csv" && !mapping)
        throw Refusal(Words::tr("A CSV statement needs a mapping: give its name"));
    BankStatement statement = kind == "csv" ? ReadCsvStatement(path, *mapping) : ReadOfxStatement(path, limits);
    statement.fileName = info.fileName();
    return statement;
}

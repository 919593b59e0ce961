#include "CsvRecords.h"

#include "ledger/common/Refusal.h"
#include "store/Words.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

std::vector<CsvRecord> ReadCsvRecords(const QString& text, QChar delimiter)
{
    std::vector<CsvRecord> out;
    CsvRecord current{1, {}};
    QString field;
    bool quoted = false, any = false;
    int line = 1;
    auto endRecord = [&] {
        current.fields << field;
        if (any || current.fields.size() > 1 || !field.trimmed().isEmpty())
            out.push_back(current);
        current = {line, {}};
        field.clear();
        any = false;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text.at(i + 1) == '"') {
                field += '"';
                ++i;
            } else if (c == '"')
                quoted = false;
            else {
                if (c == '\n')
                    ++line;
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
            any = true;
        } else if (c == delimiter) {
            current.fields << field;
            field.clear();
        } else if (c == '\n') {
            ++line;
            endRecord();
        } else if (c != '\r')
            field += c;
    }
    if (!field.isEmpty() || !current.fields.isEmpty() || any)
        endRecord();
    return out;
}

QString ReadCsvText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Refusal(Words::tr("Can not read %1: %2").arg(QFileInfo(path).fileName(), file.errorString()));
    const QByteArray bytes = file.readAll();
    QStringDecoder utf8(QStringConverter::Utf8);
    QString text = utf8(bytes);
    if (utf8.hasError())
        text = QString::fromLatin1(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

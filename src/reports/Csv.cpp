#include "Csv.h"

namespace {

void appendField(QByteArray& out, const QString& field)
{
    static const QString special = QStringLiteral(",\"\r\n");
    bool quote = false;
    for (QChar c : field)
        if (special.contains(c)) {
            quote = true;
            break;
        }
    if (!quote) {
        out += field.toUtf8();
        return;
    }
    QString doubled = field;
    doubled.replace('"', "\"\"");
    out += '"' + doubled.toUtf8() + '"';
}

void appendRow(QByteArray& out, const QStringList& fields)
{
    for (int i = 0; i < fields.size(); ++i) {
        if (i > 0)
            out += ',';
        appendField(out, fields[i]);
    }
    out += "\r\n";
}

} // namespace

QByteArray CsvTable::text() const
{
    QByteArray out;
    appendRow(out, header);
    for (const QStringList& row : rows)
        appendRow(out, row);
    return out;
}

QString CsvDate(const QDate& date)
{
    return date.isValid() ? date.toString(Qt::ISODate) : QString();
}

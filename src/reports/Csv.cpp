#include "Csv.h"

#include <cmath>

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

QString CsvMoney(double amount)
{
    const double cents = std::round(amount * 100);
    return QString::number(cents == 0 ? 0.0 : cents / 100, 'f', 2);
}

QString CsvDate(const QDate& date)
{
    return date.isValid() ? date.toString(Qt::ISODate) : QString();
}

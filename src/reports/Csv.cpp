/*
 * Turns a CsvTable into CSV bytes. text() writes the header and then each row through appendRow.
 * appendRow wraps each value in a CsvCell, takes its written() form and hands that to appendField
 * for quoting.
 */
#include "Csv.h"

namespace {

void appendField(QByteArray& out, const QString& field)
{
    // A field is quoted only when it holds a comma, a double quote, CR or LF. For example, a,b
    // becomes "a,b".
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
    // Inner quotes are doubled inside the surrounding quotes, so say "x" is written as "say
    // ""x""".
    doubled.replace('"', "\"\"");
    out += '"' + doubled.toUtf8() + '"';
}

template <class Cells> void appendRow(QByteArray& out, const Cells& cells)
{
    for (int i = 0; i < cells.size(); ++i) {
        if (i > 0)
            out += ',';
        // The header's QStrings become Text cells here, so a header name gets the same apostrophe
        // rule as typed text.
        appendField(out, CsvCell(cells[i]).written());
    }
    out += "\r\n";
}

} // namespace

QString CsvCell::written() const
{
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    // Only Text cells are guarded. A Money cell holding -1234.50 is written as it is, while typed
    // text -5 is written as '-5.
    if (kind == CsvKind::Text && !value.isEmpty() && formulaStarts.contains(value.front()))
        return '\'' + value;
    return value;
}

QByteArray CsvTable::text() const
{
    QByteArray out;
    appendRow(out, header);
    for (const CsvRow& row : rows)
        appendRow(out, row);
    return out;
}

CsvCell CsvMoney(Money amount)
{
    return CsvCell::Of(CsvKind::Money, amount.toPlainString());
}

CsvCell CsvDate(const QDate& date)
{
    return CsvCell::Of(CsvKind::Date, date.isValid() ? date.toString(Qt::ISODate) : QString());
}

CsvCell CsvNumber(qint64 value)
{
    return CsvCell::Number(QString::number(value));
}

#include "CsvMapping.h"

#include "ledger/common/Refusal.h"
#include "store/Schema.h"
#include "store/Statement.h"
#include "store/Words.h"

#include <QDate>
#include <QSet>

namespace {

void checkColumn(int column, const QString& what, const QString& caption, bool required)
{
    if (column < 0 || column > 1000 || (required && column == 0))
        throw Refusal(Words::tr("%1 column must be a column number from 1").arg(caption), what + "Column");
}

CsvMapping mappingFrom(const Statement& q)
{
    CsvMapping m;
    m.Name = q.text(0);
    const QString delimiter = q.text(1);
    m.Delimiter = delimiter.isEmpty() ? QChar(',') : delimiter.at(0);
    m.DecimalComma = q.text(2) == "Yes";
    m.DateFormat = q.text(3);
    m.SkipLines = int(q.integer(4));
    m.DateColumn = int(q.integer(5));
    m.AmountColumn = int(q.integer(6));
    m.PayerColumn = int(q.integer(7));
    m.DescColumn = int(q.integer(8));
    m.RefColumn = int(q.integer(9));
    return m;
}

const char* const columns = "Name, Delimiter, DecimalComma, DateFormat, SkipLines, DateColumn, AmountColumn,"
                            " PayerColumn, DescColumn, RefColumn";

} // namespace

void CheckCsvMapping(const CsvMapping& m)
{
    if (m.Name.trimmed().isEmpty())
        throw Refusal(Words::tr("Mapping Name can not be blank"), "Name");
    if (m.Name.trimmed().size() > Schema::width("bankmapping", "Name"))
        throw Refusal(
            Words::tr("Mapping Name can not be longer than %1 characters").arg(Schema::width("bankmapping", "Name")),
            "Name");
    if (!QString(",;\t|").contains(m.Delimiter))
        throw Refusal(Words::tr("Delimiter must be a comma, a semicolon, a tab or |"), "Delimiter");
    // A format that does not read back the day it writes can not read a statement.
    const QDate probe(2026, 12, 31);
    if (m.DateFormat.isEmpty() || QDate::fromString(probe.toString(m.DateFormat), m.DateFormat) != probe)
        throw Refusal(
            Words::tr("Date format \"%1\" is not a date format (use d, M and y, as dd.MM.yyyy)").arg(m.DateFormat),
            "DateFormat");
    if (m.SkipLines < 0 || m.SkipLines > 100)
        throw Refusal(Words::tr("Header lines must be from 0 to 100"), "SkipLines");
    checkColumn(m.DateColumn, "Date", Words::tr("Date"), true);
    checkColumn(m.AmountColumn, "Amount", Words::tr("Amount"), true);
    checkColumn(m.PayerColumn, "Payer", Words::tr("Payer"), false);
    checkColumn(m.DescColumn, "Description", Words::tr("Description"), false);
    checkColumn(m.RefColumn, "Reference", Words::tr("Reference"), false);
    if (m.PayerColumn == 0 && m.DescColumn == 0)
        throw Refusal(Words::tr("A mapping needs a payer or a description column"), "PayerColumn");
    QSet<int> seen;
    for (int c : {m.DateColumn, m.AmountColumn, m.PayerColumn, m.DescColumn, m.RefColumn}) {
        if (c != 0 && seen.contains(c))
            throw Refusal(Words::tr("Column %1 is mapped twice").arg(c));
        seen.insert(c);
    }
}

std::vector<CsvMapping> CsvMappings(Store& store)
{
    Statement q(store, QString("SELECT %1 FROM bankmapping ORDER BY Name").arg(columns));
    q.exec();
    std::vector<CsvMapping> out;
    while (q.next())
        out.push_back(mappingFrom(q));
    return out;
}

std::optional<CsvMapping> FindCsvMapping(Store& store, const QString& name)
{
    Statement q(store, QString("SELECT %1 FROM bankmapping WHERE lower(Name) = lower(:name)").arg(columns));
    q.bind(":name", name.trimmed()).exec();
    if (!q.next())
        return std::nullopt;
    return mappingFrom(q);
}

void InsertCsvMapping(Store& store, const CsvMapping& mapping)
{
    CheckCsvMapping(mapping);
    const QString name = mapping.Name.trimmed();
    if (FindCsvMapping(store, name))
        throw Refusal(Words::tr("A mapping named %1 already exists").arg(name), "Name");
    Statement(store,
              "INSERT INTO bankmapping (Name, Delimiter, DecimalComma, DateFormat, SkipLines, DateColumn,"
              " AmountColumn, PayerColumn, DescColumn, RefColumn) VALUES (:name, :delimiter, :comma, :format,"
              " :skip, :date, :amount, :payer, :desc, :ref)")
        .bind(":name", name)
        .bind(":delimiter", QString(mapping.Delimiter))
        .bind(":comma", mapping.DecimalComma ? "Yes" : "No")
        .bind(":format", mapping.DateFormat)
        .bind(":skip", mapping.SkipLines)
        .bind(":date", mapping.DateColumn)
        .bind(":amount", mapping.AmountColumn)
        .bind(":payer", mapping.PayerColumn)
        .bind(":desc", mapping.DescColumn)
        .bind(":ref", mapping.RefColumn)
        .exec();
}

void DeleteCsvMapping(Store& store, const QString& name)
{
    if (!FindCsvMapping(store, name))
        throw Refusal(CsvMappingText::unknown(name.trimmed()));
    Statement(store, "DELETE FROM bankmapping WHERE lower(Name) = lower(:name)").bind(":name", name.trimmed()).exec();
}

/*
 * Reads, checks and stores the named CSV layouts kept in the `bankmapping` table. Every read goes
 * through the shared `columns` list and `mappingFrom`, whose indexes 0 to 12 follow that list's
 * order, and every write binds the same named parameters through `bindMapping`. Insert and update
 * run `CheckCsvMapping` before writing, so a row written here has passed it. Look-ups trim the
 * name and compare it in any letter case. `ReadMappedDate` moves a two-digit year to within 50
 * years of today, and the format check relies on it too.
 */
#include "CsvMapping.h"
#include "CsvMappingWrites.h"

#include "ledger/common/Refusal.h"
#include "ledger/common/StoredFlag.h"
#include "store/Clock.h"
#include "store/Schema.h"
#include "store/Statement.h"
#include "store/Words.h"

#include <QRegularExpression>
#include <QSet>

namespace {

// Column 0 means unmapped, allowed unless the column is required. `what` names the refused field
// with "Column" added: "Date" points the refusal at "DateColumn".
void checkColumn(int column, const QString& what, const QString& caption, bool required)
{
    if (column < 0 || column > 1000 || (required && column == 0))
        throw Refusal(Words::tr("%1 column must be a column number from 1").arg(caption), what + "Column");
}

// The indexes follow the order of `columns`, so a change to one needs the same change to the
// other. An empty stored delimiter reads as a comma and an empty encoding as UTF-8.
CsvMapping mappingFrom(const Statement& q)
{
    CsvMapping m;
    m.Name = q.text(0);
    const QString delimiter = q.text(1);
    m.Delimiter = delimiter.isEmpty() ? QChar(',') : delimiter.at(0);
    m.DecimalComma = StoredFlag::from(q.text(2));
    m.DateFormat = q.text(3);
    m.SkipLines = int(q.integer(4));
    m.DateColumn = int(q.integer(5));
    m.AmountColumn = int(q.integer(6));
    m.PayerColumn = int(q.integer(7));
    m.DescColumn = int(q.integer(8));
    m.RefColumn = int(q.integer(9));
    m.CreditColumn = int(q.integer(10));
    m.DebitColumn = int(q.integer(11));
    m.Encoding = q.text(12).isEmpty() ? QString("UTF-8") : q.text(12);
    return m;
}

// Both SELECTs use this list, so `mappingFrom` reads either result the same way.
const char* const columns = "Name, Delimiter, DecimalComma, DateFormat, SkipLines, DateColumn, AmountColumn,"
                            " PayerColumn, DescColumn, RefColumn, CreditColumn, DebitColumn, Encoding";

// A format with a year of two digits ("dd.MM.yy"), which QDate reads in the 1900s.
bool twoDigitYear(const QString& format)
{
    // Each run of y is measured on its own: "yyyy-MM-dd" has one run of length 4 and gives false,
    // while "dd.MM.yy" has a run of length 2 and gives true.
    static const QRegularExpression years("y+");
    for (auto it = years.globalMatch(format); it.hasNext();)
        if (it.next().capturedLength() == 2)
            return true;
    return false;
}

Statement& bindMapping(Statement& q, const CsvMapping& m)
{
    // The name is stored trimmed, which is what look-ups and the duplicate checks compare against.
    // The flag goes through `StoredFlag::word` so that `StoredFlag::from` reads it back.
    return q.bind(":name", m.Name.trimmed())
        .bind(":delimiter", QString(m.Delimiter))
        .bind(":comma", StoredFlag::word(m.DecimalComma))
        .bind(":format", m.DateFormat)
        .bind(":skip", m.SkipLines)
        .bind(":date", m.DateColumn)
        .bind(":amount", m.AmountColumn)
        .bind(":payer", m.PayerColumn)
        .bind(":desc", m.DescColumn)
        .bind(":ref", m.RefColumn)
        .bind(":credit", m.CreditColumn)
        .bind(":debit", m.DebitColumn)
        .bind(":encoding", m.Encoding);
}

} // namespace

QStringList CsvEncodings()
{
    return {"UTF-8", "Windows-1252", "ISO-8859-1", "ISO-8859-15"};
}

QDate ReadMappedDate(const QString& text, const QString& format)
{
    const QDate read = QDate::fromString(text, format);
    if (!read.isValid() || !twoDigitYear(format))
        return read;
    // A worked case in 2026: "80" is read as 1980, and 1980 % 100 = 80 gives 2080. That is past
    // 2076, so the year becomes 1980. "26" gives 2026, which stays. "77" gives 2077, past 2076, so
    // it becomes 1977.
    const int thisYear = Clock::today().year();
    int year = thisYear / 100 * 100 + read.year() % 100;
    if (year > thisYear + 50)
        year -= 100;
    else if (year < thisYear - 50)
        year += 100;
    return QDate(year, read.month(), read.day());
}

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
    if (!CsvEncodings().contains(m.Encoding))
        throw Refusal(Words::tr("Encoding must be one of %1").arg(CsvEncodings().join(", ")), "Encoding");
    // A format that does not read back the day it writes can not read a statement.
    const QDate probe(Clock::today().year(), 12, 31);
    if (m.DateFormat.isEmpty() || ReadMappedDate(probe.toString(m.DateFormat), m.DateFormat) != probe)
        throw Refusal(
            Words::tr("Date format \"%1\" is not a date format (use d, M and y, as dd.MM.yyyy)").arg(m.DateFormat),
            "DateFormat");
    if (m.SkipLines < 0 || m.SkipLines > 100)
        throw Refusal(Words::tr("Header lines must be from 0 to 100"), "SkipLines");
    checkColumn(m.DateColumn, "Date", Words::tr("Date"), true);
    checkColumn(m.AmountColumn, "Amount", Words::tr("Amount"), false);
    checkColumn(m.CreditColumn, "Credit", Words::tr("Credit"), false);
    checkColumn(m.DebitColumn, "Debit", Words::tr("Debit"), false);
    // Exactly one layout is allowed: an amount column with credit and debit both 0, or amount 0
    // with both credit and debit set. Amount 4 with credit 5 is refused, and so is credit 5 with
    // debit 0 and no amount.
    if (!(m.AmountColumn > 0 ? m.CreditColumn == 0 && m.DebitColumn == 0 : m.CreditColumn > 0 && m.DebitColumn > 0))
        throw Refusal(Words::tr("A mapping reads the amount from one column, or from a credit and a debit column"),
                      "AmountColumn");
    checkColumn(m.PayerColumn, "Payer", Words::tr("Payer"), false);
    checkColumn(m.DescColumn, "Description", Words::tr("Description"), false);
    checkColumn(m.RefColumn, "Reference", Words::tr("Reference"), false);
    if (m.PayerColumn == 0 && m.DescColumn == 0)
        throw Refusal(Words::tr("A mapping needs a payer or a description column"), "PayerColumn");
    // Zeros go into the set as well, but the `c != 0` test skips them, so any number of unmapped
    // columns is allowed.
    QSet<int> seen;
    for (int c :
         {m.DateColumn, m.AmountColumn, m.CreditColumn, m.DebitColumn, m.PayerColumn, m.DescColumn, m.RefColumn}) {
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
    // `FindCsvMapping` compares in any letter case, so "rent" is refused when "RENT" exists.
    if (FindCsvMapping(store, name))
        throw Refusal(Words::tr("A mapping named %1 already exists").arg(name), "Name");
    Statement q(store,
                "INSERT INTO bankmapping (Name, Delimiter, DecimalComma, DateFormat, SkipLines, DateColumn,"
                " AmountColumn, PayerColumn, DescColumn, RefColumn, CreditColumn, DebitColumn, Encoding)"
                " VALUES (:name, :delimiter, :comma, :format, :skip, :date, :amount, :payer, :desc, :ref,"
                " :credit, :debit, :encoding)",
                Writes{"bankmapping"});
    bindMapping(q, mapping).exec();
}

void UpdateCsvMapping(Store& store, const QString& name, const CsvMapping& mapping)
{
    const std::optional<CsvMapping> stored = FindCsvMapping(store, name);
    if (!stored)
        throw Refusal(CsvMappingText::unknown(name.trimmed()));
    CheckCsvMapping(mapping);
    const QString newName = mapping.Name.trimmed();
    // Renaming a mapping to its own name in another letter case finds the mapping itself, whose
    // `Name` equals the stored one, so it is not refused. Only a different mapping holding the new
    // name is.
    if (const std::optional<CsvMapping> other = FindCsvMapping(store, newName); other && other->Name != stored->Name)
        throw Refusal(Words::tr("A mapping named %1 already exists").arg(newName), "Name");
    Statement q(store,
                "UPDATE bankmapping SET Name = :name, Delimiter = :delimiter, DecimalComma = :comma,"
                " DateFormat = :format, SkipLines = :skip, DateColumn = :date, AmountColumn = :amount,"
                " PayerColumn = :payer, DescColumn = :desc, RefColumn = :ref, CreditColumn = :credit,"
                " DebitColumn = :debit, Encoding = :encoding WHERE Name = :old",
                Writes{"bankmapping"});
    // The row is picked by the name exactly as stored, not as given, because the given name may
    // differ in letter case.
    bindMapping(q, mapping).bind(":old", stored->Name).exec();
}

void DeleteCsvMapping(Store& store, const QString& name)
{
    if (!FindCsvMapping(store, name))
        throw Refusal(CsvMappingText::unknown(name.trimmed()));
    // The row is matched the same case-insensitive way as the existence check just above.
    Statement(store, "DELETE FROM bankmapping WHERE lower(Name) = lower(:name)", Writes{"bankmapping"})
        .bind(":name", name.trimmed())
        .exec();
}

#include "CsvStatementReader.h"

#include "bank/CsvRecords.h"
#include "ledger/common/Refusal.h"
#include "store/Words.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <optional>

namespace {

// An amount as the bank writes it: "1,234.56", "1.234,56", "-12", "€ 5,00";
// grouping marks and a currency sign dropped.
std::optional<Money> amountOf(QString text, bool decimalComma)
{
    text = text.trimmed();
    text.remove(QRegularExpression("[\\s'$€£]"));
    if (decimalComma) {
        text.remove('.');
        text.replace(',', '.');
    } else
        text.remove(',');
    // A sign at the end or in parentheses, as some banks write a debit.
    if (text.endsWith('-'))
        text = '-' + text.chopped(1);
    if (text.startsWith('(') && text.endsWith(')'))
        text = '-' + text.mid(1).chopped(1);
    const ParsedMoney parsed = ParseMoney(text);
    if (parsed.status != ParsedMoney::Ok || text.contains(QRegularExpression("[eE]")))
        return std::nullopt;
    return parsed.amount;
}

} // namespace

BankStatement ReadCsvStatement(const QString& path, const CsvMapping& mapping)
{
    const QString name = QFileInfo(path).fileName();
    QString text = ReadCsvText(path);
    // The header lines go before the fields are split: a bank's title lines
    // need not have the statement's columns.
    int skipped = 0;
    qsizetype from = 0;
    while (skipped < mapping.SkipLines && from < text.size()) {
        const qsizetype end = text.indexOf('\n', from);
        from = end < 0 ? text.size() : end + 1;
        ++skipped;
    }
    std::vector<CsvRecord> records = ReadCsvRecords(text.mid(from), mapping.Delimiter);

    const int needed = std::max(
        {mapping.DateColumn, mapping.AmountColumn, mapping.PayerColumn, mapping.DescColumn, mapping.RefColumn});
    BankStatement statement{"csv", {}};
    QStringList bad;
    for (const CsvRecord& r : records) {
        const int line = r.line + skipped;
        const auto at = [&](const QString& what) { return Words::tr("%1, line %2: %3").arg(name).arg(line).arg(what); };
        if (r.fields.size() < needed) {
            bad << at(Words::tr("%1 columns, the mapping reads column %2").arg(r.fields.size()).arg(needed));
            continue;
        }
        auto column = [&](int n) { return n > 0 ? r.fields.at(n - 1).simplified() : QString(); };
        StatementLine s;
        s.line = line;
        s.date = QDate::fromString(column(mapping.DateColumn), mapping.DateFormat);
        if (!s.date.isValid()) {
            bad << at(Words::tr("\"%1\" is not a date as %2").arg(column(mapping.DateColumn), mapping.DateFormat));
            continue;
        }
        const std::optional<Money> amount = amountOf(column(mapping.AmountColumn), mapping.DecimalComma);
        if (!amount) {
            bad << at(Words::tr("\"%1\" is not an amount").arg(column(mapping.AmountColumn)));
            continue;
        }
        s.amount = *amount;
        s.payer = column(mapping.PayerColumn);
        s.description = column(mapping.DescColumn);
        s.reference = column(mapping.RefColumn);
        statement.lines.push_back(s);
    }
    if (!bad.isEmpty())
        throw Refusal(bad.join('\n'));
    if (statement.lines.empty())
        throw Refusal(Words::tr("%1 holds no statement lines after its %2 header lines").arg(name).arg(skipped));
    return statement;
}

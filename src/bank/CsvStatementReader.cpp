/*
 * Reads a bank's CSV statement as a stream. ReadCsvStatement reads the file a raw line at a time,
 * hashes every byte, drops the header lines, decodes each line in the mapping's encoding and hands
 * it to a CsvRecordReader. Each completed record goes to Reading::take, which turns it into a
 * StatementLine or notes a fault by line. Reading::finish then reports the faults, refuses an
 * empty result and gives the statement once. PreviewCsvRecords splits the first records the same
 * way, without skipping, hashing or checking.
 */
#include "CsvStatementReader.h"

#include "bank/CsvRecords.h"
#include "bank/StatementValues.h"
#include "bank/TextDecoder.h"
#include "ledger/bank/BankLines.h"
#include "ledger/common/Refusal.h"
#include "store/Words.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <algorithm>

namespace {

class Reading
{
public:
    Reading(const QString& name, const CsvMapping& mapping) : m_name(name), m_mapping(mapping), m_faults(name)
    {
        const CsvMapping& m = mapping;
        // The highest column the mapping reads, counted from 1; a record with fewer fields can not
        // give every value. A column of 0 reads nothing, since column() gives an empty text for
        // it.
        m_needed = std::max(
            {m.DateColumn, m.AmountColumn, m.CreditColumn, m.DebitColumn, m.PayerColumn, m.DescColumn, m.RefColumn});
    }

    void fault(int line, const QString& what) { m_faults.add(line, what); }

    // One record of the file, with its own text.
    void take(const CsvRecord& r, const QString& text)
    {
        const auto column = [&](int n) {
            return n > 0 && n <= r.fields.size() ? r.fields.at(n - 1).simplified() : QString();
        };
        const CsvMapping& m = m_mapping;
        const QString amount = column(m.AmountColumn), credit = column(m.CreditColumn), debit = column(m.DebitColumn);
        // A line without an amount (a balance carried forward, a total) is no transaction.
        if (amount.isEmpty() && credit.isEmpty() && debit.isEmpty())
            return;
        // This is checked only after the amount test, so a short total or balance line without the
        // amount columns is passed over rather than faulted.
        if (r.fields.size() < m_needed)
            return fault(
                r.line,
                Words::tr("%n column(s), the mapping reads column %1", nullptr, int(r.fields.size())).arg(m_needed));
        StatementLine s;
        s.line = r.line;
        s.date = ReadMappedDate(column(m.DateColumn), m.DateFormat);
        if (!s.date.isValid())
            return fault(r.line, Words::tr("\"%1\" is not a date as %2").arg(column(m.DateColumn), m.DateFormat));
        std::optional<Money> value;
        if (m.AmountColumn > 0)
            value = CsvAmount(amount, m.DecimalComma);
        else {
            const std::optional<Money> in = credit.isEmpty() ? ZeroMoney : CsvAmount(credit, m.DecimalComma);
            const std::optional<Money> out = debit.isEmpty() ? ZeroMoney : CsvAmount(debit, m.DecimalComma);
            if (!in)
                return fault(r.line, Words::tr("\"%1\" is not an amount").arg(credit));
            if (!out)
                return fault(r.line, Words::tr("\"%1\" is not an amount").arg(debit));
            if (!in->isZero() && !out->isZero())
                return fault(r.line, Words::tr("\"%1\" and \"%2\": money in and out in one line").arg(credit, debit));
            // A debit counts as money out whether the bank writes it signed or not. An empty
            // credit with a debit of 12.50 or -12.50 both give -12.50.
            value = *in - (out->isNegative() ? -*out : *out);
        }
        // Only the amount column can leave this empty; by now the credit and debit path has either
        // faulted or set a value.
        if (!value)
            return fault(r.line, Words::tr("\"%1\" is not an amount").arg(amount));
        s.amount = *value;
        s.payer = column(m.PayerColumn);
        s.description = column(m.DescColumn);
        s.reference = column(m.RefColumn);
        // Two equal lines are two payments (a tenant paying for two rooms):
        // each is told by how often its text came before.
        int& seen = m_seen[QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1)];
        // The hash is of the record's raw text, before simplified(), so lines that differ only in
        // spaces are counted apart. The first of two equal lines gets 1, the second 2.
        s.key = CsvLineKey(text, ++seen);
        m_statement.lines.push_back(s);
    }

    BankStatement finish(int skipped, const QString& fileHash)
    {
        m_faults.refuseAny();
        if (m_statement.lines.empty())
            throw Refusal(
                Words::tr("%1 holds no statement lines after its %n header line(s)", nullptr, skipped).arg(m_name));
        m_statement.format = "csv";
        m_statement.fileHash = fileHash;
        // The statement is moved out, so finish is called once.
        return std::move(m_statement);
    }

private:
    BankStatement m_statement;
    QString m_name;
    const CsvMapping& m_mapping;
    int m_needed = 0;
    LineFaults m_faults;
    QHash<QByteArray, int> m_seen;
};

} // namespace

BankStatement ReadCsvStatement(const QString& path, const CsvMapping& mapping)
{
    const QString name = QFileInfo(path).fileName();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Refusal(Words::tr("Can not read %1: %2").arg(name, file.errorString()));
    // Read a line at a time: memory does not grow with the file, only with
    // its statement lines.
    Reading reading(name, mapping);
    QCryptographicHash fileHash(QCryptographicHash::Sha256);
    TextDecoder decoder(mapping.Encoding);
    CsvRecordReader records(mapping.Delimiter);
    int number = 0;
    while (!file.atEnd()) {
        QByteArray bytes = file.readLine();
        fileHash.addData(bytes);
        // The bank's header lines go before the fields are split: its title
        // lines need not have the statement's columns.
        if (++number <= mapping.SkipLines)
            continue;
        // Lines are counted as the file has them, so a record's number and each fault name the
        // file's own line, header lines included.
        if (bytes.endsWith('\n'))
            bytes.chop(1);
        if (bytes.endsWith('\r'))
            bytes.chop(1);
        bool valid = true;
        QString line = decoder.decode(bytes, valid);
        if (!valid)
            throw Refusal(Words::tr("%1, line %2: %3")
                              .arg(name)
                              .arg(number)
                              .arg(Words::tr("the text is not %1, the mapping's encoding").arg(mapping.Encoding)));
        // Only the first line can begin with a BOM; when that line is a header line, it has
        // already been skipped.
        if (number == 1 && line.startsWith(QChar(0xFEFF)))
            line.remove(0, 1);
        if (records.add(line, number))
            reading.take(records.record(), records.text());
    }
    // A read error is refused rather than letting the lines read so far stand as the statement.
    if (file.error() != QFileDevice::NoError)
        throw Refusal(Words::tr("Can not read %1: %2").arg(name, file.errorString()));
    if (records.finish())
        reading.take(records.record(), records.text());
    // When the file is shorter than its header, the skipped count is the file's own line count: a
    // 2-line file with SkipLines 3 says 2 header lines.
    return reading.finish(std::min(number, mapping.SkipLines), QString::fromLatin1(fileHash.result().toHex()));
}

std::vector<CsvRecord> PreviewCsvRecords(const QString& path, const CsvMapping& mapping, int count)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Refusal(Words::tr("Can not read %1: %2").arg(QFileInfo(path).fileName(), file.errorString()));
    TextDecoder decoder(mapping.Encoding);
    CsvRecordReader records(mapping.Delimiter);
    std::vector<CsvRecord> out;
    int number = 0;
    while (int(out.size()) < count && !file.atEnd()) {
        // Each read is capped at 1 MiB, so a longer line comes in more than one piece. Header
        // lines are not skipped, and valid is not checked, so a line that does not decode is still
        // shown.
        QByteArray bytes = file.readLine(1 << 20);
        while (bytes.endsWith('\n') || bytes.endsWith('\r'))
            bytes.chop(1);
        bool valid = true;
        if (records.add(decoder.decode(bytes, valid), ++number))
            out.push_back(records.record());
    }
    if (int(out.size()) < count && records.finish())
        out.push_back(records.record());
    return out;
}

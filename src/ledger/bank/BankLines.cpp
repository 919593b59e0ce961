/*
 * Matches bank statement lines against earlier imports, records new ones, and keeps a table that
 * maps normalized payer names to tenants. A line is looked up by its own key and by an
 * earlier-style key (its FITID for OFX, its date and payer for CSV). The surest match decides
 * whether the line counts as imported, possibly imported or new. PayerKey normalizes payer names
 * the same way when they are stored and when they are looked up.
 */
#include "BankLines.h"
#include "BankLineWrites.h"

#include "store/BankLineKeys.h"
#include "store/Clock.h"
#include "store/Schema.h"
#include "store/Statement.h"

#include <QDateTime>

QString PayerKey(const QString& payer)
{
    // simplified() trims and collapses inner runs of whitespace, so "  ann   lee " becomes "ANN
    // LEE" before the cut to the Payer width.
    return payer.simplified().toUpper().left(Schema::width("bankline", "Payer"));
}

QString PayerKey(const StatementLine& line)
{
    // A line with a blank payer is keyed by its description instead.
    return PayerKey(line.payer.trimmed().isEmpty() ? line.description : line.payer);
}

QString OfxLineKey(const QString& account, const QString& fitId, int occurrence)
{
    return BankLineKeys::ofx(account, fitId, occurrence);
}

QString CsvLineKey(const QString& text, int occurrence)
{
    return BankLineKeys::csv(text, occurrence);
}

QString EarlierOfxKey(const QString& fitId)
{
    return BankLineKeys::earlierOfx(fitId);
}

QString EarlierCsvKey(const QDate& date, const QString& payerKey)
{
    return BankLineKeys::earlierCsv(date, payerKey);
}

ImportedLines::ImportedLines(Store& store) :
    m_find(store,
           "SELECT LineKey, FileHash, xDate, Amount, PayNo, TenantID, Imported FROM bankline"
           " WHERE LineKey IN (:key, :earlier) ORDER BY xNo")
{}

ImportedLine ImportedLines::find(const StatementLine& line, const QString& fileHash)
{
    // A line counts as OFX when it carries a transaction ID.
    const bool ofx = !line.transactionId.isEmpty();
    const QString earlier = ofx ? EarlierOfxKey(line.transactionId) : EarlierCsvKey(line.date, PayerKey(line));
    Statement& q = m_find;
    q.bind(":key", line.key).bind(":earlier", earlier).exec();
    ImportedLine found;
    // Rows arrive in xNo order, and a row replaces the finding only when its kind compares
    // strictly higher. So the earliest of equally sure rows names the earlier posting, and the
    // Imported text is parsed as an ISO date-time and kept as a date.
    while (q.next()) {
        using Kind = ImportedLine::Kind;
        const bool sameAmount = q.money(3) == line.amount;
        Kind kind;
        // An exact key match is Imported for OFX, and for CSV only when it came from the same
        // file. Under the FITID key it is Imported when date and amount also match; under the
        // date-and-payer key, only a matching amount gives Possibly.
        if (q.text(0) == line.key)
            kind = ofx || q.text(1) == fileHash ? Kind::Imported : Kind::Possibly;
        else if (ofx) // kept before keys, by its FITID
            kind = q.date(2) == line.date && sameAmount ? Kind::Imported : Kind::Possibly;
        else // kept before keys, by its date and payer
            kind = sameAmount ? Kind::Possibly : Kind::None;
        // The surest finding names the earlier posting.
        if (kind > found.kind)
            found = {kind, q.integer(4), q.text(5), QDateTime::fromString(q.text(6), Qt::ISODate).date()};
    }
    return found;
}

ImportedLine FindImportedLine(Store& store, const StatementLine& line, const QString& fileHash)
{
    // Prepares a new statement on each call; an ImportedLines kept across many lines reuses one.
    return ImportedLines(store).find(line, fileHash);
}

void RecordImportedLine(Store& store, const StatementLine& line, const QString& fileHash, const QString& tenantId,
                        qint64 payNo)
{
    // The payer is stored as its PayerKey, and the import time as ISO text, the form find parses
    // back.
    Statement(store,
              "INSERT INTO bankline (TransactionID, xDate, Amount, Payer, TenantID, PayNo, Imported, Account, LineKey,"
              " FileHash) VALUES (:id, :date, :amount, :payer, :tenant, :pay, :now, :account, :key, :file)",
              Writes{"bankline"})
        .bind(":id", line.transactionId)
        .bind(":date", line.date)
        .bind(":amount", line.amount)
        .bind(":payer", PayerKey(line))
        .bind(":tenant", tenantId)
        .bind(":pay", payNo)
        .bind(":now", Clock::now().toString(Qt::ISODate))
        .bind(":account", line.account)
        .bind(":key", line.key)
        .bind(":file", fileHash)
        .exec();
}

QHash<QString, QString> RememberedPayers(Store& store)
{
    Statement q(store, "SELECT Payer, TenantID FROM bankpayer");
    q.exec();
    QHash<QString, QString> out;
    while (q.next())
        out.insert(q.text(0), q.text(1));
    return out;
}

void RememberPayer(Store& store, const QString& payer, const QString& tenantId)
{
    const QString key = PayerKey(payer);
    // A payer of nothing but spaces yields an empty key and is not remembered.
    if (key.isEmpty())
        return;
    // The upsert on Payer keeps one tenant per payer, the latest choice.
    Statement(store,
              "INSERT INTO bankpayer (Payer, TenantID) VALUES (:payer, :tenant)"
              " ON CONFLICT (Payer) DO UPDATE SET TenantID = excluded.TenantID",
              Writes{"bankpayer"})
        .bind(":payer", key)
        .bind(":tenant", tenantId)
        .exec();
}

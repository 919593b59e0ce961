/*
 * Builds bankline keys as a kind tag, a colon and the SHA-256 hex digest of the parts joined by
 * 0x1f, so a key's length never depends on its input. Current OFX and CSV keys append ':' and the
 * occurrence number; earlier keys do not.
 */
#include "BankLineKeys.h"

#include "Statement.h"

#include <QCryptographicHash>
#include <vector>

namespace {

// The parts joined by a character no bank writes into a field.
QString hashed(const char* kind, const QStringList& parts)
{
    return QString("%1:%2").arg(
        kind,
        QString::fromLatin1(
            QCryptographicHash::hash(parts.join(QChar(0x1f)).toUtf8(), QCryptographicHash::Sha256).toHex()));
}

} // namespace

namespace BankLineKeys {

QString ofx(const QString& account, const QString& fitId, int occurrence)
{
    return hashed("ofx", {account, fitId}) + ':' + QString::number(occurrence);
}

QString csv(const QString& text, int occurrence)
{
    return hashed("csv", {text}) + ':' + QString::number(occurrence);
}

QString earlierOfx(const QString& fitId)
{
    // The FITID is cut to 255 characters before hashing, so the key matches a FITID that was
    // stored cut.
    return hashed("ofx17", {fitId.left(255)});
}

QString earlierCsv(const QDate& date, const QString& payerKey)
{
    return hashed("csv17", {date.toString(Qt::ISODate), payerKey});
}

void keyEarlierLines(Store& store)
{
    Statement read(store, "SELECT xNo, TransactionID, xDate, Payer FROM bankline WHERE LineKey IS NULL");
    read.exec();
    std::vector<std::pair<qint64, QString>> keys;
    // A row with an empty TransactionID is keyed as a CSV line, by its date and payer; any other
    // row is keyed by its FITID.
    while (read.next())
        keys.emplace_back(read.integer(0),
                          read.text(1).isEmpty() ? earlierCsv(read.date(2), read.text(3)) : earlierOfx(read.text(1)));
    Statement write(store, "UPDATE bankline SET LineKey = :key WHERE xNo = :no", Writes{"bankline"});
    for (const auto& [no, key] : keys)
        write.bind(":key", key).bind(":no", no).exec();
}

} // namespace BankLineKeys

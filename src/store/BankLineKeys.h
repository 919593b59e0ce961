#pragma once
#include <QDate>
#include <QString>

class Store;

// The identities of bank statement lines as `bankline.LineKey` keeps them:
// short, whatever the length of what they stand for, so that one index finds
// a line on both engines (a bank's transaction id may be longer than an
// index entry may be). The ledger makes them (ledger/bank/BankLines.h);
// they are here because an upgrade of the layout makes them too.
namespace BankLineKeys {

QString ofx(const QString& account, const QString& fitId, int occurrence);
QString csv(const QString& text, int occurrence);
// Lines kept before layout 18: an OFX line by its FITID as it was stored
// (cut to 255 characters), a CSV line by its date and payer.
QString earlierOfx(const QString& fitId);
QString earlierCsv(const QDate& date, const QString& payerKey);

// Gives each line kept without a key its earlier key (the upgrade to layout 18).
void keyEarlierLines(Store& store);

} // namespace BankLineKeys

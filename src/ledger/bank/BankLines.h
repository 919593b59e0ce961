#pragma once
#include "ledger/bank/BankStatement.h"
#include "store/Statement.h"

#include <QHash>
#include <QString>

class Store;

// What earlier imports left in the books: the statement lines posted as
// payments (`bankline`) and the payer names tied to tenants (`bankpayer`).

// The text a line is known by when the bank gives no transaction id: its
// payer, else its description, in upper case with single spaces.
QString PayerKey(const StatementLine& line);
QString PayerKey(const QString& payer);

// The identity of a statement line (StatementLine::key). An OFX line is the
// bank's transaction id (FITID, whole) within the account the file names;
// a CSV line is its own text in the file (line ends as "\n"), whatever
// mapping reads it. `occurrence` counts the lines of one file with the same
// identity, from 1: two equal CSV lines are two payments, and a FITID the
// bank gave twice is two lines for the landlord to decide on.
QString OfxLineKey(const QString& account, const QString& fitId, int occurrence);
QString CsvLineKey(const QString& text, int occurrence);
// The keys of the lines imported before lines had an identity: an OFX line
// by its FITID alone (as it was stored, cut to 255 characters), a CSV line
// by its date and payer (its amount is compared apart).
QString EarlierOfxKey(const QString& fitId);
QString EarlierCsvKey(const QDate& date, const QString& payerKey);

// What the books hold of a line before it is posted.
struct ImportedLine
{
    enum class Kind {
        None,     // never imported
        Possibly, // a line like it from another statement (or kept before lines had an identity)
        Imported, // this line: the same bank id, or the same line of the same file
    };
    Kind kind = Kind::None;
    qint64 PayNo = 0; // the payment it was posted as
    QString TenantID;
    QDate Imported; // the day it was imported

    bool found() const { return kind != Kind::None; }
};
// Looks the line up: a line of an OFX file by its key (the bank's id is the
// same transaction in any statement); a line of a CSV file by its key, the
// same file again (`fileHash`) being Imported and another statement's line
// Possibly, since two payments can read alike. Lines kept before keys match
// by their earlier identity: an OFX line with the same FITID, date and
// amount is Imported, with the same FITID alone Possibly; a CSV line with
// the same date, payer and amount is Possibly.
ImportedLine FindImportedLine(Store& store, const StatementLine& line, const QString& fileHash);
// The same for the lines of a whole statement, the look-up prepared once.
class ImportedLines
{
public:
    explicit ImportedLines(Store& store);
    ImportedLine find(const StatementLine& line, const QString& fileHash);

private:
    Statement m_find;
};

// The remembered payers: PayerKey -> tenant ID.
QHash<QString, QString> RememberedPayers(Store& store);

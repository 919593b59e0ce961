#pragma once
#include "ledger/common/Money.h"

#include <QDate>
#include <QString>
#include <vector>

// One line of a bank statement as the bank's file gives it. A credit (money
// in) may be a tenant's payment; a debit never is.
struct StatementLine
{
    int line = 0;          // where it stands in the file (1-based), for messages
    QString account;       // OFX: the account as the file names it ("BANKID/ACCTID"); empty in a CSV file
    QString transactionId; // OFX: the bank's own id (FITID), whole; empty in a CSV file
    // What tells this line from every other line of every statement
    // (BankLines.h: OfxLineKey, CsvLineKey). Never empty in a file read.
    QString key;
    // Within one OFX file the bank's id should be given once: a later line
    // with the same account and id names the first here (its line), as a
    // possible duplicate the landlord decides on. 0 for every other line.
    int sameIdAs = 0;
    QDate date;
    Money amount; // positive for money in
    QString payer;
    QString description;
    QString reference;

    bool isCredit() const { return amount.isPositive(); }
    // Every text of the line, for the searches by reference and name.
    QString allText() const { return payer + ' ' + description + ' ' + reference; }
};

struct BankStatement
{
    QString format;   // "ofx" or "csv"
    QString fileName; // for messages
    // A hash of the file's bytes: the same file read again is told from a
    // later statement that repeats some of its lines.
    QString fileHash;
    std::vector<StatementLine> lines;
};

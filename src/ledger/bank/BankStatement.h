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
    QString transactionId; // the bank's own id (OFX FITID); empty in a CSV file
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
    QString format; // "ofx" or "csv"
    std::vector<StatementLine> lines;
};

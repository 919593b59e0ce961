#pragma once
#include "ledger/bank/BankStatement.h"
#include "ledger/bank/CsvMapping.h"
#include "ledger/bank/PaymentMatcher.h"
#include "ledger/payments/PaymentDivision.h"

#include <QString>
#include <optional>
#include <vector>

class Store;

// The user's actions on bank statements: read the file, propose a tenant for
// each credit, post the chosen lines as payments through the payment use
// case (each its own unit of work), and keep the CSV mappings.
namespace Books {

// Reads the file by its format (or ending), a CSV file by the named mapping.
// An unknown mapping and a bad file are refused; writes nothing.
BankStatement ReadBankStatement(Store& store, const QString& path, const QString& format, const QString& mappingName);

// One statement line with what the import would do with it.
struct ProposedPayment
{
    enum class State {
        Proposed,        // a credit matched to a tenant
        Unmatched,       // a credit no rule matched
        AlreadyImported, // posted by an earlier import
        NotRent,         // a debit
    };
    StatementLine line;
    State state = State::Unmatched;
    PaymentMatch match;
    // The division the payment would make today (the payment wizard's), for
    // a proposed line; empty with `refusal` when the payment is refused.
    std::optional<PaymentDivision> division;
    QString refusal;
};

// Matches every line (the matcher built once) and divides each proposed
// payment over its tenant's open bills. Writes nothing.
std::vector<ProposedPayment> ProposeBankPayments(Store& store, const BankStatement& statement);

// The payment a statement line makes for the tenant: dated by the
// statement, its note naming the bank's line.
PayEntryRow BankPayment(const StatementLine& line, const QString& tenantId);

// Posts one line as the tenant's payment with its reviewed division, records
// the line as imported and remembers its payer for the tenant, as one unit
// of work. A line imported before is refused. Returns the payment's xNo.
qint64 PostBankPayment(Store& store, const StatementLine& line, const QString& tenantId,
                       const PaymentDivision& division);

struct BankImportSummary
{
    int posted = 0;
    int skipped = 0; // credits not posted: unmatched, below the confidence, refused
    int already = 0; // imported before
};

// Posts, line by line, every proposed payment at or above `minConfidence`,
// divided afresh (an earlier line of the same tenant changes its bills);
// each posted line's division and payment number are put in `xNos` by the
// proposals' order (0 where nothing was posted).
BankImportSummary PostBankPayments(Store& store, std::vector<ProposedPayment>& proposals, int minConfidence,
                                   std::vector<qint64>& xNos);

void AddCsvMapping(Store& store, const CsvMapping& mapping);
void RemoveCsvMapping(Store& store, const QString& name);

} // namespace Books

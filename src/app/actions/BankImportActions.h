#pragma once
#include "bank/StatementLimits.h"
#include "ledger/bank/BankLines.h"
#include "ledger/bank/BankStatement.h"
#include "ledger/bank/CsvMapping.h"
#include "ledger/bank/PaymentMatcher.h"
#include "ledger/payments/PaymentDivision.h"

#include <QSet>
#include <QString>
#include <optional>
#include <vector>

class Store;
struct CsvRecord;

// The user's actions on bank statements: read the file, propose a tenant for
// each credit, post the chosen lines as payments (each its own unit of
// work), and keep the CSV mappings. The Bank Statement window and
// `import bank` call the same functions, so they read, propose, post and
// count alike.
namespace Books {

// Reads the file by its format (or ending), a CSV file by the named mapping.
// An unknown mapping and a bad file are refused; writes nothing.
BankStatement ReadBankStatement(Store& store, const QString& path, const QString& format, const QString& mappingName,
                                const StatementLimits& limits = {});

// The credits dated more than a year from today, each named with its line
// ("march.csv, line 4: Date 01/04/2024 is more than a year from today"), one
// a line; empty when there are none. Such a date is a slip more often than
// an old statement (a date format that reads the day as the month): the
// command line refuses them unless --any-date, the window asks.
QString DistantDates(const BankStatement& statement);
// Refuses the statement when DistantDates names any and `anyDate` is false.
void RefuseDistantDates(const BankStatement& statement, bool anyDate);

// One statement line with what the import would do with it.
struct ProposedPayment
{
    enum class State {
        Proposed,         // a credit matched to a tenant
        Unmatched,        // a credit no rule matched
        AlreadyImported,  // posted by an earlier import: the same bank id, or this line of this file
        PossiblyImported, // like a line posted from another statement, or the bank's id given twice in this file
        NotRent,          // a debit
    };
    StatementLine line;
    State state = State::Unmatched;
    PaymentMatch match;
    ImportedLine earlier; // the posting an imported or possibly imported line is like
    // The division the payment would make today (the payment wizard's), for
    // a line with a tenant; empty with `refusal` when the payment is refused.
    std::optional<PaymentDivision> division;
    QString refusal;

    // The landlord's choice (the window's tick, the command line's rule):
    // post the line for match.TenantID; with `reviewed`, by `division` as it
    // stands (a division that no longer fits the tenant's bills is refused).
    bool post = false;
    bool reviewed = false;

    // What posting made of it (PostBankLines).
    enum class Outcome { NotTried, NotRent, Posted, AlreadyThere, Skipped, Failed };
    Outcome outcome = Outcome::NotTried;
    QString reason; // why it was skipped or failed, in the program's words
    qint64 xNo = 0; // the payment, once posted

    // Whether a tenant is there to post it for: a credit not imported before.
    bool postable() const;
    // Why the line may be imported already, in the program's words; empty
    // unless PossiblyImported.
    QString possibleDuplicate() const;
};

// Matches every credit (the matcher built once), looks each up among the
// lines imported before and divides each payment with a tenant over its
// bills. Writes nothing.
std::vector<ProposedPayment> ProposeBankPayments(Store& store, const BankStatement& statement);
// The same, taking the statement's lines over (a long statement is held once).
std::vector<ProposedPayment> ProposeBankPayments(Store& store, BankStatement&& statement);

// The command line's choice, and the window's first ticks: each proposed
// line matched at least `minConfidence` sure, and the lines `told` (by
// their line in the file) that have a tenant, possibly imported or not.
void ChooseBankLines(std::vector<ProposedPayment>& lines, int minConfidence, const QSet<int>& told = {});

struct BankImportSummary
{
    int posted = 0;
    int skipped = 0; // credits not chosen: unmatched, below the confidence, possibly imported, refused
    int already = 0; // imported before, by an earlier import or meanwhile at another desk
    int failed = 0;  // chosen, and not posted: refused, or the store failed

    bool operator==(const BankImportSummary&) const = default;
};

// Posts the chosen lines of the statement (`fileHash`), each as the tenant's
// payment dated by the statement in a unit of work of its own, which also
// records the line and remembers its payer for the tenant; on a server a
// line that loses to another desk's change is tried again, alone. A line
// that is imported by then is not posted again. A division not reviewed is
// the proposal's while the tenant's bills are as it found them, else made
// afresh. Each line's outcome, reason and payment are set; a store failure
// ends the posting (the lines after it are failed, not tried). Refusals and
// store failures are outcomes, never thrown. A line posted by an earlier
// call is left as it is, and not counted again.
BankImportSummary PostBankLines(Store& store, const QString& fileHash, std::vector<ProposedPayment>& lines);

// The payment a statement line makes for the tenant: dated by the
// statement, its note naming the bank's line.
PayEntryRow BankPayment(const StatementLine& line, const QString& tenantId);

void AddCsvMapping(Store& store, const CsvMapping& mapping);
void ChangeCsvMapping(Store& store, const QString& name, const CsvMapping& mapping);
void RemoveCsvMapping(Store& store, const QString& name);
// The first `count` records of a CSV file as the mapping splits them, its
// header lines among them, for a mapping being made. Writes nothing.
std::vector<CsvRecord> PreviewCsvFile(const QString& path, const CsvMapping& mapping, int count);

} // namespace Books

/*
 * Reads a bank statement, proposes a tenant and a division for each credit, and posts the lines
 * the landlord chose. ReadBankStatement and RefuseDistantDates come first. ProposeBankPayments
 * then fills each ProposedPayment's state, match, earlier posting and division (or refusal)
 * without writing anything. ChooseBankLines sets `post` from those. PostBankLines reads them back
 * and sets outcome, reason and xNo, posting each line in a unit of work of its own inside
 * ConflictRetry. The CSV mapping functions each wrap a single write in a unit of work.
 */
#include "BankImportActions.h"

#include "app/ConflictRetry.h"
#include "bank/CsvStatementReader.h"
#include "bank/StatementFile.h"
#include "ledger/bank/BankLineWrites.h"
#include "ledger/bank/CsvMappingWrites.h"
#include "ledger/common/Dates.h"
#include "ledger/common/Refusal.h"
#include "ledger/payments/PaymentDivisionWrites.h"
#include "store/Schema.h"
#include "store/StoreError.h"
#include "store/UnitOfWork.h"
#include "store/Words.h"

namespace Books {

namespace {

using State = ProposedPayment::State;
using Outcome = ProposedPayment::Outcome;

// Why a line that was not chosen was not posted.
QString skippedBecause(const ProposedPayment& p)
{
    // Only an Unmatched line with no match found gets its own reason. Every other state falls
    // through to its refusal, or to "not chosen" when there is none.
    switch (p.state) {
    case State::Unmatched:
        if (!p.match.found())
            return Words::tr("No tenant found");
        break;
    case State::PossiblyImported: return p.possibleDuplicate();
    case State::Proposed:
    case State::AlreadyImported:
    case State::NotRent: break;
    }
    return p.refusal.isEmpty() ? Words::tr("Not chosen to be posted") : p.refusal;
}

// Posts one chosen line in its own unit of work, by its division as it
// stands or (`divideAfresh`) by a division made now.
void postLine(Store& store, ImportedLines& imported, const QString& fileHash, ProposedPayment& p, bool divideAfresh)
{
    // The unit of work is committed on the two early returns too, having written nothing.
    UnitOfWork unit(store);
    // The line is looked up again inside the unit of work, because another desk may have imported
    // it since the proposal was made.
    const ImportedLine earlier = imported.find(p.line, fileHash);
    if (earlier.kind == ImportedLine::Kind::Imported) {
        unit.commit();
        p.outcome = Outcome::AlreadyThere;
        p.earlier = earlier;
        p.reason = Words::tr("Imported meanwhile as payment %1").arg(earlier.PayNo);
        return;
    }
    // Another statement like this line came in meanwhile: the landlord has not seen it.
    if (earlier.found() && p.state != State::PossiblyImported) {
        unit.commit();
        p.state = State::PossiblyImported;
        p.earlier = earlier;
        p.outcome = Outcome::Skipped;
        p.reason = p.possibleDuplicate();
        return;
    }
    // Without `divideAfresh` the proposal's division is used. PostBankLines calls this only for
    // lines that pass postable(), which requires that division to be present.
    const PaymentDivision division = divideAfresh ? ::DividePayment(store, p.match.TenantID, p.line.amount)
                                                  : *p.division;
    const qint64 xNo = PostPaymentDivision(store, BankPayment(p.line, p.match.TenantID), division);
    RecordImportedLine(store, p.line, fileHash, p.match.TenantID, xNo);
    // The payer is remembered by its name or, when that is blank after trimming, by the line's
    // description.
    RememberPayer(store, p.line.payer.trimmed().isEmpty() ? p.line.description : p.line.payer, p.match.TenantID);
    unit.commit();
    // The line is changed only after the commit, so a throw before this point leaves its outcome
    // as it was.
    p.division = division;
    p.outcome = Outcome::Posted;
    p.xNo = xNo;
    p.reason.clear();
}

} // namespace

BankStatement ReadBankStatement(Store& store, const QString& path, const QString& format, const QString& mappingName,
                                const StatementLimits& limits)
{
    // A blank mapping name reads the file without a mapping. A name that matches no stored mapping
    // is refused before the file is opened.
    std::optional<CsvMapping> mapping;
    if (!mappingName.trimmed().isEmpty()) {
        mapping = FindCsvMapping(store, mappingName);
        if (!mapping)
            throw Refusal(CsvMappingText::unknown(mappingName.trimmed()));
    }
    return ReadStatementFile(path, format, mapping, limits);
}

QString DistantDates(const BankStatement& statement)
{
    QStringList out;
    // Only credits are checked, since debits never become payments.
    for (const StatementLine& line : statement.lines)
        if (line.isCredit() && IsDistantDate(line.date))
            out << DateText::distant(Words::tr("%1, line %2: Date").arg(statement.fileName).arg(line.line), line.date);
    return out.join('\n');
}

void RefuseDistantDates(const BankStatement& statement, bool anyDate)
{
    if (const QString distant = DistantDates(statement); !anyDate && !distant.isEmpty())
        throw Refusal(distant + '\n' + Words::tr("Give --any-date to use such dates."));
}

bool ProposedPayment::postable() const
{
    // For example, a Proposed line with a tenant and a division but a refusal text is not
    // postable, and neither is an AlreadyImported one.
    return (state == State::Proposed || state == State::PossiblyImported) && match.found() && division
        && refusal.isEmpty();
}

QString ProposedPayment::possibleDuplicate() const
{
    if (state != State::PossiblyImported)
        return {};
    // A repeated bank id with no earlier posting means the twin is another line of this same file.
    if (line.sameIdAs > 0 && !earlier.found())
        return Words::tr("Possibly the same as line %1: the bank gives its transaction id twice").arg(line.sameIdAs);
    return Words::tr("Possibly imported before: payment %1 of tenant %2, imported on %3")
        .arg(earlier.PayNo)
        .arg(earlier.TenantID, DateText::shown(earlier.Imported));
}

PayEntryRow BankPayment(const StatementLine& line, const QString& tenantId)
{
    PayEntryRow payment;
    payment.TenantID = tenantId;
    payment.xDate = line.date;
    payment.Amount = line.amount;
    payment.Method = "Cash";
    const QString from = line.payer.isEmpty() ? line.description : line.payer;
    // The note is cut to the column's width and then trimmed. With a width of 20, "Bank: " plus a
    // long payer keeps its first 20 characters, dropping any trailing space left by the cut.
    payment.xNote = ("Bank: " + from).left(Schema::width("payentry", "xNote")).trimmed();
    return payment;
}

std::vector<ProposedPayment> ProposeBankPayments(Store& store, const BankStatement& statement)
{
    // The statement is copied so that the moving overload can take the copy's lines over.
    return ProposeBankPayments(store, BankStatement(statement));
}

std::vector<ProposedPayment> ProposeBankPayments(Store& store, BankStatement&& statement)
{
    const PaymentMatcher matcher(store);
    ImportedLines imported(store);
    std::vector<ProposedPayment> out;
    out.reserve(statement.lines.size());
    // Each line is moved out of the statement, leaving the statement's lines moved-from.
    for (StatementLine& taken : statement.lines) {
        ProposedPayment p;
        p.line = std::move(taken);
        const StatementLine& line = p.line;
        // Debits become NotRent without a lookup or a match.
        if (!line.isCredit()) {
            p.state = State::NotRent;
            out.push_back(std::move(p));
            continue;
        }
        // The lookup uses both the line and the file's hash. An Imported result ends the line as
        // AlreadyImported, before any matching.
        p.earlier = imported.find(line, statement.fileHash);
        if (p.earlier.kind == ImportedLine::Kind::Imported) {
            p.state = State::AlreadyImported;
            out.push_back(std::move(p));
            continue;
        }
        p.match = matcher.match(line);
        // A possible earlier import, or a bank id given twice, wins over a match. For example, a
        // line with sameIdAs 3 and a found tenant is PossiblyImported, not Proposed.
        p.state = p.earlier.found() || line.sameIdAs > 0 ? State::PossiblyImported
            : p.match.found()                            ? State::Proposed
                                                         : State::Unmatched;
        // Every matched line is divided, PossiblyImported ones included. A refusal is kept on the
        // line rather than thrown, so one tenant's refusal does not stop the proposal.
        if (p.match.found())
            try {
                p.division = ::DividePayment(store, p.match.TenantID, line.amount);
            } catch (const Refusal& r) {
                p.refusal = r.message();
            }
        out.push_back(std::move(p));
    }
    return out;
}

// Lines named in `told` skip the confidence test but must still be postable. With minConfidence
// 80, a Proposed line at 75 is chosen only if its line number is in `told`.
void ChooseBankLines(std::vector<ProposedPayment>& lines, int minConfidence, const QSet<int>& told)
{
    for (ProposedPayment& p : lines)
        p.post = p.postable()
            && (told.contains(p.line.line) || (p.state == State::Proposed && p.match.confidence >= minConfidence));
}

BankImportSummary PostBankLines(Store& store, const QString& fileHash, std::vector<ProposedPayment>& lines)
{
    BankImportSummary summary;
    // Thousands of small units of work: the file is brought up to date once
    // at the end rather than again and again on the way.
    DeferredCheckpoint deferred(store);
    ImportedLines imported(store);
    QSet<QString> touched;
    int failedAt = 0; // the line at which the store failed
    for (ProposedPayment& p : lines) {
        if (p.outcome == Outcome::Posted) // by an earlier call: neither posted nor counted again
            continue;
        // Debits get their outcome but are counted in no total.
        if (p.state == State::NotRent) {
            p.outcome = Outcome::NotRent;
            continue;
        }
        if (p.state == State::AlreadyImported) {
            p.outcome = Outcome::AlreadyThere;
            ++summary.already;
            continue;
        }
        // This covers unchosen lines and chosen ones that are no longer postable.
        if (!p.post || !p.postable()) {
            p.outcome = Outcome::Skipped;
            p.reason = skippedBecause(p);
            ++summary.skipped;
            continue;
        }
        // Once a store failure has happened, every later chosen line fails without being tried.
        if (failedAt > 0) {
            p.outcome = Outcome::Failed;
            p.reason = Words::tr("Not tried: the posting stopped at line %1").arg(failedAt);
            ++summary.failed;
            continue;
        }
        // The proposal's division holds while the tenant's bills are as it
        // found them: not after an earlier line of this import paid them.
        const bool proposed = p.division && p.division->TenantID == p.match.TenantID;
        // A reviewed division is never made afresh on the first try. An unreviewed one is made
        // afresh when the proposal holds no division for this tenant, or when an earlier line of
        // this call posted for the same tenant. For example, with two lines for one tenant, the
        // second is divided afresh.
        const bool divideAfresh = !p.reviewed && (!proposed || touched.contains(p.match.TenantID));
        try {
            // A retry after losing to another desk starts the line afresh.
            const ProposedPayment chosen = p;
            ConflictRetry::run(store, [&] {
                p = chosen;
                try {
                    postLine(store, imported, fileHash, p, divideAfresh);
                } catch (const Refusal&) {
                    // Bills changed at another desk: a division the landlord
                    // did not review is made again; a reviewed one is not.
                    if (p.reviewed || divideAfresh)
                        throw;
                    // This is the second and last try, dividing afresh; a Refusal from it reaches
                    // the outer catch.
                    p = chosen;
                    postLine(store, imported, fileHash, p, true);
                }
            });
        } catch (const Refusal& r) {
            p.outcome = Outcome::Failed;
            p.reason = r.message();
        } catch (const StoreError& e) {
            p.outcome = Outcome::Failed;
            p.reason = e.message();
            failedAt = p.line.line;
        }
        // postLine itself can end a line as AlreadyThere (imported meanwhile) or Skipped (a new
        // earlier posting found). Only Posted lines mark their tenant as touched.
        switch (p.outcome) {
        case Outcome::Posted:
            ++summary.posted;
            touched.insert(p.match.TenantID);
            break;
        case Outcome::AlreadyThere: ++summary.already; break;
        case Outcome::Skipped: ++summary.skipped; break;
        default: ++summary.failed; break;
        }
    }
    return summary;
}

void AddCsvMapping(Store& store, const CsvMapping& mapping)
{
    // The mapping is written only if the commit is reached; a throw from InsertCsvMapping leaves
    // the unit uncommitted.
    UnitOfWork unit(store);
    InsertCsvMapping(store, mapping);
    unit.commit();
}

void ChangeCsvMapping(Store& store, const QString& name, const CsvMapping& mapping)
{
    UnitOfWork unit(store);
    UpdateCsvMapping(store, name, mapping);
    unit.commit();
}

void RemoveCsvMapping(Store& store, const QString& name)
{
    UnitOfWork unit(store);
    DeleteCsvMapping(store, name);
    unit.commit();
}

std::vector<CsvRecord> PreviewCsvFile(const QString& path, const CsvMapping& mapping, int count)
{
    return PreviewCsvRecords(path, mapping, count);
}

} // namespace Books

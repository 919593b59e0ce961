#include "BankImportActions.h"

#include "app/actions/PaymentActions.h"
#include "bank/StatementFile.h"
#include "ledger/bank/BankLines.h"
#include "ledger/common/Refusal.h"
#include "store/Schema.h"
#include "store/UnitOfWork.h"
#include "store/Words.h"

namespace Books {

BankStatement ReadBankStatement(Store& store, const QString& path, const QString& format, const QString& mappingName)
{
    std::optional<CsvMapping> mapping;
    if (!mappingName.trimmed().isEmpty()) {
        mapping = FindCsvMapping(store, mappingName);
        if (!mapping)
            throw Refusal(CsvMappingText::unknown(mappingName.trimmed()));
    }
    return ReadStatementFile(path, format, mapping);
}

PayEntryRow BankPayment(const StatementLine& line, const QString& tenantId)
{
    PayEntryRow payment;
    payment.TenantID = tenantId;
    payment.xDate = line.date;
    payment.Amount = line.amount;
    payment.Method = "Cash";
    const QString from = line.payer.isEmpty() ? line.description : line.payer;
    payment.xNote = ("Bank: " + from).left(Schema::width("payentry", "xNote")).trimmed();
    return payment;
}

std::vector<ProposedPayment> ProposeBankPayments(Store& store, const BankStatement& statement)
{
    const PaymentMatcher matcher(store);
    std::vector<ProposedPayment> out;
    out.reserve(statement.lines.size());
    for (const StatementLine& line : statement.lines) {
        ProposedPayment p;
        p.line = line;
        if (!line.isCredit())
            p.state = ProposedPayment::State::NotRent;
        else if (IsImportedLine(store, line))
            p.state = ProposedPayment::State::AlreadyImported;
        else {
            p.match = matcher.match(line);
            if (p.match.found()) {
                p.state = ProposedPayment::State::Proposed;
                try {
                    p.division = DividePayment(store, BankPayment(line, p.match.TenantID));
                } catch (const Refusal& r) {
                    p.refusal = r.message();
                }
            }
        }
        out.push_back(std::move(p));
    }
    return out;
}

qint64 PostBankPayment(Store& store, const StatementLine& line, const QString& tenantId,
                       const PaymentDivision& division)
{
    UnitOfWork unit(store);
    if (IsImportedLine(store, line))
        throw Refusal(Words::tr("Line %1 of the statement was imported before").arg(line.line));
    const qint64 xNo = PostPayment(store, BankPayment(line, tenantId), division);
    RecordImportedLine(store, line, tenantId, xNo);
    RememberPayer(store, line.payer.trimmed().isEmpty() ? line.description : line.payer, tenantId);
    unit.commit();
    return xNo;
}

BankImportSummary PostBankPayments(Store& store, std::vector<ProposedPayment>& proposals, int minConfidence,
                                   std::vector<qint64>& xNos)
{
    BankImportSummary summary;
    xNos.assign(proposals.size(), 0);
    for (std::size_t i = 0; i < proposals.size(); ++i) {
        ProposedPayment& p = proposals[i];
        if (p.state == ProposedPayment::State::NotRent)
            continue;
        if (p.state == ProposedPayment::State::AlreadyImported || IsImportedLine(store, p.line)) {
            p.state = ProposedPayment::State::AlreadyImported;
            p.division.reset();
            ++summary.already;
            continue;
        }
        if (p.state != ProposedPayment::State::Proposed || p.match.confidence < minConfidence) {
            ++summary.skipped;
            continue;
        }
        try {
            const PaymentDivision division = DividePayment(store, BankPayment(p.line, p.match.TenantID));
            xNos[i] = PostBankPayment(store, p.line, p.match.TenantID, division);
            p.division = division;
            p.refusal.clear();
            ++summary.posted;
        } catch (const Refusal& r) {
            p.refusal = r.message();
            p.division.reset();
            ++summary.skipped;
        }
    }
    return summary;
}

void AddCsvMapping(Store& store, const CsvMapping& mapping)
{
    UnitOfWork unit(store);
    InsertCsvMapping(store, mapping);
    unit.commit();
}

void RemoveCsvMapping(Store& store, const QString& name)
{
    UnitOfWork unit(store);
    DeleteCsvMapping(store, name);
    unit.commit();
}

} // namespace Books

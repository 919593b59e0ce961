// Bank statements in: import bank, and the CSV mappings (import mapping
// add, list, delete).
#include "cli/Command.h"

#include "app/actions/BankImportActions.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using K = ValueKind;
using State = Books::ProposedPayment::State;

QString stateText(State state, bool posted, bool dryRun)
{
    switch (state) {
    case State::NotRent: return "not rent";
    case State::AlreadyImported: return "already imported";
    case State::Unmatched: return "no match";
    case State::Proposed: break;
    }
    return posted ? "posted" : dryRun ? "proposed" : "not posted";
}

// 0 to 100, or the name of the least sure rule to post.
int confidenceOption(const Args& a)
{
    const std::optional<QString> given = a.optText("min-confidence");
    if (!given)
        return DefaultMinConfidence;
    for (MatchRule rule : {MatchRule::Reference, MatchRule::Payer, MatchRule::Name, MatchRule::Amount})
        if (given->compare(RuleName(rule), Qt::CaseInsensitive) == 0)
            return ConfidenceOf(rule);
    const int n = Args::integer(*given, "--min-confidence");
    if (n < 0 || n > 100)
        throw UsageError("--min-confidence must be from 0 to 100, or reference, payer, name or amount");
    return n;
}

void importBank(Context& c)
{
    const int minConfidence = confidenceOption(c.args);
    const bool dryRun = c.args.has("dry-run");
    const BankStatement statement = Books::ReadBankStatement(c.store, c.arg(0), c.args.text("format"),
                                                             c.args.text("mapping"));
    std::vector<Books::ProposedPayment> proposals = Books::ProposeBankPayments(c.store, statement);
    std::vector<qint64> xNos(proposals.size(), 0);
    Books::BankImportSummary summary;
    if (!dryRun)
        summary = Books::PostBankPayments(c.store, proposals, minConfidence, xNos);
    else
        for (const Books::ProposedPayment& p : proposals) {
            if (p.state == State::AlreadyImported)
                ++summary.already;
            else if (p.state != State::NotRent)
                ++summary.skipped;
        }

    QJsonArray lines;
    for (std::size_t i = 0; i < proposals.size(); ++i) {
        const Books::ProposedPayment& p = proposals[i];
        QJsonObject o{{"line", p.line.line},
                      {"transactionId", p.line.transactionId},
                      {"date", DateJson(p.line.date)},
                      {"amount", p.line.amount.toDouble()},
                      {"payer", p.line.payer},
                      {"description", p.line.description},
                      {"status", stateText(p.state, xNos[i] != 0, dryRun)}};
        if (p.match.found()) {
            o["tenant"] = p.match.TenantID;
            o["rule"] = RuleName(p.match.rule);
            o["reason"] = p.match.reason;
            o["confidence"] = p.match.confidence;
        }
        if (p.division)
            o["division"] = DivisionJson(*p.division);
        if (!p.refusal.isEmpty())
            o["refusal"] = p.refusal;
        if (xNos[i] != 0)
            o["xNo"] = xNos[i];
        lines.append(o);
    }
    PrintJson(
        c.out,
        QJsonDocument(QJsonObject{
            {"lines", lines},
            {"summary",
             QJsonObject{{"posted", summary.posted}, {"skipped", summary.skipped}, {"already", summary.already}}}}));
}

QChar delimiterOption(const Args& a)
{
    const QString given = a.text("delimiter", ",");
    if (given.compare("tab", Qt::CaseInsensitive) == 0)
        return '\t';
    if (given.size() != 1)
        throw UsageError("--delimiter takes one character, or tab");
    return given.at(0);
}

void mappingAdd(Context& c)
{
    CsvMapping m;
    m.Name = c.arg(0);
    m.Delimiter = delimiterOption(c.args);
    const QString decimal = c.args.text("decimal", "point").toLower();
    if (decimal != "point" && decimal != "comma")
        throw UsageError("--decimal takes point or comma");
    m.DecimalComma = decimal == "comma";
    m.DateFormat = c.args.text("date-format", m.DateFormat);
    m.SkipLines = c.args.optInteger("skip-lines").value_or(m.SkipLines);
    m.DateColumn = c.args.optInteger("date-column").value_or(0);
    m.AmountColumn = c.args.optInteger("amount-column").value_or(0);
    m.PayerColumn = c.args.optInteger("payer-column").value_or(0);
    m.DescColumn = c.args.optInteger("description-column").value_or(0);
    m.RefColumn = c.args.optInteger("reference-column").value_or(0);
    Books::AddCsvMapping(c.store, m);
}

void mappingList(Context& c)
{
    QJsonArray rows;
    for (const CsvMapping& m : CsvMappings(c.store))
        rows.append(QJsonObject{{"name", m.Name},
                                {"delimiter", m.Delimiter == '\t' ? QString("tab") : QString(m.Delimiter)},
                                {"decimal", m.DecimalComma ? "comma" : "point"},
                                {"dateFormat", m.DateFormat},
                                {"skipLines", m.SkipLines},
                                {"dateColumn", m.DateColumn},
                                {"amountColumn", m.AmountColumn},
                                {"payerColumn", m.PayerColumn},
                                {"descriptionColumn", m.DescColumn},
                                {"referenceColumn", m.RefColumn}});
    PrintJson(c.out, QJsonDocument(rows));
}

const OptionDef mappingName = argument("NAME", "the mapping's name", "Mapping Name can not be blank");

} // namespace

std::vector<Command> ImportCommands()
{
    return {
        {.name = "import bank",
         .description =
             "Reads a bank statement (OFX, QFX, or CSV by a mapping), proposes a tenant for each credit (by the "
             "tenant's payment reference, a payer remembered from an earlier import, the tenant's name in the line, "
             "or an amount equal to the balance due) and posts the proposals at or above --min-confidence as "
             "payments dated by the statement, each on its own. Lines imported before are never posted again. "
             "Prints {\"lines\", \"summary\"}: each line with its status, tenant, rule, reason, confidence and "
             "division; the summary counts posted, skipped and already imported lines.",
         .arguments = {argument("FILE", "the statement file")},
         .options = {option("format", "ofx|csv", "the file's format (else its ending tells)"),
                     option("mapping", "NAME", "the CSV mapping to read it by"),
                     flag("dry-run", "only show the proposals; nothing is stored"),
                     option("min-confidence", "N",
                            "post matches at least this sure: 0 to 100, or reference (100), payer (90), name (60), "
                            "amount (30); payer unless given")},
         .minPositional = 1,
         .maxPositional = 1,
         .run = importBank},
        {.name = "import mapping add",
         .description = "Stores a named layout of a bank's CSV statements: which column holds the date, the amount, "
                        "the payer, the description and the reference (from 1), the date format, the decimal "
                        "mark, the delimiter and the header lines to skip.",
         .arguments = {mappingName},
         .options = {option("date-column", "N", "the date's column", K::Integer),
                     option("amount-column", "N", "the amount's column (money in is positive)", K::Integer),
                     option("payer-column", "N", "the payer's column", K::Integer),
                     option("description-column", "N", "the description's column", K::Integer),
                     option("reference-column", "N", "the reference's column", K::Integer),
                     option("date-format", "F", "the dates as yyyy-MM-dd, dd.MM.yyyy, MM/dd/yyyy... (yyyy-MM-dd)"),
                     option("decimal", "point|comma", "the decimal mark (point)"),
                     option("delimiter", "C", "the field delimiter: , ; | or tab (,)"),
                     option("skip-lines", "N", "the header lines before the first statement line (1)", K::Integer)},
         .minPositional = 1,
         .maxPositional = 1,
         .run = mappingAdd,
         .neededOptions = {"date-column", "amount-column"}},
        {.name = "import mapping list",
         .description = "Prints the stored CSV mappings as a JSON array.",
         .run = mappingList,
         .writes = false},
        {.name = "import mapping delete",
         .description = "Deletes a stored CSV mapping.",
         .arguments = {mappingName},
         .minPositional = 1,
         .maxPositional = 1,
         .run = [](Context& c) { Books::RemoveCsvMapping(c.store, c.arg(0)); }},
    };
}

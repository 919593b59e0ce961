// Bank statements in: import bank, and the CSV mappings (import mapping
// add, edit, list, delete).
#include "cli/Command.h"

#include "app/actions/BankImportActions.h"
#include "ledger/common/Refusal.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using K = ValueKind;
using State = Books::ProposedPayment::State;
using Outcome = Books::ProposedPayment::Outcome;

// The outcome of a tried post decides the status first; only the NotRent, Skipped and NotTried
// outcomes fall through to the proposal's state. In a dry run, a line chosen to post reads
// "proposed" where it would otherwise read "not posted" or "possibly imported".
QString statusText(const Books::ProposedPayment& p, bool dryRun)
{
    switch (p.outcome) {
    case Outcome::Posted: return "posted";
    case Outcome::AlreadyThere: return "already imported";
    case Outcome::Failed: return "failed";
    case Outcome::NotRent:
    case Outcome::Skipped:
    case Outcome::NotTried: break;
    }
    // Nothing was posted for this line, so the state from proposing names it. An Unmatched line
    // that did find a tenant falls through to the last return, just as Proposed does.
    switch (p.state) {
    case State::NotRent: return "not rent";
    case State::AlreadyImported: return "already imported";
    case State::PossiblyImported: return dryRun && p.post ? "proposed" : "possibly imported";
    case State::Unmatched:
        if (!p.match.found())
            return "no match";
        break;
    case State::Proposed: break;
    }
    return dryRun && p.post ? "proposed" : "not posted";
}

// 0 to 100, or the name of the least sure rule to post.
int confidenceOption(const Args& a)
{
    // Without the option, DefaultMinConfidence applies. A rule name matches in any letter case and
    // gives that rule's confidence, so "Payer" gives ConfidenceOf(MatchRule::Payer).
    const std::optional<QString> given = a.optText("min-confidence");
    if (!given)
        return DefaultMinConfidence;
    for (MatchRule rule : {MatchRule::Reference, MatchRule::Payer, MatchRule::Name, MatchRule::Amount})
        if (given->compare(RuleName(rule), Qt::CaseInsensitive) == 0)
            return ConfidenceOf(rule);
    // Any other word must be a whole number in the range 0 to 100. For example, "75" passes and
    // "101" is refused with the usage message.
    const int n = Args::integer(*given, "--min-confidence");
    if (n < 0 || n > 100)
        throw UsageError("--min-confidence must be from 0 to 100, or reference, payer, name or amount");
    return n;
}

// Only the rows the payment gives money to: a tenant with many open bills
// would otherwise fill the output with rows that receive nothing.
QJsonArray paidRows(PaymentDivision division)
{
    // The division is taken by value, so this erase works on a copy and the caller's division
    // keeps all its rows. A deposit row stays even when it receives nothing.
    std::erase_if(division.rows,
                  [](const PayDivisionRow& r) { return !r.isDeposit() && r.AmtPaid.isZero() && r.LFPaid.isZero(); });
    return DivisionJson(division);
}

// Six keys are always present, from "line" to "status". Every other key appears only when it
// applies to the line, which keeps unmatched and not-rent lines short.
QJsonObject lineJson(const Books::ProposedPayment& p, bool dryRun)
{
    QJsonObject o{{"line", p.line.line},   {"date", DateJson(p.line.date)},     {"amount", p.line.amount.toDouble()},
                  {"payer", p.line.payer}, {"description", p.line.description}, {"status", statusText(p, dryRun)}};
    // The bank's transaction id and the account are written together, and only when the line
    // carries an id.
    if (!p.line.transactionId.isEmpty()) {
        o["transactionId"] = p.line.transactionId;
        o["account"] = p.line.account;
    }
    if (p.match.found()) {
        o["tenant"] = p.match.TenantID;
        o["rule"] = RuleName(p.match.rule);
        o["reason"] = p.match.reason;
        o["confidence"] = p.match.confidence;
    }
    // Earlier imports and a repeated bank id are reported only for already or possibly imported
    // lines. A sameIdAs of zero or less is left out.
    if (p.state == State::AlreadyImported || p.state == State::PossiblyImported) {
        if (p.earlier.found())
            o["earlier"] = QJsonObject{
                {"xNo", p.earlier.PayNo}, {"tenant", p.earlier.TenantID}, {"imported", DateJson(p.earlier.Imported)}};
        if (p.line.sameIdAs > 0)
            o["sameAs"] = p.line.sameIdAs;
    }
    // A division appears for a posted line. In a dry run it appears for a line that would be
    // posted, cut to the rows that receive money.
    if (p.division && (p.outcome == Outcome::Posted || (dryRun && p.post)))
        o["division"] = paidRows(*p.division);
    // Both cases write the same key, so one refusal appears at most. A failed post reports its
    // reason, which takes the place of any refusal recorded while proposing.
    if (p.outcome == Outcome::Failed)
        o["refusal"] = p.reason;
    else if (!p.refusal.isEmpty())
        o["refusal"] = p.refusal;
    if (p.state == State::PossiblyImported)
        o["note"] = p.possibleDuplicate();
    else if (p.outcome == Outcome::AlreadyThere && !p.reason.isEmpty())
        o["note"] = p.reason;
    // Zero means no payment number, and then the key is left out.
    if (p.xNo != 0)
        o["xNo"] = p.xNo;
    return o;
}

// Options and --post-line numbers are parsed before the file is read, so usage errors come first.
// Then the statement is read, distant dates are refused unless --any-date is given, and every
// --post-line is checked. After that the lines are proposed, chosen against the confidence and the
// told lines, and either posted or only counted.
void importBank(Context& c)
{
    const int minConfidence = confidenceOption(c.args);
    const bool dryRun = c.args.has("dry-run");
    // A set, so --post-line given twice for one line counts once.
    QSet<int> told;
    for (const QString& word : c.args.all("post-line"))
        told.insert(Args::integer(word, "--post-line"));
    BankStatement statement = Books::ReadBankStatement(c.store, c.arg(0), c.args.text("format"),
                                                       c.args.text("mapping"));
    Books::RefuseDistantDates(statement, c.args.has("any-date"));
    for (const int line : told)
        if (std::none_of(statement.lines.cbegin(), statement.lines.cend(),
                         [line](const StatementLine& l) { return l.line == line; }))
            throw Refusal(Words::tr("%1 holds no statement line at line %2").arg(statement.fileName).arg(line));
    // Copied before the statement is moved into ProposeBankPayments, because statement is not read
    // after the move.
    const QString fileHash = statement.fileHash;
    std::vector<Books::ProposedPayment> lines = Books::ProposeBankPayments(c.store, std::move(statement));
    Books::ChooseBankLines(lines, minConfidence, told);
    Books::BankImportSummary summary;
    // A dry run stores nothing, so the summary is counted here. AlreadyImported lines count as
    // already, NotRent lines are not counted, and every other state counts as skipped.
    if (!dryRun)
        summary = Books::PostBankLines(c.store, fileHash, lines);
    else
        for (const Books::ProposedPayment& p : lines) {
            if (p.state == State::AlreadyImported)
                ++summary.already;
            else if (p.state != State::NotRent)
                ++summary.skipped;
        }

    // Laid out as PrintJson lays out {"lines", "summary"}, a line at a time:
    // a long statement is never held as one document beside its text.
    const auto indented = [](const QJsonObject& o, const QByteArray& by) {
        // toJson ends with a newline, which trimmed drops. Each inner newline then gets the prefix
        // `by`, so a nested object's own lines sit at the depth of the line where it starts.
        return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Indented).trimmed().replace("\n", "\n" + by));
    };
    c.out << "{\n    \"lines\": [";
    // The first line is preceded by a newline alone and each later one by a comma and a newline,
    // all at eight spaces.
    for (std::size_t i = 0; i < lines.size(); ++i)
        c.out << (i == 0 ? "\n" : ",\n") << "        " << indented(lineJson(lines[i], dryRun), "        ");
    // An empty statement prints "lines": [] with nothing between the brackets. Otherwise the
    // closing bracket stands on its own line at four spaces.
    c.out << (lines.empty() ? "" : "\n    ") << "],\n    \"summary\": "
          << indented(QJsonObject{{"posted", summary.posted},
                                  {"skipped", summary.skipped},
                                  {"already", summary.already},
                                  {"failed", summary.failed}},
                      "    ")
          << "\n}\n";
    // The whole output is printed first; a single failed line then makes the exit code 1.
    if (summary.failed > 0)
        c.exitCode = 1;
}

// "tab" in any letter case gives a tab. Anything else must be exactly one character, so an empty
// value or ";;" is refused, while a lone "t" is taken as a literal t.
QChar delimiterOption(const QString& given)
{
    if (given.compare("tab", Qt::CaseInsensitive) == 0)
        return '\t';
    if (given.size() != 1)
        throw UsageError("--delimiter takes one character, or tab");
    return given.at(0);
}

// The options given, over `m` (a new mapping's defaults, or the stored one).
CsvMapping withOptions(CsvMapping m, const Args& a)
{
    if (const std::optional<QString> name = a.optText("name"))
        m.Name = *name;
    if (const std::optional<QString> delimiter = a.optText("delimiter"))
        m.Delimiter = delimiterOption(*delimiter);
    if (const std::optional<QString> decimal = a.optText("decimal")) {
        // Only point or comma is accepted, in any letter case. DecimalComma is true for comma and
        // false for point.
        if (decimal->compare("point", Qt::CaseInsensitive) != 0 && decimal->compare("comma", Qt::CaseInsensitive) != 0)
            throw UsageError("--decimal takes point or comma");
        m.DecimalComma = decimal->compare("comma", Qt::CaseInsensitive) == 0;
    }
    // A known encoding matched in any letter case is stored in its known spelling, so "utf-8"
    // becomes the listed form. An unknown one is kept as given.
    if (const std::optional<QString> encoding = a.optText("encoding")) {
        m.Encoding = *encoding;
        for (const QString& known : CsvEncodings())
            if (encoding->compare(known, Qt::CaseInsensitive) == 0)
                m.Encoding = known;
    }
    // Each field whose option is absent keeps m's value.
    m.DateFormat = a.text("date-format", m.DateFormat);
    m.SkipLines = a.optInteger("skip-lines").value_or(m.SkipLines);
    m.DateColumn = a.optInteger("date-column").value_or(m.DateColumn);
    m.PayerColumn = a.optInteger("payer-column").value_or(m.PayerColumn);
    m.DescColumn = a.optInteger("description-column").value_or(m.DescColumn);
    m.RefColumn = a.optInteger("reference-column").value_or(m.RefColumn);
    // The amount is read one way or the other: naming one way drops the other.
    if (a.has("amount-column") && !a.has("credit-column") && !a.has("debit-column"))
        m.CreditColumn = m.DebitColumn = 0;
    // For example, a mapping with amount column 3, edited with --credit-column 4, ends with amount
    // 0, credit 4 and the debit column as it was. When the amount and a credit or debit column are
    // both given, neither clearing happens and all the given columns are set.
    if (!a.has("amount-column") && (a.has("credit-column") || a.has("debit-column")))
        m.AmountColumn = 0;
    // These run after the clearing, so a column named in the options always wins.
    m.AmountColumn = a.optInteger("amount-column").value_or(m.AmountColumn);
    m.CreditColumn = a.optInteger("credit-column").value_or(m.CreditColumn);
    m.DebitColumn = a.optInteger("debit-column").value_or(m.DebitColumn);
    return m;
}

// The mapping starts from CsvMapping's defaults, and its name comes from the argument. The command
// needs --date-column.
void mappingAdd(Context& c)
{
    CsvMapping m;
    m.Name = c.arg(0);
    Books::AddCsvMapping(c.store, withOptions(m, c.args));
}

// The lookup uses the name as typed, but the change is keyed by the stored name. That lets --name
// rename the mapping while the old row is still found.
void mappingEdit(Context& c)
{
    const std::optional<CsvMapping> stored = FindCsvMapping(c.store, c.arg(0));
    if (!stored)
        throw Refusal(CsvMappingText::unknown(c.arg(0).trimmed()));
    Books::ChangeCsvMapping(c.store, stored->Name, withOptions(*stored, c.args));
}

// The delimiter prints as "tab" and the decimal mark as point or comma, the same words the options
// take.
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
                                {"creditColumn", m.CreditColumn},
                                {"debitColumn", m.DebitColumn},
                                {"payerColumn", m.PayerColumn},
                                {"descriptionColumn", m.DescColumn},
                                {"referenceColumn", m.RefColumn},
                                {"encoding", m.Encoding}});
    PrintJson(c.out, QJsonDocument(rows));
}

// Shared by add, edit and delete. The third text is its message for a blank name.
const OptionDef mappingName = argument("NAME", "the mapping's name", "Mapping Name can not be blank");

// The layout of a mapping, for add and edit alike.
const std::vector<OptionDef> layoutOptions = {
    option("date-column", "N", "the date's column", K::Integer),
    option("amount-column", "N", "the amount's column: money in positive, money out negative", K::Integer),
    option("credit-column", "N", "instead of an amount column: the column of money in", K::Integer),
    option("debit-column", "N", "and the column of money out", K::Integer),
    option("payer-column", "N", "the payer's column", K::Integer),
    option("description-column", "N", "the description's column", K::Integer),
    option("reference-column", "N", "the reference's column", K::Integer),
    option("date-format", "F",
           "the dates as yyyy-MM-dd, dd.MM.yyyy, MM/dd/yyyy, dd.MM.yy (a two-digit year within 50 years of today)..."
           " (yyyy-MM-dd)"),
    option("decimal", "point|comma", "the decimal mark (point)"),
    option("delimiter", "C", "the field delimiter: , ; | or tab (,)"),
    option("encoding", "E", "the file's encoding: UTF-8, Windows-1252, ISO-8859-1 or ISO-8859-15 (UTF-8)"),
    option("skip-lines", "N", "the header lines before the first statement line (1)", K::Integer)};

} // namespace

// Only the list command sets writes to false. Add requires a date column, and edit adds --name to
// the layout options.
std::vector<Command> ImportCommands()
{
    return {
        {.name = "import bank",
         .description =
             "Reads a bank statement (OFX, QFX, or CSV by a mapping), proposes a tenant for each credit (by the "
             "tenant's payment reference, a payer remembered from an earlier import, the tenant's name in the line, "
             "or an amount equal to the balance due) and posts the proposals at or above --min-confidence as "
             "payments dated by the statement, each on its own. A line imported before is never posted again; a "
             "line like one posted from another statement, or a bank id given twice in the file, is possibly "
             "imported and posted only when --post-line names it. Prints {\"lines\", \"summary\"}: each line with "
             "its status, tenant, rule, reason, confidence and the division rows its payment pays; the summary "
             "counts posted, skipped, already imported and failed lines (exit 1 when one failed).",
         .arguments = {argument("FILE", "the statement file")},
         .options = {option("format", "ofx|csv", "the file's format (else its ending tells)"),
                     option("mapping", "NAME", "the CSV mapping to read it by"),
                     flag("dry-run", "only show the proposals; nothing is stored"),
                     option("min-confidence", "N",
                            "post matches at least this sure: 0 to 100, or reference (100), payer (90), name (60), "
                            "amount (30); payer unless given"),
                     OptionDef{.name = "post-line",
                               .kind = K::Integer,
                               .repeatable = true,
                               .value = "N",
                               .help = "post the line at line N of the file though it is possibly imported or "
                                       "matched below --min-confidence (it needs a tenant)"},
                     flag("any-date", "accept lines dated more than a year from today")},
         .minPositional = 1,
         .maxPositional = 1,
         .run = importBank},
        {.name = "import mapping add",
         .description = "Stores a named layout of a bank's CSV statements: which column holds the date, the amount "
                        "(or money in and money out), the payer, the description and the reference (from 1), the "
                        "date format, the decimal mark, the delimiter, the encoding and the header lines to skip.",
         .arguments = {mappingName},
         .options = layoutOptions,
         .minPositional = 1,
         .maxPositional = 1,
         .run = mappingAdd,
         .neededOptions = {"date-column"}},
        {.name = "import mapping edit",
         .description = "Changes a stored CSV mapping: the options given, the others as they are. Naming the amount "
                        "column drops the credit and debit columns, and naming those drops the amount column.",
         .arguments = {mappingName},
         .options = plus({option("name", "NEW", "the mapping's new name")}, layoutOptions),
         .minPositional = 1,
         .maxPositional = 1,
         .run = mappingEdit},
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

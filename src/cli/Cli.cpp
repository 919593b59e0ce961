#include "Cli.h"
#include "app/Version.h"

#include "Args.h"
#include "BookKeeping.h"
#include "Secrets.h"
#include "app/BillDelivery.h"
#include "app/MailLogin.h"
#include "app/Product.h"
#include "app/ReferralContact.h"
#include "app/Workstation.h"
#include "app/actions/ArchiveActions.h"
#include "app/actions/BillActions.h"
#include "app/actions/Demo.h"
#include "app/actions/PaymentActions.h"
#include "app/actions/RecalculationActions.h"
#include "app/actions/SettingsActions.h"
#include "app/actions/TenantActions.h"
#include "backup/Backup.h"
#include "ledger/bills/BillEntries.h"
#include "ledger/bills/BillEntryEditing.h"
#include "ledger/bills/BillTypes.h"
#include "ledger/common/Dates.h"
#include "ledger/common/Refusal.h"
#include "ledger/delivery/BillArchive.h"
#include "ledger/deposit/Balances.h"
#include "ledger/payments/PaymentCorrections.h"
#include "ledger/payments/PaymentDivision.h"
#include "ledger/payments/Waivers.h"
#include "ledger/settings/MailSettings.h"
#include "ledger/settings/Protection.h"
#include "ledger/settings/Settings.h"
#include "ledger/tenants/PrivateBills.h"
#include "ledger/tenants/TenantSearch.h"
#include "ledger/tenants/Tenants.h"
#include "mail/MailSender.h"
#include "reports/ReportExport.h"
#include "reports/ReportPages.h"
#include "reports/TRptColection.h"
#include "reports/Xlsx.h"
#include "store/Clock.h"
#include "store/HomeFolder.h"
#include "store/OwnerOnly.h"
#include "store/Statement.h"
#include "store/Store.h"
#include "store/StoreCheck.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <algorithm>
#include <functional>

namespace {

const char* const usageText =
    "usage: haverlet-cli [--home DIR] [--today YYYY-MM-DD] COMMAND ...\n"
    "       haverlet-cli --help | --version\n"
    "commands:\n"
    "  init | startup | recalc | balances | check\n"
    "  tenant add ID [--first S] [--last S] [--email S] [--notify-by S] [--notify-before N] [--html yes|no]\n"
    "                [--take-over]\n"
    "  tenant edit ID [the same options, without --take-over]\n"
    "  tenant delete ID [--force]\n"
    "  private add TENANT BILL --amount X --day N [--latefee X] [--pct yes|no] [--monthly yes|no]\n"
    "  private edit TENANT BILL [--amount X] [--day N] [--latefee X] [--pct yes|no] [--monthly yes|no] [--name NEW]\n"
    "  private delete TENANT BILL\n"
    "  billtype add CODE --desc S [--latefee X] [--pct yes|no] [--monthly yes|no]\n"
    "  billtype edit CODE [--desc S] [--latefee X] [--pct yes|no] [--monthly yes|no] [--shared yes|no]\n"
    "  billtype assign CODE (TENANT ... | --all)\n"
    "  billtype unassign CODE TENANT\n"
    "  billtype delete CODE\n"
    "  bill enter CODE --amount X --due DATE [--status UNPAID|PAID|PARTIAL] [--again] [--any-date]\n"
    "  bill revise XNO [--amount X] [--due DATE] [--date DATE] [--any-date]\n"
    "  bill remove XNO\n"
    "  bill list [--from DATE] [--to DATE]\n"
    "  billtype show CODE\n"
    "  pay TENANT AMOUNT [--date DATE] [--method Cash|Check] [--check-no S] [--note S] [--waive N]... [--dry-run]\n"
    "                    [--any-date]\n"
    "  payment edit XNO [--amount X] [--discount X] [--check-no S] [--method Cash|Check] [--note S]\n"
    "               [--undo-waivers]\n"
    "  payment remove XNO [--undo-waivers]\n"
    "  waiver list [--tenant ID]\n"
    "  demo [--tenants N] [--months M] [--seed S]\n"
    "  backup create FILE [--password-file FILE | --password-stdin | --password P]\n"
    "  backup restore FILE [--password-file FILE | --password-stdin | --password P]\n"
    "  settings show\n"
    "  settings set [--first S] [--last S] [--name S] [--address S] [--city S] [--state S] [--zip S]\n"
    "               [--server S] [--email S] [--note S] [--password-file FILE] [--backup-password-file FILE]\n"
    "               [--question S] [--answer-file FILE] [--protect yes|no] [--lock-minutes N]\n"
    "  log list | log clear | log delete XNO\n"
    "  report CODE [--from YYYY-MM] [--to YYYY-MM] [--tenant ID] [--bill CODE] [--year YYYY]\n"
    "         (--pdf FILE | --csv FILE | --xlsx FILE)\n"
    "         CODE: CURBAL PAYHIST BELIST BILLCHART TNDEP PAIDBILL\n"
    "  settings mail [--server S] [--email S] [--name S] [--smtp-user S] [--smtp-password-file FILE]\n"
    "  a secret (--password, --backup-password, --answer, --smtp-password) is read from --NAME-file FILE\n"
    "  (its first line) or --NAME-stdin (one per command; asked without echo at a terminal), or given as\n"
    "  --NAME S (seen by others in ps); backup asks for its password at a terminal when none is given\n"
    "  bills send (--tenant ID | --all) --by email|print [--pdf FILE]\n"
    "  archive list [--from DATE] [--to DATE]\n"
    "  archive check XNO yes|no | archive delete (XNO | [--from DATE] [--to DATE] [--checked])\n"
    "  referral request --phone S --time-from S [--time-to S] [--anytime] [--note S] [--member N] [--to ADDRESS]\n"
    "  referral message --subject S --message S [--to ADDRESS]\n"
    "  issuer add NAME [--address1 S] [--address2 S] [--city S] [--zip S] [--state S] [--phone S] [--fax S]\n"
    "                  [--email S] [--contact S] [--url S]\n"
    "  issuer edit NAME [the same options] [--name NEW] | issuer delete NAME | issuer list\n"
    "  paybill add --entry XNO --amount X --status UNPAID|PAID|PARTIAL --type Cash|\"Credit Card\"|Check\n"
    "              [--date DATE] [--settled DATE] [--any-date]\n"
    "  paybill edit XNO [--entry XNO] [--amount X] [--status S] [--type S] [--date DATE] [--settled DATE]\n"
    "               [--any-date]\n"
    "  a date of a bill, a payment or an entry more than a year from today is refused unless --any-date\n"
    "  paybill remove XNO | paybill list\n";

struct Context
{
    Store& store;
    QTextStream& out;
    QTextStream& err;
    const Args& args;
    const SecretValues& secrets; // by option name; nullopt when not given
    int exitCode = 0;            // a command that printed its result may still end with 1
    const QString& arg(int i) const { return args.positional()[i]; }
};

struct Command
{
    QString name; // one word, or a word and its verb
    std::vector<OptionDef> options;
    int minPositional = 0;
    int maxPositional = 0;
    std::function<void(Context&)> run;
    // Kinds of the leading positional arguments, checked before the store opens.
    std::vector<OptionDef> positionalKinds = {};
    // Instead of run, for a command that must not open the store (it replaces
    // or only checks it).
    std::function<void(const QString& home, QTextStream& out, const Args& args, const SecretValues& secrets)>
        runOnHome = {};
    // Options that must be given, checked before the store opens.
    QStringList requiredOptions = {};
    // Further usage checks, before the store opens.
    std::function<void(const Args&)> usage = {};
    // A command that may write runs only on a store a quick check finds sound.
    bool writes = true;
    // Its secret options, each in three forms (Secrets.h), read before the store opens.
    std::vector<SecretDef> secrets = {};
};

using K = ValueKind;

// Arguments that name a row: blank, they would name none (or, for a
// delivery, every tenant), so they are refused before anything runs.
const QString BlankTenant = "Tenant ID can not be blank";
const OptionDef tenantArgument{"TENANT", K::Text, false, BlankTenant};
const OptionDef codeArgument{"CODE", K::Text, false, "Bill ID can not be blank"};
const OptionDef billArgument{"BILL", K::Text, false, "Bill Name could not be empty"};
const OptionDef issuerArgument{"NAME", K::Text, false, "Company Name field can not be empty"};

const std::vector<OptionDef> tenantOptions = {
    {"first"}, {"last"}, {"email"}, {"notify-by"}, {"notify-before", K::IntegerOrEmpty}, {"html", K::YesNo}};
const std::vector<OptionDef> privateOptions = {
    {"amount", K::Money}, {"day", K::Integer}, {"latefee", K::Number}, {"pct", K::YesNo}, {"monthly", K::YesNo}};
const std::vector<OptionDef> billTypeOptions = {
    {"desc"}, {"latefee", K::Number}, {"pct", K::YesNo}, {"monthly", K::YesNo}};

std::vector<OptionDef> plus(std::vector<OptionDef> options, const OptionDef& more)
{
    options.push_back(more);
    return options;
}

Books::TenantChanges tenantChanges(const Args& a)
{
    Books::TenantChanges changes;
    changes.FirstName = a.optText("first");
    changes.LastName = a.optText("last");
    changes.Email = a.optText("email");
    changes.NotifyBy = a.optText("notify-by");
    if (a.has("notify-before"))
        changes.NotifyBefore = a.integerOrEmpty("notify-before");
    changes.SendHTML = a.optYesNo("html");
    return changes;
}

Books::PrivateBillChanges privateChanges(const Args& a)
{
    Books::PrivateBillChanges changes;
    changes.BillID = a.optText("name");
    changes.Amount = a.optMoney("amount", "Amount");
    changes.DateDue = a.optInteger("day");
    changes.Latefee = a.optNumber("latefee");
    changes.UsePct = a.optYesNo("pct");
    changes.OnceLF = a.optYesNo("monthly");
    return changes;
}

Books::BillTypeChanges billTypeChanges(const Args& a)
{
    Books::BillTypeChanges changes;
    changes.xDesc = a.optText("desc");
    if (const std::optional<double> rate = a.optNumber("latefee"))
        changes.LateFee = rate;
    changes.UsePct = a.optYesNo("pct");
    changes.OnceLF = a.optYesNo("monthly");
    changes.Shared = a.optYesNo("shared");
    return changes;
}

void tenantAdd(Context& c)
{
    TenantRow row;
    row.ID = c.arg(0);
    tenantChanges(c.args).applyTo(row);
    try {
        Books::AddTenant(c.store, row, {}, c.args.has("take-over"));
    } catch (const KeptHistoryRefusal& e) {
        throw Refusal(TenantText::keptHistory(e.id()) + " Give them to this new tenant with --take-over.");
    }
}

void privateAdd(Context& c)
{
    PrivateBillRow row;
    row.TenantID = c.arg(0);
    row.BillID = c.arg(1);
    row.DateDue = 0; // no day given: refused by the day check
    privateChanges(c.args).applyTo(row);
    Books::AddPrivateBill(c.store, row);
}

void privateEdit(Context& c)
{
    const QString message = Books::ChangePrivateBill(c.store, c.arg(0), c.arg(1), privateChanges(c.args));
    if (!message.isEmpty())
        c.out << message << '\n';
}

void billTypeAdd(Context& c)
{
    BillTypeRow row = BillTypeRow::wizardDefaults(c.arg(0));
    billTypeChanges(c.args).applyTo(row);
    Books::AddBillType(c.store, row);
}

void billTypeAssign(Context& c)
{
    const bool all = c.args.has("all");
    if (all == (c.args.positional().size() > 1))
        throw UsageError("billtype assign needs tenant IDs or --all");
    if (all)
        Books::AssignAllTenants(c.store, c.arg(0));
    else
        Books::AssignTenants(c.store, c.arg(0), c.args.positional().mid(1));
}

void billEnter(Context& c)
{
    BillEntryInput entry;
    entry.BillID = c.arg(0);
    entry.Amount = c.args.optMoney("amount", "Bill Amount").value_or(ZeroMoney);
    entry.xDueDate = c.args.optNearDate("due", "Due Date").value_or(Clock::today());
    entry.xStatus = c.args.text("status").trimmed().toUpper();
    entry.again = c.args.has("again");
    if (c.args.has("status")) // given, it must be one; left out, none is chosen
        CheckBillStatus(entry.xStatus);
    c.out << Books::EnterBill(c.store, entry) << '\n';
}

qint64 xNoArg(const Context& c)
{
    return Args::integer(c.arg(0), "XNO");
}

const std::vector<OptionDef> xNoArgument = {{"XNO", K::Integer}};

// "cash" and "check" in any letter case; anything else is left for the ledger to refuse.
std::optional<QString> methodOption(const Args& a)
{
    const std::optional<QString> method = a.optText("method");
    if (method)
        for (const char* known : {"Cash", "Check"})
            if (method->compare(known, Qt::CaseInsensitive) == 0)
                return QString(known);
    return method;
}

void billRevise(Context& c)
{
    const Books::BillEntryChanges changes{c.args.optMoney("amount", "Bill Amount"),
                                          c.args.optNearDate("due", "Due Date"), c.args.optNearDate("date", "Date")};
    c.out << Books::ReviseBill(c.store, xNoArg(c), changes) << '\n';
}

QJsonObject divisionRow(const PayDivisionRow& r)
{
    QJsonObject row;
    row["BillID"] = r.BillID;
    row["Amount"] = r.Amount.toDouble();
    row["LateFee"] = r.LateFee.toDouble();
    row["AmtPaid"] = r.AmtPaid.toDouble();
    row["LFPaid"] = r.LFPaid.toDouble();
    row["RMLateFee"] = r.RMLateFee;
    row["DateDue"] = r.DateDue.isValid() ? QJsonValue(r.DateDue.toString(Qt::ISODate)) : QJsonValue();
    return row;
}

// Divides, ticks "Remove Late Fee" on the rows named by --waive (1-based, in
// the order given) and posts, as one unit of work; --dry-run only divides.
void pay(Context& c)
{
    PayEntryRow payment;
    payment.TenantID = c.arg(0);
    payment.Amount = Args::money(c.arg(1), "AMOUNT", "Payment Amount");
    payment.xDate = c.args.optNearDate("date", "Payment Date").value_or(Clock::today());
    payment.Method = methodOption(c.args).value_or("Cash");
    payment.CheckNo = c.args.text("check-no");
    payment.xNote = c.args.text("note");
    std::vector<int> waive;
    for (const QString& n : c.args.all("waive"))
        waive.push_back(Args::integer(n, "--waive"));

    PaymentDivision division = Books::DividePayment(c.store, payment);
    for (int n : waive)
        RemoveLateFee(division, n - 1);
    QJsonValue xNo;
    if (!c.args.has("dry-run"))
        xNo = Books::PostPayment(c.store, payment, division);

    QJsonArray rows;
    for (const PayDivisionRow& r : division.rows)
        rows.append(divisionRow(r));
    QJsonObject result;
    result["xNo"] = xNo;
    result["division"] = rows;
    c.out << QJsonDocument(result).toJson(QJsonDocument::Indented);
}

Waived waivedOption(const Args& a)
{
    return a.has("undo-waivers") ? Waived::TakeBack : Waived::Keep;
}

void paymentEdit(Context& c)
{
    Books::PaymentChanges changes;
    changes.Amount = c.args.optMoney("amount", "Amount");
    changes.Discount = c.args.optMoney("discount", "Discount");
    changes.CheckNo = c.args.optText("check-no");
    changes.Method = methodOption(c.args);
    changes.xNote = c.args.optText("note");
    Books::ChangePayment(c.store, xNoArg(c), changes, waivedOption(c.args));
}

// The late fees waived with payments, as JSON.
void waiverList(Context& c)
{
    QJsonArray rows;
    for (const WaiverRow& w : Waivers(c.store, c.args.optText("tenant").value_or(QString())))
        rows.append(QJsonObject{{"xNo", w.xNo},
                                {"TenantID", w.TenantID},
                                {"xDate", w.xDate.toString(Qt::ISODate)},
                                {"Amount", w.Amount.toDouble()},
                                {"ItemNo", w.ItemNo},
                                {"BillID", w.BillID},
                                {"DateDue", w.DateDue.toString(Qt::ISODate)},
                                {"PayNo", w.PayNo}});
    c.out << QJsonDocument(rows).toJson(QJsonDocument::Indented);
}

// A tenant who owes or holds money is deleted only with --force: the
// windows ask first.
void tenantDelete(Context& c)
{
    try {
        Books::RemoveTenant(c.store, c.arg(0), c.args.has("force"));
    } catch (const Books::TenantPositionRefusal& e) {
        throw Refusal(TenantText::position(c.arg(0), e.position()) + ". Delete the tenant with --force.");
    }
}

void balances(Context& c)
{
    QJsonArray rows;
    for (const BalanceRow& b : StoredBalances(c.store)) {
        QJsonObject row;
        row["TenantID"] = b.TenantID;
        row["Balance"] = b.Balance.toDouble();
        row["LatestPayment"] = b.LatestPayment.isValid() ? QJsonValue(b.LatestPayment.toString(Qt::ISODate))
                                                         : QJsonValue();
        rows.append(row);
    }
    c.out << QJsonDocument(rows).toJson(QJsonDocument::Indented);
}

// The tenant look-up's search: tenants whose ID or name begins with TEXT.
void tenantSearch(Context& c)
{
    QJsonArray rows;
    for (const TenantListRow& t : SearchTenants(c.store, c.args.positional().value(0))) {
        QJsonObject row;
        row["ID"] = t.ID;
        row["FirstName"] = t.FirstName;
        row["LastName"] = t.LastName;
        rows.append(row);
    }
    c.out << QJsonDocument(rows).toJson(QJsonDocument::Indented);
}

// The full check, on the file as it is: it neither creates nor upgrades it,
// but takes from others what permissions it gives them, as opening it would.
void checkStore(const QString& home, QTextStream& out, const Args&, const SecretValues&)
{
    const QString file = Store::fileIn(home);
    if (QFileInfo(file).isFile())
        NarrowToOwner(file);
    const StoreCheckResult result = CheckStoreFile(file, CheckDepth::Full);
    if (result.newer)
        throw StoreError(QString("The data store %1 was made by a newer version of Haverlet.").arg(file));
    if (!result.sound)
        throw StoreError(DamageText(file, result.problems.join("; ")), true);
    out << QString("The data store %1 is sound.\n").arg(file);
}

void demo(Context& c)
{
    DemoOptions options;
    options.tenants = c.args.optInteger("tenants").value_or(options.tenants);
    options.months = c.args.optInteger("months").value_or(options.months);
    options.seed = c.args.optInteger("seed").value_or(options.seed);
    if (options.tenants < 1 || options.tenants > DemoOptions::MaxTenants)
        throw UsageError(QString("--tenants must be from 1 to %1").arg(DemoOptions::MaxTenants));
    if (options.months < 1 || options.months > DemoOptions::MaxMonths)
        throw UsageError(QString("--months must be from 1 to %1").arg(DemoOptions::MaxMonths));
    const DemoSummary s = BuildDemo(c.store, options);
    c.out << QString("%1 tenants, %2 items, %3 bill entries, %4 payments\n")
                 .arg(s.tenants)
                 .arg(s.items)
                 .arg(s.entries)
                 .arg(s.payments);
}

// "2024-03": the month and year of --from or --to.
std::pair<int, int> monthOption(const Args& a, const QString& name)
{
    const QString text = a.text(name);
    static const QRegularExpression form("^(\\d{4})-(\\d{1,2})$");
    const QRegularExpressionMatch m = form.match(text);
    const int year = m.captured(1).toInt();
    const int month = m.captured(2).toInt();
    if (!m.hasMatch() || year < 1 || month < 1 || month > 12)
        throw UsageError(QString("--%1: '%2' is not a month (YYYY-MM)").arg(name, text));
    return {month, year};
}

const TRptColection::Report& reportOf(const Args& a)
{
    const QString code = a.positional()[0].toUpper();
    const TRptColection::Report* report = TRptColection::find(code);
    if (!report) {
        QStringList codes;
        for (const TRptColection::Report& r : TRptColection::reports())
            codes << r.code;
        throw UsageError(QString("unknown report '%1' (one of %2)").arg(a.positional()[0], codes.join(' ')));
    }
    return *report;
}

// Each report takes exactly the options its selection page asks for.
void reportUsage(const Args& a)
{
    const TRptColection::Report& report = reportOf(a);
    QStringList needed;
    switch (report.asks) {
    case ReportAsks::Nothing: break;
    case ReportAsks::Period: needed = {"from", "to"}; break;
    case ReportAsks::Tenant: needed = {"tenant", "from", "to"}; break;
    case ReportAsks::BillChart: needed = {"bill", "year"}; break;
    }
    for (const char* option : {"from", "to", "tenant", "bill", "year"}) {
        if (needed.contains(option) && !a.has(option))
            throw UsageError(QString("%1 needs --%2").arg(report.code, option));
        if (!needed.contains(option) && a.has(option))
            throw UsageError(QString("%1 takes no --%2").arg(report.code, option));
    }
    if (int(a.has("pdf")) + int(a.has("csv")) + int(a.has("xlsx")) != 1)
        throw UsageError("report needs one of --pdf FILE, --csv FILE and --xlsx FILE");
    if (a.has("from")) {
        monthOption(a, "from");
        monthOption(a, "to");
    }
}

// The same report as the gallery previews, written to a PDF, CSV or .xlsx file.
void report(Context& c)
{
    const TRptColection::Report& report = reportOf(c.args);
    ReportParams params;
    if (c.args.has("from")) {
        const auto [fromMonth, fromYear] = monthOption(c.args, "from");
        const auto [toMonth, toYear] = monthOption(c.args, "to");
        params.period = {fromMonth, fromYear, toMonth, toYear};
    }
    params.tenantId = c.args.text("tenant");
    params.billId = c.args.text("bill");
    if (c.args.has("year"))
        params.year = ParseYear(c.args.text("year"));

    const TRptColection reports;
    if (c.args.has("csv") || c.args.has("xlsx")) {
        const CsvTable table = reports.Table(c.store, report.code, params);
        const QString file = c.args.text(c.args.has("csv") ? "csv" : "xlsx");
        if (c.args.has("csv"))
            WriteCsv(table, file);
        else
            WriteXlsx(table, report.title, file);
        c.out << file << ": " << table.rows.size() << " rows\n";
    } else {
        const ReportPages pages(reports.Document(c.store, report.code, params, Clock::now()));
        WritePdf(pages, c.args.text("pdf"));
        c.out << c.args.text("pdf") << ": " << pages.count() << (pages.count() == 1 ? " page\n" : " pages\n");
    }
}

// The backup's password, in any of its forms; asked at a terminal when left
// out (twice for a new backup).
const SecretDef backupPassword{"password", "Password of the backup: ", true};
const std::vector<SecretDef> newBackupPassword = {{"password", backupPassword.prompt, true, true}};

void backupCreate(Context& c)
{
    const BackupManifest made = CreateBackup(c.store, c.arg(0), c.secrets.value("password").value_or(QString()));
    c.out << QFileInfo(c.arg(0)).absoluteFilePath() << ": " << made.counts() << '\n';
}

// One password, tried once: a wrong one fails the restore. The restored books
// are brought up to date as at start-up.
void backupRestore(const QString& home, QTextStream& out, const Args& args, const SecretValues& secrets)
{
    const QString password = secrets.value("password").value_or(QString());
    const RestoreResult result = RestoreBackup(home, args.positional()[0], [&](int attempt) {
        return attempt == 0 ? std::optional<QString>(password) : std::nullopt;
    });
    if (!result.restored())
        throw Refusal(result.message);
    Store store(Store::fileIn(home));
    Books::RunStartup(store);
    out << "restored " << result.manifest.counts() << " of "
        << result.manifest.created.toLocalTime().toString("yyyy-MM-dd hh:mm") << '\n';
}

// The options of `settings set`: each sets one column of its row.
template <class Row> struct SettingOption
{
    OptionDef option;
    const char* column;
    QString Row::*field;
};
const std::vector<SettingOption<OptionalRow>> optionalOptions = {
    {{"first"}, "FirstName", &OptionalRow::FirstName},
    {{"last"}, "LastName", &OptionalRow::LastName},
    {{"name"}, "EmailName", &OptionalRow::EmailName},
    {{"address"}, "Address", &OptionalRow::Address},
    {{"city"}, "City", &OptionalRow::City},
    {{"state"}, "State", &OptionalRow::State},
    {{"zip"}, "Zip", &OptionalRow::Zip},
    {{"server"}, "MailServer", &OptionalRow::MailServer},
    {{"email"}, "EmailAddress", &OptionalRow::EmailAddress},
    {{"note"}, "NoteOnBill", &OptionalRow::NoteOnBill}};
const std::vector<SettingOption<UserRow>> userOptions = {{{"question"}, "passquestion", &UserRow::passquestion},
                                                         {{"protect", K::YesNo}, "enabled", &UserRow::enabled}};
// The secrets of the user row, stored as hashes.
const std::vector<SecretDef> userSecrets = {{"password", "Password: ", false, true},
                                            {"backup-password", "Backup Password: ", false, true},
                                            {"answer", "Your Answer: "}};
const std::vector<std::optional<QString> UserSecrets::*> userSecretFields = {
    &UserSecrets::firstpass, &UserSecrets::secondpass, &UserSecrets::passkey};

std::vector<OptionDef> settingsOptions()
{
    std::vector<OptionDef> options;
    for (const auto& o : optionalOptions)
        options.push_back(o.option);
    for (const auto& o : userOptions)
        options.push_back(o.option);
    options.push_back({"lock-minutes", K::IntegerOrEmpty});
    return options;
}

// Said on standard error, so the printed result stays as it is.
void noteSmtpPasswordInBooks(Context& c)
{
    if (SmtpPasswordInBooks(c.store))
        c.err << "Note: " << MailLoginText::KeptInBooks << " (no secret store answers)\n";
}

QJsonValue textOrNull(const QString& text, bool isNull)
{
    return isNull ? QJsonValue() : QJsonValue(text);
}

// The settings without the passwords and the reminder's answer.
void settingsShow(Context& c)
{
    QJsonObject result;
    if (const std::optional<OptionalRow> o = FindOptional(c.store)) {
        QJsonObject row;
        for (const auto& option : optionalOptions)
            row[option.column] = (*o).*option.field;
        row["internet"] = o->internet;
        result["optional"] = row;
    } else {
        result["optional"] = QJsonValue();
    }
    if (const std::optional<UserRow> u = FindUser(c.store)) {
        QJsonObject row;
        row["enabled"] = u->enabled;
        row["passquestion"] = u->passquestion;
        row["tgl"] = textOrNull(u->tgl.toString(Qt::ISODate), !u->tgl.isValid());
        row["LockTrayIcon"] = u->LockTrayIcon ? QJsonValue(*u->LockTrayIcon) : QJsonValue();
        result["user"] = row;
    } else {
        result["user"] = QJsonValue();
    }
    c.out << QJsonDocument(result).toJson(QJsonDocument::Indented);
    noteSmtpPasswordInBooks(c);
}

// Changes only the rows that options were given for; the window's checks.
void settingsSet(Context& c)
{
    bool optionalGiven = false;
    bool userGiven = c.args.has("lock-minutes");
    for (const auto& o : optionalOptions)
        optionalGiven = optionalGiven || c.args.has(o.option.name);
    for (const auto& o : userOptions)
        userGiven = userGiven || c.args.has(o.option.name);
    UserSecrets secrets;
    for (size_t i = 0; i < userSecrets.size(); ++i)
        secrets.*userSecretFields[i] = c.secrets.value(userSecrets[i].name);

    std::optional<OptionalRow> optional;
    if (optionalGiven) {
        optional = FindOptional(c.store).value_or(OptionalRow{});
        for (const auto& o : optionalOptions)
            (*optional).*o.field = c.args.text(o.option.name, (*optional).*o.field);
    }
    std::optional<UserRow> user;
    if (userGiven || secrets.any()) {
        user = FindUser(c.store).value_or(UserRow{});
        for (const auto& o : userOptions)
            if (c.args.has(o.option.name))
                (*user).*o.field = o.option.kind == K::YesNo ? *c.args.optYesNo(o.option.name)
                                                             : c.args.text(o.option.name);
        if (c.args.has("lock-minutes"))
            user->LockTrayIcon = c.args.integerOrEmpty("lock-minutes"); // empty: never
    }
    Books::SaveSettings(c.store, {optional, user, secrets}, {CurrentUserName(), ComputerName()});
}

// Whether any of `options` was given.
bool anyGiven(const Args& a, const std::vector<OptionDef>& options)
{
    return std::any_of(options.begin(), options.end(), [&](const OptionDef& o) { return a.has(o.name); });
}

void settingsSetUsage(const Args& a)
{
    if (!anyGiven(a, settingsOptions()) && !anyGiven(a, SecretOptions(userSecrets)))
        throw UsageError("settings set needs at least one option");
}

void logList(Context& c)
{
    QJsonArray rows;
    for (const LogRow& r : LogEntries(c.store)) {
        QJsonObject row;
        row["XNo"] = r.XNo;
        row["LogTime"] = textOrNull(r.LogTime.toString(Qt::ISODate), !r.LogTime.isValid());
        row["Status"] = r.Status;
        row["CompUser"] = r.CompUser;
        row["CompName"] = r.CompName;
        rows.append(row);
    }
    c.out << QJsonDocument(rows).toJson(QJsonDocument::Indented);
}

// The options of `settings mail`, each one field of the mail settings.
const std::vector<std::pair<OptionDef, QString MailSettings::*>> mailOptions = {
    {{"server"}, &MailSettings::MailServer},
    {{"email"}, &MailSettings::EmailAddress},
    {{"name"}, &MailSettings::EmailName},
    {{"smtp-user"}, &MailSettings::SmtpUser}};
const std::vector<SecretDef> smtpPassword = {{"smtp-password", "SMTP Password: ", false, true}};

std::vector<OptionDef> mailOptionDefs()
{
    std::vector<OptionDef> options;
    for (const auto& [option, field] : mailOptions)
        options.push_back(option);
    return options;
}

// Changes the fields given; the others stay as stored.
void settingsMail(Context& c)
{
    Books::SettingsToSave save;
    save.mail = LoadMailSettings(c.store);
    for (const auto& [option, field] : mailOptions)
        (*save.mail).*field = c.args.text(option.name, (*save.mail).*field);
    save.smtpPassword = c.secrets.value("smtp-password");
    Books::SaveSettings(c.store, save, {CurrentUserName(), ComputerName()});
    noteSmtpPasswordInBooks(c);
}

void settingsMailUsage(const Args& a)
{
    if (!anyGiven(a, mailOptionDefs()) && !anyGiven(a, SecretOptions(smtpPassword)))
        throw UsageError("settings mail needs at least one option");
}

DeliveryKind deliveryKind(const Args& a)
{
    const QString by = a.text("by").toLower();
    if (by != "email" && by != "print")
        throw UsageError(QString("--by: '%1' is not email or print").arg(a.text("by")));
    return by == "email" ? DeliveryKind::Email : DeliveryKind::Print;
}

void billsSendUsage(const Args& a)
{
    if (a.has("tenant") == a.has("all"))
        throw UsageError("bills send needs one of --tenant ID and --all");
    const DeliveryKind kind = deliveryKind(a);
    if (kind == DeliveryKind::Print && !a.has("pdf"))
        throw UsageError("bills send --by print needs --pdf FILE");
    if (kind == DeliveryKind::Email && a.has("pdf"))
        throw UsageError("--pdf goes with --by print");
}

// Each tenant with its name, and the reason or the bill's number.
QJsonArray notesJson(const std::vector<DeliveryNote>& notes)
{
    QJsonArray rows;
    for (const DeliveryNote& n : notes) {
        QJsonObject row{{"TenantID", n.TenantID}, {"name", n.name}};
        if (n.number > 0)
            row["number"] = n.number;
        else
            row["reason"] = n.reason;
        rows.append(row);
    }
    return rows;
}

// Delivers as the send-bills wizard does; exits 1 when a chosen bill did not go.
void billsSend(Context& c)
{
    const DeliveryKind kind = deliveryKind(c.args);
    const DeliveryPlan plan = PlanDelivery(c.store, kind, c.args.text("tenant"), Clock::today());
    DeliverySummary summary;
    if (kind == DeliveryKind::Email) {
        MailSender sender(LoadMailSettingsToSend(c.store));
        summary = DeliverByMail(c.store, plan, sender);
    } else {
        summary = DeliverToPdf(c.store, plan, c.args.text("pdf"));
    }
    QJsonObject result;
    result["delivered"] = QJsonArray::fromStringList(summary.deliveredIds());
    result["bills"] = notesJson(summary.delivered);
    result["failed"] = notesJson(summary.failed);
    result["skipped"] = notesJson(summary.skipped);
    c.out << QJsonDocument(result).toJson(QJsonDocument::Indented);
    c.exitCode = summary.allWent() ? 0 : 1;
}

ArchivePeriod archivePeriod(const Args& a)
{
    return {a.optDate("from").value_or(QDate()), a.optDate("to").value_or(QDate())};
}

// The entered bills of a period of entry dates, the current month unless given.
void billList(Context& c)
{
    const QDate today = Clock::today();
    const QDate from = c.args.optDate("from").value_or(FirstDayOfMonth(today));
    const QDate to = c.args.optDate("to").value_or(LastDayOfMonth(today));
    QJsonArray rows;
    for (const BillEntryRow& e : BillEntriesEnteredIn(c.store, from, to))
        rows.append(QJsonObject{{"xNo", e.xNo},
                                {"BillID", e.BillID},
                                {"Amount", e.Amount.toDouble()},
                                {"xDate", e.xDate.toString(Qt::ISODate)},
                                {"xDueDate", e.xDueDate.toString(Qt::ISODate)},
                                {"xStatus", e.xStatus}});
    c.out << QJsonDocument(rows).toJson(QJsonDocument::Indented);
}

// A bill type and the tenants assigned to it, as the general-bill windows show it.
void billTypeShow(Context& c)
{
    const std::optional<BillTypeRow> row = FindBillType(c.store, c.arg(0));
    if (!row)
        throw Refusal(RefusalText::unknownBillType(c.arg(0)));
    QJsonArray tenants;
    for (const QString& id : AssignedTenants(c.store, row->xCode))
        tenants.append(id);
    const auto number = [](const auto& v) { return v ? QJsonValue(double(*v)) : QJsonValue(); };
    c.out << QJsonDocument(QJsonObject{{"xCode", row->xCode},
                                       {"xDesc", row->xDesc},
                                       {"Shared", row->Shared},
                                       {"DivBy", number(row->DivBy)},
                                       {"LateFee", number(row->LateFee)},
                                       {"UsePct", row->UsePct},
                                       {"OnceLF", row->OnceLF},
                                       {"tenants", tenants}})
                 .toJson(QJsonDocument::Indented);
}

void archiveList(Context& c)
{
    QJsonArray rows;
    for (const ArchivedBill& b : ReadBillArchive(c.store, archivePeriod(c.args)))
        rows.append(QJsonObject{
            {"xNo", b.xNo}, {"xDate", b.xDate.toString(Qt::ISODate)}, {"Checked", b.Checked}, {"Content", b.Content}});
    c.out << QJsonDocument(rows).toJson(QJsonDocument::Indented);
}

void archiveCheck(Context& c)
{
    const QString yesNo = c.arg(1).toLower();
    if (yesNo != "yes" && yesNo != "no")
        throw UsageError(QString("archive check: '%1' is not yes or no").arg(c.arg(1)));
    Books::TickArchivedBill(c.store, xNoArg(c), yesNo == "yes");
}

// One row by number, or the rows of a period (only the ticked ones with --checked).
void archiveDelete(Context& c)
{
    const bool byPeriod = c.args.has("from") || c.args.has("to") || c.args.has("checked");
    if (byPeriod == !c.args.positional().isEmpty())
        throw UsageError("archive delete needs XNO, or a period (--from, --to, --checked)");
    const int deleted = byPeriod ? Books::RemoveArchivedBills(c.store, archivePeriod(c.args), c.args.has("checked"))
                                 : Books::RemoveArchivedBill(c.store, xNoArg(c));
    c.out << deleted << (deleted == 1 ? " archived bill deleted\n" : " archived bills deleted\n");
}

// Sends one message to the referral service as the contact window does; a
// failure is refused with the window's words and the server's reason.
void sendToReferralService(Context& c, const MailMessage& message, const QString& connectFailed, const QString& sent)
{
    const MailSettings settings = LoadMailSettingsToSend(c.store);
    RequireMailSettings(settings);
    MailSender sender(settings);
    const MailResult result = sender.send(message);
    if (!result.sent())
        throw Refusal(result.failureText(connectFailed));
    c.out << sent << '\n';
}

void referralRequest(Context& c)
{
    CheckReferralRequest(c.args.text("phone"), c.args.has("time-from"));
    const ReferralOwner owner = ReadReferralOwner(c.store);
    QStringList note;
    if (c.args.has("note"))
        note << c.args.text("note");
    note << ReferralNoteLines(owner);
    const QString time = ReferralTimeLine(c.args.has("anytime"), c.args.text("time-from"), c.args.text("time-to"));
    sendToReferralService(c,
                          ReferralRequest(owner, c.args.text("to", ReferralServiceMailbox()),
                                          c.args.text("member", ReferralMemberNumber()), c.args.text("phone"), time,
                                          note.join('\n')),
                          ReferralText::RequestConnectFailed, ReferralText::RequestSent);
}

void referralMessage(Context& c)
{
    CheckReferralMessage(c.args.text("subject"), c.args.text("message"));
    sendToReferralService(c,
                          ReferralMessage(ReadReferralOwner(c.store), c.args.text("to", ReferralServiceMailbox()),
                                          c.args.text("subject"), c.args.text("message")),
                          ReferralText::MessageConnectFailed, ReferralText::MessageSent);
}

// A command of the landlord's book (BookKeeping.h).
std::function<void(Context&)> book(void (*run)(Store&, QTextStream&, const Args&))
{
    return [run](Context& c) { run(c.store, c.out, c.args); };
}

const std::vector<Command>& commands()
{
    static const std::vector<Command> table = {
        {"init", {}, 0, 0, [](Context& c) { c.out << c.store.filePath() << '\n'; }},
        {"startup", {}, 0, 0, [](Context& c) { Books::RunStartup(c.store); }},
        {"recalc", {}, 0, 0, [](Context& c) { Books::Recalculate(c.store); }},
        {"balances", {}, 0, 0, balances, {}, {}, {}, {}, false},
        {"check", {}, 0, 0, {}, {}, checkStore},
        {"tenant add", plus(tenantOptions, {"take-over", K::Flag}), 1, 1, tenantAdd},
        {"tenant edit",
         tenantOptions,
         1,
         1,
         [](Context& c) { Books::ChangeTenant(c.store, c.arg(0), tenantChanges(c.args)); },
         {tenantArgument}},
        {"tenant delete", {{"force", K::Flag}}, 1, 1, tenantDelete, {tenantArgument}},
        {"tenant search", {}, 0, 1, tenantSearch},
        {"private add", privateOptions, 2, 2, privateAdd},
        {"private edit", plus(privateOptions, {"name"}), 2, 2, privateEdit, {tenantArgument, billArgument}},
        {"private delete",
         {},
         2,
         2,
         [](Context& c) { Books::RemovePrivateBill(c.store, c.arg(0), c.arg(1)); },
         {tenantArgument, billArgument}},
        {"billtype add", billTypeOptions, 1, 1, billTypeAdd},
        {"billtype edit",
         plus(billTypeOptions, {"shared", K::YesNo}),
         1,
         1,
         [](Context& c) { Books::ChangeBillType(c.store, c.arg(0), billTypeChanges(c.args)); },
         {codeArgument}},
        {"billtype assign", {{"all", K::Flag}}, 1, -1, billTypeAssign, {codeArgument, tenantArgument}},
        {"billtype unassign",
         {},
         2,
         2,
         [](Context& c) { Books::UnassignTenant(c.store, c.arg(0), c.arg(1)); },
         {codeArgument, tenantArgument}},
        {"billtype delete", {}, 1, 1, [](Context& c) { Books::RemoveBillType(c.store, c.arg(0)); }, {codeArgument}},
        {"bill enter",
         {{"amount", K::Money}, {"due", K::Date}, {"status"}, {"any-date", K::Flag}, {"again", K::Flag}},
         1,
         1,
         billEnter},
        {"bill revise",
         {{"amount", K::Money}, {"due", K::Date}, {"date", K::Date}, {"any-date", K::Flag}},
         1,
         1,
         billRevise,
         xNoArgument},
        {"bill remove", {}, 1, 1, [](Context& c) { Books::RemoveBill(c.store, xNoArg(c)); }, xNoArgument},
        {"bill list", {{"from", K::Date}, {"to", K::Date}}, 0, 0, billList, {}, {}, {}, {}, false},
        {"billtype show", {}, 1, 1, billTypeShow, {codeArgument}, {}, {}, {}, false},
        {"pay",
         {{"date", K::Date},
          {"method"},
          {"check-no"},
          {"note"},
          {"waive", K::Integer, true},
          {"dry-run", K::Flag},
          {"any-date", K::Flag}},
         2,
         2,
         pay,
         {{"TENANT"}, {"AMOUNT", K::Money}}},
        {"payment edit",
         {{"amount", K::Money}, {"discount", K::Money}, {"check-no"}, {"method"}, {"note"}, {"undo-waivers", K::Flag}},
         1,
         1,
         paymentEdit,
         xNoArgument},
        {"payment remove",
         {{"undo-waivers", K::Flag}},
         1,
         1,
         [](Context& c) { Books::RemovePayment(c.store, xNoArg(c), waivedOption(c.args)); },
         xNoArgument},
        {"waiver list", {{"tenant", K::Text, false, BlankTenant}}, 0, 0, waiverList, {}, {}, {}, {}, false},
        {"demo", {{"tenants", K::Integer}, {"months", K::Integer}, {"seed", K::Integer}}, 0, 0, demo},
        // A backup reads the books only; saving what it can of damaged books is the user's call.
        {"backup create", {}, 1, 1, backupCreate, {}, {}, {}, {}, false, newBackupPassword},
        {"backup restore", {}, 1, 1, {}, {}, backupRestore, {}, {}, true, {backupPassword}},
        {"report",
         {{"from"},
          {"to"},
          {"tenant"},
          {"bill"},
          {"year", K::Integer},
          {"pdf", K::File},
          {"csv", K::File},
          {"xlsx", K::File}},
         1,
         1,
         report,
         {},
         {},
         {},
         reportUsage,
         false},
        {"settings show", {}, 0, 0, settingsShow, {}, {}, {}, {}, false},
        {"settings set", settingsOptions(), 0, 0, settingsSet, {}, {}, {}, settingsSetUsage, true, userSecrets},
        {"log list", {}, 0, 0, logList, {}, {}, {}, {}, false},
        {"log clear", {}, 0, 0, [](Context& c) { c.out << Books::ClearLog(c.store) << " log entries deleted\n"; }},
        {"log delete", {}, 1, 1, [](Context& c) { Books::RemoveLogEntry(c.store, xNoArg(c)); }, xNoArgument},
        {"settings mail", mailOptionDefs(), 0, 0, settingsMail, {}, {}, {}, settingsMailUsage, true, smtpPassword},
        {"bills send",
         {{"tenant", K::Text, false, BlankTenant}, {"all", K::Flag}, {"by"}, {"pdf", K::File}},
         0,
         0,
         billsSend,
         {},
         {},
         {"by"},
         billsSendUsage},
        {"archive list", {{"from", K::Date}, {"to", K::Date}}, 0, 0, archiveList, {}, {}, {}, {}, false},
        {"archive check", {}, 2, 2, archiveCheck, xNoArgument},
        {"referral request",
         {{"phone"}, {"time-from"}, {"time-to"}, {"anytime", K::Flag}, {"note"}, {"member"}, {"to"}},
         0,
         0,
         referralRequest,
         {},
         {},
         {},
         {},
         false},
        {"referral message", {{"subject"}, {"message"}, {"to"}}, 0, 0, referralMessage, {}, {}, {}, {}, false},
        {"archive delete",
         {{"from", K::Date}, {"to", K::Date}, {"checked", K::Flag}},
         0,
         1,
         archiveDelete,
         xNoArgument},
        {"issuer add", BookKeepingCli::issuerOptions, 1, 1, book(BookKeepingCli::issuerAdd)},
        {"issuer edit",
         plus(BookKeepingCli::issuerOptions, {"name"}),
         1,
         1,
         book(BookKeepingCli::issuerEdit),
         {issuerArgument}},
        {"issuer delete", {}, 1, 1, book(BookKeepingCli::issuerDelete), {issuerArgument}},
        {"issuer list", {}, 0, 0, book(BookKeepingCli::issuerList), {}, {}, {}, {}, false},
        {"paybill add",
         BookKeepingCli::payBillOptions,
         0,
         0,
         book(BookKeepingCli::payBillAdd),
         {},
         {},
         {"entry", "amount", "status", "type"}},
        {"paybill edit", BookKeepingCli::payBillOptions, 1, 1, book(BookKeepingCli::payBillEdit), xNoArgument},
        {"paybill remove", {}, 1, 1, book(BookKeepingCli::payBillRemove), xNoArgument},
        {"paybill list", {}, 0, 0, book(BookKeepingCli::payBillList), {}, {}, {}, {}, false},
    };
    return table;
}

// The command named by the first one or two words; `used` tells how many.
const Command& findCommand(const QStringList& words, int& used)
{
    for (const Command& c : commands()) {
        const QStringList name = c.name.split(' ');
        if (words.mid(0, name.size()) == name) {
            used = name.size();
            return c;
        }
    }
    throw UsageError(QString("unknown command '%1'").arg(words.mid(0, 2).join(' ')));
}

} // namespace

bool CommandDraws(const QStringList& arguments)
{
    int i = 0;
    while (i < arguments.size() && arguments[i].startsWith("--"))
        i += arguments[i] == "--help" ? 1 : 2;
    return i < arguments.size() && (arguments[i] == "report" || arguments[i] == "bills");
}

int RunCli(const QStringList& arguments, QTextStream& out, QTextStream& err, SecretInput* input)
{
    try {
        std::optional<QString> home;
        bool todayGiven = false;
        int i = 0;
        for (; i < arguments.size() && arguments[i].startsWith("--"); ++i) {
            const QString& option = arguments[i];
            if (option == "--help") {
                out << usageText;
                return 0;
            }
            if (option == "--version") {
                out << "haverlet-cli " << GetFileVersion().text << '\n';
                return 0;
            }
            if (option != "--home" && option != "--today")
                throw UsageError(QString("unknown option %1").arg(option));
            if (i + 1 >= arguments.size())
                throw UsageError(QString("option %1 needs a value").arg(option));
            const QString& value = arguments[++i];
            if (option == "--home") {
                if (home)
                    throw UsageError("option --home given twice");
                // An empty folder would silently mean the default one.
                if (value.trimmed().isEmpty())
                    throw UsageError("--home needs a folder");
                home = value;
            } else {
                if (todayGiven)
                    throw UsageError("option --today given twice");
                Clock::setToday(Args::date(value, "--today"));
                todayGiven = true;
            }
        }
        if (!todayGiven && !Clock::setFromEnvironment())
            throw UsageError("HAVERLET_TODAY is not a date (YYYY-MM-DD)");
        if (i >= arguments.size())
            throw UsageError("no command given");

        int used = 0;
        const QStringList words = arguments.mid(i);
        const Command& command = findCommand(words, used);
        // Parse everything before the store is touched: a usage error writes nothing.
        std::vector<OptionDef> options = command.options;
        for (const OptionDef& option : SecretOptions(command.secrets))
            options.push_back(option);
        const Args args(words.mid(used), options, command.minPositional, command.maxPositional);
        // For a list of arguments, the last kind stands for every further one.
        const int kinds = int(command.positionalKinds.size());
        const int kinded = command.maxPositional < 0 && kinds > 0 ? int(args.positional().size()) : kinds;
        for (int p = 0; p < kinded && p < args.positional().size(); ++p) {
            const OptionDef& expected = command.positionalKinds[std::min(p, kinds - 1)];
            RefuseBlank(expected, args.positional()[p]);
            if (expected.kind == K::Number || expected.kind == K::Money)
                Args::number(args.positional()[p], expected.name);
            else if (expected.kind == K::Integer)
                Args::integer(args.positional()[p], expected.name);
        }
        for (const QString& option : command.requiredOptions)
            if (!args.has(option))
                throw UsageError(QString("%1 needs --%2").arg(command.name, option));
        if (command.usage)
            command.usage(args);
        const SecretValues secrets = ReadSecrets(args, command.secrets, command.name,
                                                 input ? *input : ProcessSecretInput());
        const QString homeFolder = ResolveHomeFolder(home.value_or(QString()));
        const QString file = Store::fileIn(homeFolder);
        // A backup or a restore cut short is tidied up before anything reads the books.
        RecoverUnfinishedWork(file);
        if (command.runOnHome) {
            command.runOnHome(homeFolder, out, args, secrets);
            return 0;
        }
        // Opening may already write (an upgrade, the journal mode), so a damaged
        // file is refused before it is opened.
        if (command.writes)
            RefuseDamagedStore(file);
        Store store(file);
        Context context{store, out, err, args, secrets};
        command.run(context);
        return context.exitCode;
    } catch (const UsageError& e) {
        err << "haverlet-cli: " << e.what() << " (haverlet-cli --help lists the commands)\n";
        return 2;
    } catch (const Refusal& e) {
        err << e.message() << '\n';
        return 1;
    } catch (const StoreError& e) {
        err << e.message() << '\n';
        return 1;
    } catch (const BackupError& e) {
        err << e.message() << '\n';
        return 1;
    }
}

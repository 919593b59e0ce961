#include "Schema.h"

#include "BankLineKeys.h"
#include "MoneyUpgrade.h"
#include "SecretHash.h"
#include "ServerRoles.h"
#include "Statement.h"
#include "TaxForms.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <stdexcept>

namespace {

using T = ColumnType;

ColumnDef text(const char* n, int w, bool required = false)
{
    return {n, T::Text, w, required, {}};
}
ColumnDef integer(const char* n)
{
    return {n, T::Integer, 0, false, {}};
}
ColumnDef flt(const char* n)
{
    return {n, T::Float, 0, false, {}};
}
ColumnDef money(const char* n)
{
    return {n, T::Money, 0, false, {}};
}
ColumnDef date(const char* n)
{
    return {n, T::Date, 0, false, {}};
}
ColumnDef dateTime(const char* n)
{
    return {n, T::DateTime, 0, false, {}};
}
ColumnDef memo(const char* n)
{
    return {n, T::Memo, 0, false, {}};
}
ColumnDef boolean(const char* n)
{
    return {n, T::Boolean, 0, false, {}};
}
ColumnDef autoNumber(const char* n)
{
    return {n, T::AutoNumber, 0, false, {}};
}

// A bill's late-fee limits: days of grace after the due day (0, none, by
// default, so that stored bills keep their fees) and a cap on the fee, an
// amount or (CapPct "Yes") a percentage of the item's amount; an empty cap is none.
ColumnDef graceDays()
{
    return {"GraceDays", T::Integer, 0, false, "0"};
}
// A late fee or its cap: an amount, or (UsePct, CapPct "Yes") a percentage
// that may carry more than two decimals ("3.3333 %"), so not money on a server.
ColumnDef lateFeeRate(const char* n)
{
    return {n, T::Float, 0, false, {}};
}
ColumnDef capPct()
{
    return {"CapPct", T::Text, 3, false, "'No'"};
}

// A shared type's bills divided by the days each sharer lived there in the
// bill's period ("Yes") or equally ("No", as before).
ColumnDef byDays()
{
    return {"ByDays", T::Text, 3, false, "'No'"};
}

// Who last changed a row that two people may edit at once, when, and how
// often: a save made from a row read before another's change is refused
// rather than overwriting it. Rows stored before versions were kept hold 0.
std::vector<ColumnDef> rowVersion()
{
    return {{"RowVersion", T::Integer, 0, false, "0"}, text("ChangedBy", 63), dateTime("ChangedAt")};
}

// `columns` with the row-version columns after them.
std::vector<ColumnDef> versioned(std::vector<ColumnDef> columns)
{
    for (ColumnDef& c : rowVersion())
        columns.push_back(std::move(c));
    return columns;
}

std::vector<TableDef> build()
{
    std::vector<TableDef> t;
    t.push_back(
        {"tenant",
         versioned({text("ID", 20, true),   text("FirstName", 25),  text("LastName", 25),   text("SSN", 30),
                    text("Occupation", 30), text("Gender", 10),     text("Email", 50),      text("CPerson", 30),
                    text("CPhone", 20),     text("CFax", 20),       text("CAddress", 40),   text("CCity", 25),
                    text("CState", 30),     text("CCountry", 15),   flt("RentAmount"),      text("NotifyBy", 10),
                    text("evict", 3),       integer("RentDueDate"), integer("RentDueDays"), integer("NotifyBefore"),
                    text("SendHTML", 3),    date("MoveIn"),         date("MoveOut"),        integer("PropertyNo"),
                    integer("UnitNo"),      text("PayRef", 20)}),
         "ID",
         {{"tenant_FirstName", {"FirstName"}},
          {"tenant_LastName", {"LastName"}},
          {"tenant_PropertyNo", {"PropertyNo"}},
          {"tenant_PayRef", {"PayRef"}},
          // A payment reference is compared with the other tenants' IDs in any letter case.
          {"tenant_upper_ID", {"upper(\"ID\")"}}}});
    // The pair (TenantID, BillID) is unique; the index also serves lookups by tenant.
    t.push_back({"privatebill",
                 {text("BillID", 20), text("xDesc", 50), money("Amount"), lateFeeRate("Latefee"), text("UsePct", 3),
                  flt("IRT"), text("TenantID", 20), integer("DateDue"), text("OnceLF", 3), graceDays(),
                  lateFeeRate("LateFeeCap"), capPct()},
                 {},
                 {{"privatebill_TenantID", {"TenantID", "BillID"}, true}}});
    t.push_back({"billtype",
                 versioned({text("xCode", 20, true), text("xDesc", 40, true), text("Shared", 3), flt("LateFee"),
                            text("UsePct", 3), integer("DivBy"), flt("IRT"), text("OnceLF", 3), graceDays(),
                            lateFeeRate("LateFeeCap"), capPct(), byDays(), integer("PropertyNo")}),
                 "xCode",
                 {}});
    // By tenant too: storing a tenant asks whether its ID has kept assignments.
    t.push_back({"tenantbill",
                 {text("BillID", 20), text("TenantID", 20)},
                 {},
                 {{"tenantbill_BillID", {"BillID", "TenantID"}, true}, {"tenantbill_TenantID", {"TenantID"}}}});
    t.push_back({"billentry",
                 {autoNumber("xNo"), text("BillID", 20), money("Amount"), date("xDueDate"), date("xDate"),
                  integer("XMonth"), integer("XYear"), text("xStatus", 10), date("xFrom"), date("xTo")},
                 "xNo",
                 {{"billentry_BillID_xDate", {"BillID", "xDate"}},
                  {"billentry_BillID_xDueDate", {"BillID", "xDueDate"}},
                  {"billentry_xDate", {"xDate"}}}});
    // GraceFrom: for a bill's first month posted after its due day before
    // FeeFrom existed, the day it was posted; its grace days count from then.
    // Empty otherwise.
    // EntryNo: the billentry an item was divided from, so that two entries of
    // one type and due date are told apart; empty for private bills and for
    // items stored before it existed.
    // FeeFrom: for an item posted after its due day, the day it was posted:
    // its late fee and grace count from then, not from a day before the bill
    // existed. Empty for items posted by their due day and for items stored
    // before it existed, whose fees count from the due day as they always did.
    t.push_back({"baldetail",
                 {autoNumber("xNo"), text("BillID", 20), money("Amount"), text("Shared", 3), date("DateDue"),
                  money("LateFee"), text("Paid", 3), text("TenantID", 20), money("AmtPaid"), money("LFPaid"),
                  integer("EntryNo"), date("GraceFrom"), date("FeeFrom")},
                 "xNo",
                 // By tenant with the posting's columns and whether the item is
                 // paid, so that the posting check reads this index alone and a
                 // tenant's open items are found without reading the others (one
                 // index by tenant: a new month's items touch every tenant's pages);
                 // no money column, so that a late-fee pass rewrites no index. A
                 // closed item is paid in full and adds nothing to a balance: the few
                 // that are not (kept from books before whole cents) are indexed with
                 // their money, for the balances. Open items by due date (late-fee
                 // passes); by bill and due date (an entered bill's items).
                 {{"baldetail_TenantID", {"TenantID", "BillID", "DateDue", "EntryNo", "Paid"}},
                  {"baldetail_ClosedUneven",
                   {"TenantID", "Amount", "AmtPaid", "LateFee", "LFPaid"},
                   false,
                   Schema::ClosedUnevenItems},
                  {"baldetail_Paid", {"Paid", "DateDue"}},
                  {"baldetail_BillID", {"BillID", "DateDue"}}}});
    t.push_back({"balance", {text("TenantID", 20), money("Balance"), date("LatestPayment")}, "TenantID", {}});
    t.push_back({"deposit",
                 {autoNumber("xNo"), text("TenantID", 20), text("xDesc", 50), money("Credit"), money("Debit"),
                  money("Balance"), date("xDate")},
                 "xNo",
                 {{"deposit_TenantID", {"TenantID", "xNo"}}}});
    // PostedOn: the day a payment was entered, which a tenant's latest
    // payment (balance.LatestPayment) shows; its own date may be earlier.
    std::vector<ColumnDef> payments = versioned({autoNumber("xNo"), date("xDueDate"), money("Amount"),
                                                 text("xNote", 50), text("TenantID", 20), text("Method", 10),
                                                 money("Discount"), date("xDate"), text("CheckNo", 30)});
    payments.push_back(date("PostedOn"));
    t.push_back({"payentry", payments, "xNo", {{"payentry_TenantID", {"TenantID"}}, {"payentry_xDate", {"xDate"}}}});
    t.push_back({"paytemp",
                 {text("BillID", 20), flt("Amount"), flt("LateFee"), flt("AmtPaid"), flt("LFPaid"),
                  text("RMLateFee", 3), date("DateDue")},
                 {},
                 {}});
    t.push_back({"BillIssuer",
                 {text("CompanyName", 40, true), text("Address1", 50), text("Address2", 50), text("City", 30),
                  text("Zip", 10), text("State", 20), text("Phone", 20), text("Fax", 20), text("Email", 50),
                  text("ContactPerson", 35), text("URL", 50)},
                 "CompanyName",
                 {}});
    // The company that sends each general bill type, where the landlord named one.
    t.push_back({"BillTypeIssuer",
                 {text("xCode", 20, true), text("CompanyName", 40, true)},
                 "xCode",
                 {{"BillTypeIssuer_CompanyName", {"CompanyName"}}}});
    // EntryNo: the billentry a payment settles, so that the bill's status
    // follows its payments; empty for payments stored before it existed.
    t.push_back({"PayBill",
                 {autoNumber("xNo"), dateTime("xDate"), dateTime("DateBill"), money("Amount"), text("xStatus", 10),
                  dateTime("SettledDate"), text("PayType", 15), text("BillID", 20), integer("EntryNo"),
                  integer("CategoryNo"), integer("PropertyNo")},
                 "xNo",
                 {{"PayBill_EntryNo", {"EntryNo"}}}});
    t.push_back({"BillArchive",
                 {autoNumber("xNo"), dateTime("xDate"), memo("Content"), boolean("Checked")},
                 "xNo",
                 {{"BillArchive_xDate", {"xDate"}}}});
    t.push_back({"optional",
                 {memo("NoteOnBill"), text("MailServer", 50), text("EmailAddress", 50), text("EmailName", 25),
                  text("Address", 50), text("City", 30), text("Zip", 10), text("State", 20), money("avgcost"),
                  text("newversion", 3), text("internet", 3), text("Phone", 20), memo("RSMessage"),
                  text("FirstName", 20), text("LastName", 20), text("Currency", 3), text("IBAN", 34), text("BIC", 11)},
                 {},
                 {}});
    ColumnDef enabled = text("enabled", 3);
    enabled.defaultValue = "'No'"; // a new password row never starts locked
    // The two passwords and the answer are kept as hashes (SecretHash); the
    // widths are those of what is typed.
    t.push_back({"user",
                 {text("firstpass", 50), text("secondpass", 50), enabled, text("passquestion", 80), text("passkey", 50),
                  date("tgl"), integer("LockTrayIcon")},
                 {},
                 {}});
    t.push_back(
        {"log",
         {autoNumber("XNo"), dateTime("LogTime"), text("CompUser", 30), text("Status", 10), text("CompName", 30)},
         "XNo",
         {}});
    // The login at the landlord's mail server (one row): a table of its own,
    // beside `optional`, so the password is never part of the owner's details.
    // The password is kept in the desktop's secret store where one answers
    // (PasswordInKeychain "Yes", SmtpPassword empty), else here.
    t.push_back(
        {"smtpauth", {text("SmtpUser", 100), text("SmtpPassword", 100), text("PasswordInKeychain", 3)}, {}, {}});
    // A late fee waived with a payment: whose, when, how much, on which item
    // (with its bill and due date, kept should the item go) and with which
    // payment. By item for the late-fee passes, by payment for taking back.
    t.push_back({"waiver",
                 {autoNumber("xNo"), text("TenantID", 20), date("xDate"), money("Amount"), integer("ItemNo"),
                  text("BillID", 20), date("DateDue"), integer("PayNo")},
                 "xNo",
                 {{"waiver_ItemNo", {"ItemNo"}}, {"waiver_PayNo", {"PayNo"}}, {"waiver_TenantID", {"TenantID"}}}});
    // A private bill's amounts from a month on (xFrom; empty for the amount
    // before every change), kept so that each month is posted at its own.
    t.push_back(
        {"rentchange",
         {autoNumber("xNo"), text("TenantID", 20), text("BillID", 20), date("xFrom"), money("Amount"), date("xDate")},
         "xNo",
         {{"rentchange_TenantID", {"TenantID", "BillID", "xFrom"}}}});
    // The houses the landlord lets and their rooms or flats. A tenant lives in
    // a property (PropertyNo), in one of its units when UnitNo is set; a bill
    // type belongs to one property, or to all when its PropertyNo is empty.
    t.push_back({"property", {autoNumber("xNo"), text("Name", 40, true), text("Address", 100)}, "xNo", {}});
    t.push_back({"unit",
                 {autoNumber("xNo"), integer("PropertyNo"), text("Name", 20, true)},
                 "xNo",
                 {{"unit_PropertyNo", {"PropertyNo"}}}});
    // The landlord's expenses by the tax form's lines: the categories, and
    // the payments that were not of an entered bill, each with the name of
    // its receipt's copy in Data/receipts/. A payment of an entered bill
    // (PayBill) carries its category and property too, empty until chosen.
    // AnlageVLine: the line of the German form the category's expenses go on
    // (store/TaxForms.h), beside TaxLine, the line of the US form.
    t.push_back({"category",
                 {autoNumber("xNo"), text("Name", 50, true), integer("TaxLine"), integer("AnlageVLine")},
                 "xNo",
                 {}});
    t.push_back({"expense",
                 {autoNumber("xNo"), date("xDate"), text("Payee", 40), money("Amount"), integer("PropertyNo"),
                  integer("CategoryNo"), text("xNote", 50), text("Receipt", 40)},
                 "xNo",
                 {{"expense_xDate", {"xDate"}}}});
    // Security deposits: money held for a tenant apart from the deposit
    // (credit) ledger, which pays no bill while held. Kind "Received" is money
    // taken in; a return writes each "Deduction" (with the item it charged,
    // ItemNo) and one "Refund" of what was left, which ends the holding.
    t.push_back({"secdeposit",
                 {autoNumber("xNo"), text("TenantID", 20), date("xDate"), text("Kind", 10), text("xDesc", 50),
                  money("Amount"), integer("ItemNo")},
                 "xNo",
                 {{"secdeposit_TenantID", {"TenantID", "xNo"}}}});
    // The terms of the leases (one row; none: the defaults): the days within
    // which a deposit must be returned after the tenant moved out.
    t.push_back({"leaseterms", {{"DepositReturnDays", T::Integer, 0, false, "30"}}, {}, {}});
    // Bank statements read in: the named column layouts of the banks' CSV
    // files (the amount in one signed column or in a credit and a debit
    // column, the file's encoding); every statement line posted as a payment,
    // found by its key (BankLineKeys.h: its account and FITID, both kept
    // whole, or its text in a CSV file; FileHash tells the file it came
    // from), so that a line is never posted twice; the payer names the
    // landlord tied to a tenant, upper case.
    t.push_back({"bankmapping",
                 {text("Name", 30, true),
                  text("Delimiter", 1),
                  text("DecimalComma", 3),
                  text("DateFormat", 20),
                  integer("SkipLines"),
                  integer("DateColumn"),
                  integer("AmountColumn"),
                  integer("PayerColumn"),
                  integer("DescColumn"),
                  integer("RefColumn"),
                  integer("CreditColumn"),
                  integer("DebitColumn"),
                  {"Encoding", T::Text, 20, false, "'UTF-8'"}},
                 "Name",
                 {}});
    t.push_back({"bankline",
                 {autoNumber("xNo"), memo("TransactionID"), date("xDate"), money("Amount"), text("Payer", 100),
                  text("TenantID", 20), integer("PayNo"), dateTime("Imported"), memo("Account"), text("LineKey", 90),
                  text("FileHash", 64)},
                 "xNo",
                 {{"bankline_LineKey", {"LineKey"}}}});
    t.push_back({"bankpayer", {text("Payer", 100, true), text("TenantID", 20)}, "Payer", {}});
    t.push_back({"report", {text("ReportCode", 20), text("ReportName", 30), text("Description", 250)}, {}, {}});
    t.push_back({"incometemp", {integer("xmonth"), flt("value")}, {}, {}});
    return t;
}

QString sqlType(ColumnType type)
{
    switch (type) {
    case T::Integer:
    case T::Boolean:
    case T::Money: return "INTEGER";
    case T::Float: return "REAL";
    case T::AutoNumber: return "INTEGER PRIMARY KEY AUTOINCREMENT";
    case T::Text:
    case T::Date:
    case T::DateTime:
    case T::Memo: break;
    }
    return "TEXT";
}

// The server's types: money in cents as wide as a file's, keys from identity columns
// (BY DEFAULT, so that a copy keeps the keys it brings).
QString serverType(ColumnType type)
{
    switch (type) {
    case T::Integer:
    case T::Boolean: return "INTEGER";
    case T::Float: return "DOUBLE PRECISION";
    case T::Money: return "BIGINT";
    case T::AutoNumber: return "BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY";
    case T::Text:
    case T::Date:
    case T::DateTime:
    case T::Memo: break;
    }
    return "TEXT";
}

QString quoted(const QString& name)
{
    return '"' + name + '"';
}

// Older books kept the lock's passwords and the reminder's answer in clear:
// each becomes its hash. The store overwrites what is replaced
// (secure_delete), so the clear texts do not linger in the file's free space.
void hashStoredSecrets(Store& store)
{
    Statement read(store, "SELECT rowid, firstpass, secondpass, passkey FROM user");
    read.exec();
    struct Row
    {
        qint64 rowid;
        QString secrets[3];
    };
    std::vector<Row> rows;
    while (read.next())
        rows.push_back({read.integer(0), {read.text(1), read.text(2), read.text(3)}});
    Statement write(store, "UPDATE user SET firstpass = :first, secondpass = :second, passkey = :key WHERE rowid = :id",
                    Writes{"user"});
    for (Row& row : rows) {
        for (QString& secret : row.secrets)
            if (!secret.isEmpty() && !SecretHash::isHash(secret))
                secret = SecretHash::make(secret);
        write.bind(":first", row.secrets[0])
            .bind(":second", row.secrets[1])
            .bind(":key", row.secrets[2])
            .bind(":id", row.rowid)
            .exec();
    }
}

// What the gallery says of the reports added later (stored in English, shown in
// the desk's language: marked for translation).
const QString incomeAndExpensesText = QT_TRANSLATE_NOOP(
    "Words",
    "What the tenants paid in a period, by bill, with the late fees on a line of "
    "their own; what you paid out, by category and line of the tax form; and the "
    "net, for one property or all.");
const QString securityDepositText = QT_TRANSLATE_NOOP(
    "Words",
    "The security deposit of one tenant: what was received, each deduction "
    "charged to it, and the refund or the amount still owed.");
const QString rentRollText = QT_TRANSLATE_NOOP(
    "Words",
    "Every tenant with the unit, the move-in and move-out, the rent in force this month, "
    "the security deposit held, the credit and the balance due, and their totals.");
const QString scheduleSummaryText = QT_TRANSLATE_NOOP(
    "Words",
    "The figures of the tax form for rental income, line by line, for each "
    "property: rents received, the expenses of each line, their total and the net.");

// The one property books start with.
QStringList propertySeed()
{
    return {"INSERT INTO \"property\" (\"xNo\", \"Name\", \"Address\") VALUES (1, 'My property', '')"};
}

// The expense lines of the US tax form for rental income, lines 5 to 19, as
// categories: stored in English, shown in the language of the desk.
const char* const usCategories[] = {QT_TRANSLATE_NOOP("StoredWords", "Advertising"),
                                    QT_TRANSLATE_NOOP("StoredWords", "Auto and travel"),
                                    QT_TRANSLATE_NOOP("StoredWords", "Cleaning and maintenance"),
                                    QT_TRANSLATE_NOOP("StoredWords", "Commissions"),
                                    QT_TRANSLATE_NOOP("StoredWords", "Insurance"),
                                    QT_TRANSLATE_NOOP("StoredWords", "Legal and other professional fees"),
                                    QT_TRANSLATE_NOOP("StoredWords", "Management fees"),
                                    QT_TRANSLATE_NOOP("StoredWords", "Mortgage interest paid to banks"),
                                    QT_TRANSLATE_NOOP("StoredWords", "Other interest"),
                                    QT_TRANSLATE_NOOP("StoredWords", "Repairs"),
                                    QT_TRANSLATE_NOOP("StoredWords", "Supplies"),
                                    QT_TRANSLATE_NOOP("StoredWords", "Taxes"),
                                    QT_TRANSLATE_NOOP("StoredWords", "Utilities"),
                                    QT_TRANSLATE_NOOP("StoredWords", "Depreciation"),
                                    QT_TRANSLATE_NOOP("StoredWords", "Other")};

// The categories of the books before the German form's lines existed.
QStringList categorySeed()
{
    QStringList out;
    int line = 5;
    for (const char* name : usCategories)
        out << QString("INSERT INTO \"category\" (\"Name\", \"TaxLine\") VALUES ('%1', %2)").arg(name).arg(line++);
    return out;
}

struct CategorySeed
{
    const char* name;
    int taxLine;
    int anlageVLine;
};

// Books made for a German place start with the expenses of the German form's
// lines (each on the nearest line of the US form too); the US form's
// otherwise. The payments of entered bills fall in the first category on
// line 17 (utilities) until one is chosen: here the water and lighting.
QStringList newCategories()
{
    using namespace AnlageV;
    std::vector<CategorySeed> seeds;
    if (QLocale().territory() == QLocale::Germany) {
        seeds = {{QT_TRANSLATE_NOOP("StoredWords", "Depreciation"), 18, Depreciation},
                 {QT_TRANSLATE_NOOP("StoredWords", "Loan interest"), 12, LoanInterest},
                 {QT_TRANSLATE_NOOP("StoredWords", "Financing costs"), 13, FinancingCosts},
                 {QT_TRANSLATE_NOOP("StoredWords", "Maintenance and repairs"), 14, Maintenance},
                 {QT_TRANSLATE_NOOP("StoredWords", "Property tax"), 16, PropertyTax},
                 {QT_TRANSLATE_NOOP("StoredWords", "Street cleaning and refuse collection"), 16, PropertyTax},
                 {QT_TRANSLATE_NOOP("StoredWords", "Water, drainage and lighting"), 17, Water},
                 {QT_TRANSLATE_NOOP("StoredWords", "Heating and hot water"), 17, Heating},
                 {QT_TRANSLATE_NOOP("StoredWords", "Chimney sweeping"), 7, Insurance},
                 {QT_TRANSLATE_NOOP("StoredWords", "Building insurance"), 9, Insurance},
                 {QT_TRANSLATE_NOOP("StoredWords", "Caretaker, stair cleaning and lift"), 7, Caretaker},
                 {QT_TRANSLATE_NOOP("StoredWords", "Management costs"), 11, Management},
                 {QT_TRANSLATE_NOOP("StoredWords", "Other costs"), 19, OtherCosts}};
    } else {
        int line = 5;
        for (const char* name : usCategories) {
            seeds.push_back({name, line, LineOfScheduleE(line)});
            ++line;
        }
    }
    QStringList out;
    for (const CategorySeed& seed : seeds)
        out << QString("INSERT INTO \"category\" (\"Name\", \"TaxLine\", \"AnlageVLine\") VALUES ('%1', %2, %3)")
                   .arg(seed.name)
                   .arg(seed.taxLine)
                   .arg(seed.anlageVLine);
    return out;
}

// The German form's line of every category kept, from its US line.
QString anlageVLinesOfCategories()
{
    QStringList cases;
    for (int line = 5; line <= 19; ++line)
        cases << QString("WHEN %1 THEN %2").arg(line).arg(AnlageV::LineOfScheduleE(line));
    return QString("UPDATE \"category\" SET \"AnlageVLine\" = CASE \"TaxLine\" %1 ELSE %2 END")
        .arg(cases.join(' '))
        .arg(int(AnlageV::OtherCosts));
}

// The currency books kept before they named one: what the desk upgrading
// them showed, its region's (dollars where the region names none).
void fixCurrencyShown(Store& store)
{
    QString currency = QLocale().currencySymbol(QLocale::CurrencyIsoCode);
    if (currency.isEmpty())
        currency = "USD";
    Statement(store, "UPDATE optional SET Currency = :currency", Writes{"optional"}).bind(":currency", currency).exec();
}

} // namespace

const ColumnDef* TableDef::column(const QString& name) const
{
    for (const ColumnDef& c : columns)
        if (c.name.compare(name, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

namespace Schema {

const std::vector<TableDef>& tables()
{
    static const std::vector<TableDef> all = build();
    return all;
}

const TableDef& table(const QString& name)
{
    for (const TableDef& t : tables())
        if (t.name.compare(name, Qt::CaseInsensitive) == 0)
            return t;
    throw std::logic_error("no table " + name.toStdString());
}

int width(const QString& tableName, const QString& column)
{
    const ColumnDef* c = table(tableName).column(column);
    return c && c->type == ColumnType::Text ? c->width : 0;
}

QString serverName(const QString& name)
{
    return name.toLower();
}

QString serverForm(const QString& sql)
{
    static const QRegularExpression quotedName("\"([A-Za-z_][A-Za-z0-9_]*)\"");
    QString out;
    qsizetype from = 0;
    for (auto m = quotedName.globalMatch(sql); m.hasNext();) {
        const QRegularExpressionMatch one = m.next();
        out += sql.mid(from, one.capturedStart() - from) + quoted(serverName(one.captured(1)));
        from = one.capturedEnd();
    }
    return out + sql.mid(from);
}

QStringList createStatements(Engine engine)
{
    const bool server = engine == Engine::PostgreSQL;
    const auto name = [server](const QString& n) { return quoted(server ? serverName(n) : n); };
    QStringList out;
    for (const TableDef& t : tables()) {
        QStringList cols;
        bool keyed = false;
        for (const ColumnDef& c : t.columns) {
            keyed = keyed || c.type == T::AutoNumber;
            QString def = name(c.name) + ' ' + (server ? serverType(c.type) : sqlType(c.type));
            if (c.type != T::AutoNumber && c.name == t.primaryKey)
                def += " PRIMARY KEY";
            if (c.required)
                def += " NOT NULL";
            if (!c.defaultValue.isEmpty())
                def += " DEFAULT " + c.defaultValue;
            cols << def;
        }
        if (server && !keyed)
            cols << "rowid BIGINT GENERATED ALWAYS AS IDENTITY";
        out << QString("CREATE TABLE %1 (%2)").arg(name(t.name), cols.join(", "));
        for (const IndexDef& i : t.indexes) {
            QStringList ic;
            for (const QString& c : i.columns)
                ic << (c.contains('(') ? (server ? serverForm(c) : c) : name(c));
            QString index = QString("CREATE %1INDEX %2 ON %3 (%4)")
                                .arg(i.unique ? "UNIQUE " : "", name(i.name), name(t.name), ic.join(", "));
            if (!i.where.isEmpty())
                index += " WHERE " + (server ? serverForm(i.where) : i.where);
            out << index;
        }
    }
    return out;
}

// The statements that add the row-version columns to `table` (a name as
// the engine writes it), in the file's or the server's spelling.
static QStringList versionColumns(const QString& table, bool server = false)
{
    const auto name = [server](const char* n) { return server ? QString(n).toLower() : quoted(n); };
    return {QString("ALTER TABLE %1 ADD COLUMN %2 INTEGER DEFAULT 0").arg(table, name("RowVersion")),
            QString("ALTER TABLE %1 ADD COLUMN %2 TEXT").arg(table, name("ChangedBy")),
            QString("ALTER TABLE %1 ADD COLUMN %2 TEXT").arg(table, name("ChangedAt"))};
}

const std::vector<Upgrade>& upgrades()
{
    static const std::vector<Upgrade> steps = {
        // Items remember the entry they were divided from; the two indexes of
        // items by tenant become one; a tenant's assignments are found by tenant.
        {2,
         {"ALTER TABLE \"baldetail\" ADD COLUMN \"EntryNo\" INTEGER", "DROP INDEX \"baldetail_Money\"",
          "DROP INDEX \"baldetail_TenantID\"",
          "CREATE INDEX \"baldetail_TenantID\" ON \"baldetail\" (\"TenantID\", \"BillID\", \"DateDue\","
          " \"EntryNo\", \"Amount\", \"AmtPaid\", \"LateFee\", \"LFPaid\")",
          "CREATE INDEX \"tenantbill_TenantID\" ON \"tenantbill\" (\"TenantID\")"}},
        // The login at the mail server.
        {3, {"CREATE TABLE \"smtpauth\" (\"SmtpUser\" TEXT, \"SmtpPassword\" TEXT)"}},
        // A landlord's payment remembers the entered bill it settles.
        {4,
         {"ALTER TABLE \"PayBill\" ADD COLUMN \"EntryNo\" INTEGER",
          "CREATE INDEX \"PayBill_EntryNo\" ON \"PayBill\" (\"EntryNo\")"}},
        // Secrets are no longer kept in clear: the lock's are hashed; the SMTP
        // password stays in the books (said so) until it can go to the
        // desktop's secret store.
        {5,
         {"ALTER TABLE \"smtpauth\" ADD COLUMN \"PasswordInKeychain\" TEXT",
          "UPDATE \"smtpauth\" SET \"PasswordInKeychain\" = 'No'"},
         hashStoredSecrets},
        // Waived late fees are recorded; money is whole cents (MoneyUpgrade.h).
        {6,
         {"CREATE TABLE \"waiver\" (\"xNo\" INTEGER PRIMARY KEY AUTOINCREMENT, \"TenantID\" TEXT, \"xDate\" TEXT,"
          " \"Amount\" REAL, \"ItemNo\" INTEGER, \"BillID\" TEXT, \"DateDue\" TEXT, \"PayNo\" INTEGER)",
          "CREATE INDEX \"waiver_ItemNo\" ON \"waiver\" (\"ItemNo\")",
          "CREATE INDEX \"waiver_PayNo\" ON \"waiver\" (\"PayNo\")",
          "CREATE INDEX \"waiver_TenantID\" ON \"waiver\" (\"TenantID\")"},
         BringMoneyToWholeCents},
        // A general bill type may name the company that sends it.
        {7,
         {"CREATE TABLE \"BillTypeIssuer\" (\"xCode\" TEXT PRIMARY KEY NOT NULL, \"CompanyName\" TEXT NOT NULL)",
          "CREATE INDEX \"BillTypeIssuer_CompanyName\" ON \"BillTypeIssuer\" (\"CompanyName\")"}},
        // Late fees can wait for days of grace and stop at a cap; a bill's
        // first month remembers when it was posted. Stored bills get no grace
        // and no cap, so their fees stay as they were.
        {8,
         {"ALTER TABLE \"privatebill\" ADD COLUMN \"GraceDays\" INTEGER DEFAULT 0",
          "ALTER TABLE \"privatebill\" ADD COLUMN \"LateFeeCap\" REAL",
          "ALTER TABLE \"privatebill\" ADD COLUMN \"CapPct\" TEXT DEFAULT 'No'",
          "ALTER TABLE \"billtype\" ADD COLUMN \"GraceDays\" INTEGER DEFAULT 0",
          "ALTER TABLE \"billtype\" ADD COLUMN \"LateFeeCap\" REAL",
          "ALTER TABLE \"billtype\" ADD COLUMN \"CapPct\" TEXT DEFAULT 'No'",
          "ALTER TABLE \"baldetail\" ADD COLUMN \"GraceFrom\" TEXT"}},
        // Tenants move in and out; a general bill covers a period and may be
        // divided by the days each sharer lived there. Stored tenants have
        // no dates (they lived there throughout), stored entries no period
        // and stored types divide equally, so the books stay as they were.
        {9,
         {"ALTER TABLE \"tenant\" ADD COLUMN \"MoveIn\" TEXT", "ALTER TABLE \"tenant\" ADD COLUMN \"MoveOut\" TEXT",
          "ALTER TABLE \"billtype\" ADD COLUMN \"ByDays\" TEXT DEFAULT 'No'",
          "ALTER TABLE \"billentry\" ADD COLUMN \"xFrom\" TEXT", "ALTER TABLE \"billentry\" ADD COLUMN \"xTo\" TEXT"}},
        // A private bill's amount changes from a month on, its history kept.
        {10,
         {"CREATE TABLE \"rentchange\" (\"xNo\" INTEGER PRIMARY KEY AUTOINCREMENT, \"TenantID\" TEXT,"
          " \"BillID\" TEXT, \"xFrom\" TEXT, \"Amount\" REAL, \"xDate\" TEXT)",
          "CREATE INDEX \"rentchange_TenantID\" ON \"rentchange\" (\"TenantID\", \"BillID\", \"xFrom\")"}},
        // Properties and their units: every tenant the books held lives in the
        // one property they start with, and every bill type serves all.
        {11,
         QStringList{"CREATE TABLE \"property\" (\"xNo\" INTEGER PRIMARY KEY AUTOINCREMENT, \"Name\" TEXT NOT NULL,"
                     " \"Address\" TEXT)",
                     "CREATE TABLE \"unit\" (\"xNo\" INTEGER PRIMARY KEY AUTOINCREMENT, \"PropertyNo\" INTEGER,"
                     " \"Name\" TEXT NOT NULL)",
                     "CREATE INDEX \"unit_PropertyNo\" ON \"unit\" (\"PropertyNo\")",
                     "ALTER TABLE \"tenant\" ADD COLUMN \"PropertyNo\" INTEGER",
                     "ALTER TABLE \"tenant\" ADD COLUMN \"UnitNo\" INTEGER",
                     "CREATE INDEX \"tenant_PropertyNo\" ON \"tenant\" (\"PropertyNo\")",
                     "ALTER TABLE \"billtype\" ADD COLUMN \"PropertyNo\" INTEGER"}
             + propertySeed() + QStringList{"UPDATE \"tenant\" SET \"PropertyNo\" = 1"}},
        // Expenses by category, and the categories of the form's lines.
        {12,
         QStringList{"CREATE TABLE \"category\" (\"xNo\" INTEGER PRIMARY KEY AUTOINCREMENT, \"Name\" TEXT NOT NULL,"
                     " \"TaxLine\" INTEGER)",
                     "CREATE TABLE \"expense\" (\"xNo\" INTEGER PRIMARY KEY AUTOINCREMENT, \"xDate\" TEXT,"
                     " \"Payee\" TEXT, \"Amount\" REAL, \"PropertyNo\" INTEGER, \"CategoryNo\" INTEGER,"
                     " \"xNote\" TEXT, \"Receipt\" TEXT)",
                     "CREATE INDEX \"expense_xDate\" ON \"expense\" (\"xDate\")",
                     "ALTER TABLE \"PayBill\" ADD COLUMN \"CategoryNo\" INTEGER",
                     "ALTER TABLE \"PayBill\" ADD COLUMN \"PropertyNo\" INTEGER"}
             + categorySeed()},
        // The year's statement and the form's summary join the reports.
        {13,
         {"INSERT INTO \"report\" (\"ReportCode\", \"ReportName\", \"Description\") VALUES ('INCEXP',"
          " 'Income and Expenses', '"
              + incomeAndExpensesText + "')",
          "INSERT INTO \"report\" (\"ReportCode\", \"ReportName\", \"Description\") VALUES ('SCHEDE',"
          " 'Schedule E summary', '"
              + scheduleSummaryText + "')"}},
        // Security deposits held apart, the days to return them, and their statement.
        {14,
         {"CREATE TABLE \"secdeposit\" (\"xNo\" INTEGER PRIMARY KEY AUTOINCREMENT, \"TenantID\" TEXT, \"xDate\" TEXT,"
          " \"Kind\" TEXT, \"xDesc\" TEXT, \"Amount\" REAL, \"ItemNo\" INTEGER)",
          "CREATE INDEX \"secdeposit_TenantID\" ON \"secdeposit\" (\"TenantID\", \"xNo\")",
          "CREATE TABLE \"leaseterms\" (\"DepositReturnDays\" INTEGER DEFAULT 30)",
          "INSERT INTO \"report\" (\"ReportCode\", \"ReportName\", \"Description\") VALUES ('SECDEP',"
          " 'Security Deposit Statement', '"
              + securityDepositText + "')"},
         {},
         // The server's form: money exact to the cent, the key an identity, and
         // the row order SQLite keeps for a table without a key.
         {"CREATE TABLE secdeposit (xno BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY, tenantid TEXT,"
          " xdate TEXT, kind TEXT, xdesc TEXT, amount NUMERIC(14,2), itemno INTEGER)",
          "CREATE INDEX secdeposit_tenantid ON secdeposit (tenantid, xno)",
          "CREATE TABLE leaseterms (depositreturndays INTEGER DEFAULT 30, rowid BIGINT GENERATED ALWAYS AS IDENTITY)",
          "INSERT INTO report (reportcode, reportname, description) VALUES ('SECDEP', 'Security Deposit Statement', '"
              + securityDepositText + "')"}},
        // The rent roll joins the reports.
        {15,
         {"INSERT INTO \"report\" (\"ReportCode\", \"ReportName\", \"Description\") VALUES ('RENTROLL',"
          " 'Rent Roll', '"
          + rentRollText + "')"}},
        // Bank statements: the tenants' payment references, the CSV layouts,
        // the lines posted and the payers remembered. A stored tenant's
        // reference stays empty: its ID serves.
        {16,
         {"ALTER TABLE \"tenant\" ADD COLUMN \"PayRef\" TEXT",
          "CREATE INDEX \"tenant_PayRef\" ON \"tenant\" (\"PayRef\")",
          "CREATE TABLE \"bankmapping\" (\"Name\" TEXT PRIMARY KEY NOT NULL, \"Delimiter\" TEXT,"
          " \"DecimalComma\" TEXT, \"DateFormat\" TEXT, \"SkipLines\" INTEGER, \"DateColumn\" INTEGER,"
          " \"AmountColumn\" INTEGER, \"PayerColumn\" INTEGER, \"DescColumn\" INTEGER, \"RefColumn\" INTEGER)",
          "CREATE TABLE \"bankline\" (\"xNo\" INTEGER PRIMARY KEY AUTOINCREMENT, \"TransactionID\" TEXT,"
          " \"xDate\" TEXT, \"Amount\" REAL, \"Payer\" TEXT, \"TenantID\" TEXT, \"PayNo\" INTEGER,"
          " \"Imported\" TEXT)",
          "CREATE INDEX \"bankline_TransactionID\" ON \"bankline\" (\"TransactionID\")",
          "CREATE INDEX \"bankline_xDate\" ON \"bankline\" (\"xDate\", \"Amount\", \"Payer\")",
          "CREATE TABLE \"bankpayer\" (\"Payer\" TEXT PRIMARY KEY NOT NULL, \"TenantID\" TEXT)"},
         {},
         // The server's form: money exact to the cent, the line's key an identity.
         {"ALTER TABLE tenant ADD COLUMN payref TEXT", "CREATE INDEX tenant_payref ON tenant (payref)",
          "CREATE TABLE bankmapping (name TEXT PRIMARY KEY NOT NULL, delimiter TEXT, decimalcomma TEXT,"
          " dateformat TEXT, skiplines INTEGER, datecolumn INTEGER, amountcolumn INTEGER, payercolumn INTEGER,"
          " desccolumn INTEGER, refcolumn INTEGER)",
          "CREATE TABLE bankline (xno BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY, transactionid TEXT,"
          " xdate TEXT, amount NUMERIC(14,2), payer TEXT, tenantid TEXT, payno INTEGER, imported TEXT)",
          "CREATE INDEX bankline_transactionid ON bankline (transactionid)",
          "CREATE INDEX bankline_xdate ON bankline (xdate, amount, payer)",
          "CREATE TABLE bankpayer (payer TEXT PRIMARY KEY NOT NULL, tenantid TEXT)"}},
        // Tenants, bill types and payments carry a row version with who
        // changed them and when. The types read alike on both engines; the
        // server's form is written out all the same, beside the file's.
        {17,
         versionColumns("\"tenant\"") + versionColumns("\"billtype\"") + versionColumns("\"payentry\""),
         {},
         versionColumns("tenant", true) + versionColumns("billtype", true) + versionColumns("payentry", true)},
        // Bank lines are found by a key of their identity instead of the
        // FITID alone (cut to 255 characters) or a CSV line's date, amount
        // and payer; the lines kept get a key of what identified them then.
        // Mappings gain a credit and a debit column and the file's encoding.
        {18,
         {"ALTER TABLE \"bankline\" ADD COLUMN \"Account\" TEXT",
          "ALTER TABLE \"bankline\" ADD COLUMN \"LineKey\" TEXT",
          "ALTER TABLE \"bankline\" ADD COLUMN \"FileHash\" TEXT", "DROP INDEX \"bankline_TransactionID\"",
          "DROP INDEX \"bankline_xDate\"", "CREATE INDEX \"bankline_LineKey\" ON \"bankline\" (\"LineKey\")",
          "ALTER TABLE \"bankmapping\" ADD COLUMN \"CreditColumn\" INTEGER",
          "ALTER TABLE \"bankmapping\" ADD COLUMN \"DebitColumn\" INTEGER",
          "ALTER TABLE \"bankmapping\" ADD COLUMN \"Encoding\" TEXT DEFAULT 'UTF-8'"},
         BankLineKeys::keyEarlierLines},
        // An item posted after its due day remembers the day: its late fee
        // counts from then (stored items get none, so their fees stay). The
        // money columns leave the items' index by tenant, which late-fee
        // passes then no longer rewrite; the few closed items not paid in
        // full keep theirs in an index of their own, for the balances.
        {19,
         {"ALTER TABLE \"baldetail\" ADD COLUMN \"FeeFrom\" TEXT", "DROP INDEX \"baldetail_TenantID\"",
          "CREATE INDEX \"baldetail_TenantID\" ON \"baldetail\" (\"TenantID\", \"BillID\", \"DateDue\","
          " \"EntryNo\", \"Paid\")",
          "CREATE INDEX \"baldetail_ClosedUneven\" ON \"baldetail\" (\"TenantID\", \"Amount\", \"AmtPaid\","
          " \"LateFee\", \"LFPaid\") WHERE "
              + QString(Schema::ClosedUnevenItems)}},
        // Payments remember the day they were entered, so that a tenant's
        // latest payment can be found again when one is removed. Stored
        // payments take the latest payment's day for each tenant's newest,
        // and their own date, at most that day, for the others.
        {20,
         {"ALTER TABLE \"payentry\" ADD COLUMN \"PostedOn\" TEXT",
          "UPDATE \"payentry\" SET \"PostedOn\" = (SELECT CASE WHEN \"payentry\".\"xNo\" = (SELECT max(p.\"xNo\")"
          " FROM \"payentry\" p WHERE p.\"TenantID\" = \"payentry\".\"TenantID\") OR \"payentry\".\"xDate\" >"
          " b.\"LatestPayment\" THEN b.\"LatestPayment\" ELSE \"payentry\".\"xDate\" END FROM \"balance\" b"
          " WHERE b.\"TenantID\" = \"payentry\".\"TenantID\")"}},
        // The books name their currency (the one they showed until now:
        // fixCurrencyShown) and the landlord's bank account, for bills a
        // banking app can pay; each category goes on a line of the German
        // form too.
        {21,
         {"ALTER TABLE \"optional\" ADD COLUMN \"Currency\" TEXT", "ALTER TABLE \"optional\" ADD COLUMN \"IBAN\" TEXT",
          "ALTER TABLE \"optional\" ADD COLUMN \"BIC\" TEXT",
          "ALTER TABLE \"category\" ADD COLUMN \"AnlageVLine\" INTEGER", anlageVLinesOfCategories()},
         fixCurrencyShown},
        // On a server, rights the server enforces: the functions staff write
        // the log and payments' amounts through, and the logins that have
        // rights in the books given them anew. A file has nothing to change.
        {22, {}, RegrantServerRoles, serverObjects()},
        // A tenant's payment reference is checked against the other tenants'
        // IDs in any letter case, by index. (Kept if there: books whose
        // version was set back to run later steps again.)
        {24, {"CREATE INDEX IF NOT EXISTS \"tenant_upper_ID\" ON \"tenant\" (upper(\"ID\"))"}},
        // Money is kept as INTEGER cents, exact in every sum and comparison
        // on both engines. On a server the function that changes a payment's
        // amounts takes cents too, and the staff's right to run it is given anew.
        {25,
         {},
         StoreMoneyInCents,
         QStringList{"DROP FUNCTION IF EXISTS haverlet_change_payment(BIGINT, NUMERIC, NUMERIC, TEXT, INTEGER)"}
             + serverObjects(),
         true},
    };
    return steps;
}

QStringList Upgrade::statementsFor(Engine engine) const
{
    if (engine == Engine::SQLite)
        return statements;
    if (!server.isEmpty())
        return server;
    QStringList out;
    for (const QString& statement : statements)
        out << serverForm(statement);
    return out;
}

QStringList serverObjects()
{
    // Owned by the role that makes them, they write what that role may; the
    // search path is fixed as it is now, so that a caller's path can not
    // lead them to tables of its own. Nobody may run them until granted.
    const QString logRow =
        "INSERT INTO log (logtime, compuser, status, compname) VALUES (to_char(now() AT TIME ZONE 'UTC'"
        " + make_interval(secs => least(greatest(%1, -50400), 50400)), 'YYYY-MM-DD\"T\"HH24:MI:SS'),"
        " left(CAST(session_user AS TEXT), 30), left(%2, 10), left(%3, 30))";
    return {
        "CREATE OR REPLACE FUNCTION haverlet_log(status TEXT, computer TEXT, utcoffset INTEGER) RETURNS void LANGUAGE "
        "sql"
        " SECURITY DEFINER SET search_path FROM CURRENT AS $$ "
            + logRow.arg("$3", "$1", "$2") + " $$",
        "CREATE OR REPLACE FUNCTION haverlet_change_payment(payment BIGINT, amount BIGINT, discount BIGINT, computer "
        "TEXT,"
        " utcoffset INTEGER) RETURNS void LANGUAGE sql SECURITY DEFINER SET search_path FROM CURRENT AS $$"
        " UPDATE payentry SET amount = $2, discount = $3 WHERE xno = $1; "
            + logRow.arg("$5", "'Pay. edit'", "$4") + " $$",
        "REVOKE ALL ON FUNCTION haverlet_log(TEXT, TEXT, INTEGER) FROM PUBLIC",
        "REVOKE ALL ON FUNCTION haverlet_change_payment(BIGINT, BIGINT, BIGINT, TEXT, INTEGER) FROM PUBLIC",
    };
}

QStringList seedStatements()
{
    return propertySeed() + newCategories();
}

const std::vector<ReportRow>& reportRows()
{
    static const std::vector<ReportRow> rows = {
        {"CURBAL", QT_TRANSLATE_NOOP("Words", "Current Balances"),
         QT_TRANSLATE_NOOP(
             "Words",
             "What every tenant owes or has in hand today, with each tenant's open bills, their late fees "
             "and the date of the latest payment.")},
        {"PAYHIST", QT_TRANSLATE_NOOP("Words", "Payment History"),
         QT_TRANSLATE_NOOP(
             "Words",
             "Every payment received in a period, with its date, tenant, amount, method and note, and the "
             "total received.")},
        {"BELIST", QT_TRANSLATE_NOOP("Words", "Entered Bills"),
         QT_TRANSLATE_NOOP(
             "Words",
             "The general bills (electricity, water and the like) entered in a period, with their amounts "
             "and due dates, and their total.")},
        {"BILLCHART", QT_TRANSLATE_NOOP("Words", "Bill Chart"),
         QT_TRANSLATE_NOOP("Words",
                           "A bar chart of one general bill over a year, month by month, with its average and total.")},
        {"TNDEP", QT_TRANSLATE_NOOP("Words", "Tenant's Deposit"),
         QT_TRANSLATE_NOOP("Words",
                           "One tenant's deposit (credit) movements in a period: money paid in advance and how it was "
                           "used, with the running balance.")},
        {"PAIDBILL", QT_TRANSLATE_NOOP("Words", "Tenant's Paid Bills"),
         QT_TRANSLATE_NOOP(
             "Words",
             "The bills of one tenant that fell due in a period, with what was paid of each bill and of its "
             "late fee.")},
        {"INCEXP", QT_TRANSLATE_NOOP("Words", "Income and Expenses"), incomeAndExpensesText},
        {"SCHEDE", QT_TRANSLATE_NOOP("Words", "Schedule E summary"), scheduleSummaryText},
        {"SECDEP", QT_TRANSLATE_NOOP("Words", "Security Deposit Statement"), securityDepositText},
        {"RENTROLL", QT_TRANSLATE_NOOP("Words", "Rent Roll"), rentRollText},
    };
    return rows;
}

} // namespace Schema

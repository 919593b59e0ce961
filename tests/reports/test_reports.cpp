// The six reports' data, the period rules, the reports' money format and the
// layout engine, read back from real PDF files with pdftotext.
#include "LedgerFixture.h"
#include "MoneyLiteral.h"
#include "PdfText.h"
#include "XlsxRead.h"
#include "ledger/common/Money.h"
#include "ledger/common/Refusal.h"
#include "ledger/deposit/DepositWrites.h"
#include "ledger/settings/Place.h"
#include "reports/ReportExport.h"
#include "reports/ReportPages.h"
#include "reports/TRptColection.h"
#include "reports/Xlsx.h"

#include <QJsonArray>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <map>

TEST(ReportPeriod, RunsFromTheFirstDayOfOneMonthToTheLastDayOfAnother)
{
    struct Case
    {
        ReportPeriod period;
        int months;
        QDate start, end;
    };
    const Case cases[] = {
        {{11, 2024, 2, 2025}, 4, {2024, 11, 1}, {2025, 2, 28}}, // into the next year
        {{2, 2024, 2, 2024}, 1, {2024, 2, 1}, {2024, 2, 29}},   // a leap year's February
        {{2, 2100, 2, 2100}, 1, {2100, 2, 1}, {2100, 2, 28}},   // a century is no leap year...
        {{2, 2000, 2, 2000}, 1, {2000, 2, 1}, {2000, 2, 29}},   // ...unless it divides by 400
        {{1, 2026, 12, 2026}, 12, {2026, 1, 1}, {2026, 12, 31}}, {{4, 2026, 4, 2026}, 1, {2026, 4, 1}, {2026, 4, 30}},
        {{3, 2025, 2, 2025}, 0, {2025, 3, 1}, {2025, 2, 28}}, // ends before it begins
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(PeriodCaption(c.period).toStdString());
        EXPECT_EQ(c.period.months(), c.months);
        EXPECT_EQ(c.period.start(), c.start);
        EXPECT_EQ(c.period.end(), c.end);
    }
    EXPECT_EQ(PeriodCaption({11, 2024, 2, 2025}), "Period November 2024 -> February 2025");
    EXPECT_EQ(TenantPeriodCaption({11, 2024, 2, 2025}), "Period : November 2024 -> February 2025");
    EXPECT_NO_THROW(CheckPeriod({5, 2026, 5, 2026}));
    EXPECT_THROW(CheckPeriod({3, 2025, 2, 2025}), Refusal);
}

TEST(ReportPeriod, ATypedYearMustBeAWholeNumber)
{
    EXPECT_EQ(ParseYear("2024"), 2024);
    EXPECT_EQ(ParseYear(" 2031 "), 2031);
    for (const char* typed : {"", "20x4", "2024.5", "two", "0", "-5", "10000", "99999999999"}) {
        SCOPED_TRACE(typed);
        EXPECT_THROW(ParseYear(typed), Refusal);
    }
}

TEST(ReportMoney, NegativeAmountsInParentheses)
{
    const std::pair<double, const char*> cases[] = {
        {1234.5, "$1,234.50"}, {-1234.5, "($1,234.50)"},       {0, "$0.00"},
        {-0.004, "$0.00"}, // no "($0.00)"
        {-0.006, "($0.01)"},   {33.333333333333336, "$33.33"}, {1e6, "$1,000,000.00"},
    };
    for (const auto& [amount, shown] : cases)
        EXPECT_EQ(FormatMoneyParens(Money::nearest(amount)), shown) << amount;
    EXPECT_EQ(CsvMoney(-1234.5_m).value, "-1234.50");
    EXPECT_EQ(CsvMoney(Money::nearest(-0.004)).value, "0.00");
}

// A spreadsheet takes a text beginning with =, +, -, @, a tab or a carriage
// return for a formula: such text gets an apostrophe before it. Numbers the
// program wrote (money, dates, counts) are numbers and stay.
TEST(Csv, TextThatASpreadsheetWouldRunIsDefused)
{
    const std::pair<CsvCell, const char*> cells[] = {
        {"=1+2", "'=1+2"},
        {"=FX", "'=FX"},
        {"+31 20 555", "'+31 20 555"},
        {"-5", "'-5"},
        {"@evil", "'@evil"},
        {"\tpadded", "'\tpadded"},
        {"\rline", "\"'\rline\""},
        {"=cmd|'/c calc'!A1", "'=cmd|'/c calc'!A1"},
        {"=HYPERLINK(\"http://x.example\",\"x\")", "\"'=HYPERLINK(\"\"http://x.example\"\",\"\"x\"\")\""},
        {"a=b", "a=b"},
        {" =x", " =x"},
        {"", ""},
        {"Room 1, east", "\"Room 1, east\""},
        {CsvMoney(-1234.5_m), "-1234.50"},
        {CsvMoney(12_m), "12.00"},
        {CsvDate(QDate(2024, 2, 29)), "2024-02-29"},
        {CsvNumber(-3), "-3"},
    };
    for (const auto& [cell, written] : cells) {
        const CsvTable table{{"Cell"}, {{cell}}};
        EXPECT_EQ(table.text(), QByteArray("Cell\r\n") + written + "\r\n") << cell.value.toStdString();
    }
}

namespace {

class Reports : public LedgerTest
{
protected:
    qint64 payment(const QString& tenant, const char* day, double amount, const QString& note = {})
    {
        return Statement(store(),
                         "INSERT INTO payentry(xDate, Amount, xNote, TenantID, Method, Discount)"
                         " VALUES(:d, :a, :n, :t, 'Cash', 0)")
            .bind(":d", date(day))
            .bind(":a", Money::nearest(amount))
            .bind(":n", note)
            .bind(":t", tenant)
            .exec()
            .lastInsertId();
    }
    void entry(const QString& bill, double amount, const char* entered, const char* due)
    {
        const QDate dueDate = date(due);
        Statement(store(),
                  "INSERT INTO billentry(BillID, Amount, xDueDate, xDate, XMonth, XYear, xStatus)"
                  " VALUES(:b, :a, :due, :d, :m, :y, '')")
            .bind(":b", bill)
            .bind(":a", Money::nearest(amount))
            .bind(":due", dueDate)
            .bind(":d", date(entered))
            .bind(":m", dueDate.month())
            .bind(":y", dueDate.year())
            .exec();
    }
    void movement(const QString& tenant, const char* day, const QString& desc, double credit, double debit,
                  double balance)
    {
        Statement(store(),
                  "INSERT INTO deposit(TenantID, xDate, xDesc, Credit, Debit, Balance)"
                  " VALUES(:t, :d, :x, :c, :b, :bal)")
            .bind(":t", tenant)
            .bind(":d", date(day))
            .bind(":x", desc)
            .bind(":c", Money::nearest(credit))
            .bind(":b", Money::nearest(debit))
            .bind(":bal", Money::nearest(balance))
            .exec();
    }
    void setBalance(const QString& tenant, double balance, const char* latest)
    {
        Statement(store(), "UPDATE balance SET Balance = :b, LatestPayment = :l WHERE TenantID = :t")
            .bind(":b", Money::nearest(balance))
            .bind(":l", date(latest))
            .bind(":t", tenant)
            .exec();
    }
    // The table's cells as their values.
    std::vector<QStringList> rows(const QString& code, const ReportParams& params = {})
    {
        std::vector<QStringList> out;
        for (const CsvRow& row : reports.Table(store(), code, params).rows) {
            QStringList values;
            for (const CsvCell& cell : row)
                values << cell.value;
            out.push_back(values);
        }
        return out;
    }
    // The report as a PDF file, read back.
    QString pdf(const QString& code, const ReportParams& params = {})
    {
        const QString file = home.filePath(code + ".pdf");
        const ReportPages pages(reports.Document(store(), code, params, QDateTime({2026, 5, 10}, {14, 30})));
        WritePdf(pages, file);
        return PdfText(file);
    }
    static ReportParams period(int fromMonth, int fromYear, int toMonth, int toYear, const QString& tenant = {})
    {
        ReportParams p;
        p.period = {fromMonth, fromYear, toMonth, toYear};
        p.tenantId = tenant;
        return p;
    }

    TRptColection reports;
};

} // namespace

// Every open item behind each balance, fee-only items too: what the lines
// owe less the deposit held is the balance due, and the grand totals are
// the sums of the lines printed.
TEST_F(Reports, CurrentBalancesListEveryOpenItemBehindEachBalance)
{
    tenant("B", "Bob");
    tenant("A", "Ann");
    addItem("A", "WATER", 30, 0, 0, 0, "No", date("2026-05-01"));
    addItem("A", "Rent", 100, 40, 10, 0, "No", date("2026-04-05"));
    addItem("A", "Parking", 50, 50, 5, 0, "No", date("2026-03-05"));                // paid but for its fee
    addItem("A", "Parking", 50, 50, 0, 0, "Yes", date("2026-02-05"));               // paid: not listed
    addItem("A", "GAS", 33.333333333333336, 33.33, 0, 0, "No", date("2026-03-20")); // residue: settled
    addItem("GONE", "Rent", 80, 0, 0, 0, "No", date("2026-04-05"));                 // no tenant
    AppendDepositMovement(store(), "A", "Payment", ZeroMoney, 5_m);
    setBalance("A", -100, "2026-04-20");
    AppendDepositMovement(store(), "B", "Payment", ZeroMoney, 20_m);
    setBalance("B", 20, "2026-04-21");
    const std::vector<QStringList> expected = {
        {"A", "Ann", "2026-04-20", "5.00", "100.00", "Parking", "Parking", "2026-03-05", "0.00", "5.00", "5.00",
         "0.00"},
        {"A", "Ann", "2026-04-20", "5.00", "100.00", "Rent", "Rent", "2026-04-05", "60.00", "10.00", "70.00", "0.00"},
        {"A", "Ann", "2026-04-20", "5.00", "100.00", "WATER", "WATER", "2026-05-01", "30.00", "0.00", "30.00", "0.00"},
        {"B", "Bob", "2026-04-21", "20.00", "-20.00", "", "", "", "", "", "", ""},
    };
    EXPECT_EQ(rows("CURBAL"), expected);

    const QString text = pdf("CURBAL");
    EXPECT_TRUE(text.contains("Balance Information Report"));
    EXPECT_EQ(LineWith(text, "Latest Payment"), "Tenant ID Name Latest Payment Credit Balance Due");
    EXPECT_EQ(LineWith(text, "A "), "A Ann 04/20/2026 $5.00 $100.00");
    EXPECT_EQ(LineWith(text, "Bill ID"), "Bill ID Description Date Due Amount Late Fee Owed");
    EXPECT_EQ(LineWith(text, "Parking"), "Parking Parking (late fee only) 03/05/2026 $0.00 $5.00 $5.00");
    EXPECT_EQ(LineWith(text, "Rent"), "Rent Rent 04/05/2026 $60.00 $10.00 $70.00");
    EXPECT_EQ(LineWith(text, "B "), "B Bob 04/21/2026 $20.00 ($20.00)");
    EXPECT_EQ(LineWith(text, "Open items"), "Open items $90.00 $15.00 $105.00");
    EXPECT_EQ(LineWith(text, "Total"), "Total 2 tenants $25.00 $80.00");
    EXPECT_FALSE(text.contains("GONE"));
    EXPECT_TRUE(text.contains("05/10/2026 02:30 PM")) << "the print date";
    EXPECT_TRUE(text.contains("Page 1 of 1"));
    EXPECT_TRUE(text.contains("*** This report was generated by Haverlet ***"));
}

// A late fee waived with a payment is said where its item is listed: on the
// open item's line of the balances (whose fee is what is left of it, so the
// lines still add up to the balance) and in the paid bills' Fee waived.
TEST_F(Reports, AWaivedFeeIsShownWhereItsItemIsListed)
{
    tenant("A", "Ann");
    addItem("A", "Rent", 100, 0, 10, 0, "No", date("2026-04-05"));
    addItem("A", "Parking", 50, 0, 5, 0, "No", date("2026-04-06"));
    pay("A", 60_m, {"Rent"});
    EXPECT_EQ(rows("CURBAL"),
              (std::vector<QStringList>{{"A", "Ann", "2026-05-10", "0.00", "95.00", "Rent", "Rent", "2026-04-05",
                                         "40.00", "0.00", "40.00", "10.00"},
                                        {"A", "Ann", "2026-05-10", "0.00", "95.00", "Parking", "Parking", "2026-04-06",
                                         "50.00", "5.00", "55.00", "0.00"}}));
    EXPECT_EQ(definedBalance("A"), -95);
    const QString balances = pdf("CURBAL");
    EXPECT_EQ(LineWith(balances, "Rent"), "Rent Rent (late fee of $10.00 waived) 04/05/2026 $40.00 $0.00 $40.00");
    EXPECT_EQ(LineWith(balances, "Open items"), "Open items $90.00 $5.00 $95.00");
    EXPECT_EQ(LineWith(balances, "Total"), "Total 1 tenant $0.00 $95.00");

    pay("A", 40_m); // the rent paid and closed: its waiver stays on record
    const ReportParams april = period(4, 2026, 4, 2026, "A");
    EXPECT_EQ(rows("PAIDBILL", april),
              (std::vector<QStringList>{{"A", "Ann", "Rent", "2026-04-05", "100.00", "0.00", "10.00", "No"},
                                        {"A", "Ann", "Parking", "2026-04-06", "0.00", "0.00", "0.00", "No"}}));
    const QString paid = pdf("PAIDBILL", april);
    EXPECT_EQ(LineWith(paid, "Rent"), "Rent 04/05/2026 $100.00 $0.00 $10.00 No");
    EXPECT_EQ(LineWith(paid, "Total"), "Total $100.00 $0.00 $10.00");
    EXPECT_FALSE(pdf("CURBAL").contains("Rent"));
}

TEST_F(Reports, PaymentHistoryTakesWholeMonthsByPaymentDate)
{
    tenant("A", "Ann");
    payment("A", "2024-02-29", 20.25, "leap day");
    payment("B", "2023-11-01", 100, "first day"); // a tenant no longer in the register
    payment("A", "2023-10-31", 7, "before");
    payment("A", "2024-03-01", 9, "after");
    payment("A", "2024-01-15", 1751806.55, "the sale");
    const ReportParams p = period(11, 2023, 2, 2024);
    const std::vector<QStringList> got = rows("PAYHIST", p);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].mid(1), (QStringList{"2023-11-01", "B", "", "100.00", "Cash", "first day"}));
    EXPECT_EQ(got[2].mid(1), (QStringList{"2024-02-29", "A", "Ann", "20.25", "Cash", "leap day"}));

    const QString text = pdf("PAYHIST", p);
    EXPECT_TRUE(text.contains("Payment History"));
    EXPECT_TRUE(text.contains("Period November 2023 -> February 2024"));
    EXPECT_EQ(LineWith(text, "Method"), "No Date Tenant Name Amount Method Note");
    EXPECT_TRUE(LineWith(text, "leap day").endsWith("02/29/2024 A Ann $20.25 Cash leap day"));
    // Columns fit their widest value: a seven-figure total on one line.
    EXPECT_EQ(LineWith(text, "Total"), "Total $1,751,926.80");
    EXPECT_TRUE(text.contains("05/10/2026 02:30 PM")) << "the print date and time";
}

// What users typed reaches a report's table as text a spreadsheet will not run.
TEST_F(Reports, TablesDefuseWhatWasTyped)
{
    payment("=1+2", "2024-02-29", 20.25, "=cmd|'/c calc'!A1");
    EXPECT_EQ(reports.Table(store(), "PAYHIST", period(2, 2024, 2, 2024)).text(),
              "No,Date,Tenant,Tenant name,Amount,Method,Note\r\n1,2024-02-29,'=1+2,,20.25,Cash,'=cmd|'/c calc'!A1\r\n");
    Statement(
        store(),
        "INSERT INTO billtype(xCode, xDesc, Shared, DivBy) VALUES('=FX', '=HYPERLINK(\"http://x.example\",\"x\")',"
        " 'Yes', 1)")
        .exec();
    entry("=FX", 90, "2026-04-30", "2026-05-15");
    EXPECT_EQ(reports.Table(store(), "BELIST", period(4, 2026, 4, 2026)).text(),
              "Date,Bill ID,Description,Amount,Date Due\r\n"
              "2026-04-30,'=FX,\"'=HYPERLINK(\"\"http://x.example\"\",\"\"x\"\")\",90.00,2026-05-15\r\n");
}

TEST_F(Reports, BillEntriesByEntryDateWithTheBillTypesDescription)
{
    Statement(store(),
              "INSERT INTO billtype(xCode, xDesc, Shared, DivBy) VALUES('WATER', 'Water and sewage', 'Yes', 1)")
        .exec();
    entry("WATER", 90, "2026-04-30", "2026-05-15"); // entered in April, due in May: listed
    entry("Rent", 500, "2026-04-02", "2026-04-05"); // no bill type of that code
    entry("WATER", 70, "2026-03-31", "2026-04-15"); // due in April, entered in March: not listed
    const std::vector<QStringList> expected = {
        {"2026-04-02", "Rent", "", "500.00", "2026-04-05"},
        {"2026-04-30", "WATER", "Water and sewage", "90.00", "2026-05-15"},
    };
    EXPECT_EQ(rows("BELIST", period(4, 2026, 4, 2026)), expected);

    const QString text = pdf("BELIST", period(4, 2026, 4, 2026));
    EXPECT_TRUE(text.contains("Bill Entry"));
    EXPECT_EQ(LineWith(text, "Rent"), "04/02/2026 Rent $500.00 04/05/2026");
    EXPECT_EQ(LineWith(text, "Total"), "Total $590.00");
}

TEST_F(Reports, BillChartShowsOneYearOfOneBillByMonth)
{
    entry("WATER", 2500.5, "2026-03-02", "2026-03-15");
    entry("WATER", 1200, "2026-01-02", "2026-01-15");
    entry("WATER", 99, "2025-12-02", "2025-12-15"); // another year
    entry("GAS", 45, "2026-02-02", "2026-02-15");   // another bill
    ReportParams p;
    p.billId = "WATER";
    p.year = 2026;
    EXPECT_EQ(rows("BILLCHART", p),
              (std::vector<QStringList>{{"WATER", "2026", "1", "1200.00"}, {"WATER", "2026", "3", "2500.50"}}));

    const QString text = pdf("BILLCHART", p);
    EXPECT_EQ(LineWith(text, "Bill ID :"), "Bill ID : WATER, Period : 2026"); // pdftotext makes two spaces one
    EXPECT_TRUE(text.contains("Average Rate : $1,850.25"));
    EXPECT_TRUE(text.contains("Total : $3,700.50"));
    // The bars' amounts and the axis in one format, with thousands grouped; months by name.
    for (const char* shown : {"$1,200.00", "$2,500.50", "$1,000.00", "$2,000.00", "$0.00", "Jan", "Mar"})
        EXPECT_TRUE(text.contains(shown)) << shown;
    EXPECT_TRUE(text.contains("05/10/2026 02:30 PM") && text.contains("Page 1 of 1"));
}

TEST_F(Reports, TenantReportsKeepToTheirTenantAndPeriod)
{
    tenant("A", "Ann");
    movement("A", "2026-03-10", "Payment on 10 Mar 2026", 0, 50, 50);
    movement("B", "2026-03-11", "Payment of another tenant", 0, 10, 10);
    movement("A", "2026-04-01", "Pay bill : Rent", 50, 0, 0);
    movement("A", "2026-05-01", "after the period", 0, 5, 5);
    // Paid in is the stored Debit, Used the stored Credit; the tenant on every row.
    EXPECT_EQ(rows("TNDEP", period(3, 2026, 4, 2026, "A")),
              (std::vector<QStringList>{{"A", "Ann", "2026-03-10", "Payment on 10 Mar 2026", "50.00", "0.00", "50.00"},
                                        {"A", "Ann", "2026-04-01", "Pay bill : Rent", "0.00", "50.00", "0.00"}}));
    const QString deposit = pdf("TNDEP", period(3, 2026, 4, 2026, "A"));
    EXPECT_TRUE(deposit.contains("Tenant : A (Ann)"));
    EXPECT_TRUE(deposit.contains("Period : March 2026 -> April 2026"));
    EXPECT_EQ(LineWith(deposit, "Description"), "Date Description Paid in Used Balance");
    EXPECT_EQ(LineWith(deposit, "Pay bill"), "04/01/2026 Pay bill : Rent $0.00 $50.00 $0.00");
    EXPECT_EQ(LineWith(deposit, "Total"), "Total $50.00 $50.00");

    // By due date, the unpaid items too, with what was paid of them.
    addItem("A", "Rent", 100, 100, 10, 10, "Yes", date("2026-04-05"));
    addItem("A", "WATER", 30, 0, 0, 0, "No", date("2026-04-20"));
    addItem("A", "Rent", 100, 100, 0, 0, "Yes", date("2026-05-05")); // due after the period
    Statement(store(), "UPDATE baldetail SET Shared = 'Yes' WHERE BillID = 'WATER'").exec();
    EXPECT_EQ(rows("PAIDBILL", period(4, 2026, 4, 2026, "A")),
              (std::vector<QStringList>{{"A", "Ann", "Rent", "2026-04-05", "100.00", "10.00", "0.00", "No"},
                                        {"A", "Ann", "WATER", "2026-04-20", "0.00", "0.00", "0.00", "Yes"}}));
    const QString paid = pdf("PAIDBILL", period(4, 2026, 4, 2026, "A"));
    EXPECT_TRUE(paid.contains("Tenant's Paid Bill"));
    EXPECT_EQ(LineWith(paid, "Due Date"), "Bill Due Date Amount paid Fee paid Fee waived Shared");
    EXPECT_EQ(LineWith(paid, "WATER"), "WATER 04/20/2026 $0.00 $0.00 $0.00 Yes");
    EXPECT_EQ(LineWith(paid, "Rent"), "Rent 04/05/2026 $100.00 $10.00 $0.00 No");
    EXPECT_EQ(LineWith(paid, "Total"), "Total $100.00 $10.00 $0.00");
}

// The words the books keep in English are shown in the language of the desk
// wherever a report shows them: payment methods, yes and no, the expense
// categories the books start with, the deposit movements the ledger writes
// (their dates in the region's form), how a tenant gets bills. None is left
// in English in a German report, and each is shown as the translation says.
TEST_F(Reports, EveryStoredWordAReportShowsSpeaksTheDesksLanguage)
{
    tenant("A", "Ann");
    const qint64 check = payment("A", "2026-04-02", 20);
    Statement(store(), "UPDATE payentry SET Method = 'Check' WHERE xNo = :no").bind(":no", check).exec();
    payment("A", "2026-04-03", 30);
    addItem("A", "Rent", 100, 100, 0, 0, "Yes", date("2026-04-05"));
    addItem("A", "WATER", 30, 30, 0, 0, "Yes", date("2026-04-20"));
    Statement(store(), "UPDATE baldetail SET Shared = 'Yes' WHERE BillID = 'WATER'").exec();
    const QString movements[] = {DepositText::paymentOn(date("2026-04-02")),
                                 DepositText::paymentAdded(date("2026-04-03")),
                                 DepositText::payBill("Rent"),
                                 DepositText::billRemoved("GAS"),
                                 DepositText::billLowered("Rent"),
                                 DepositText::roundingToCents};
    for (const QString& desc : movements)
        movement("A", "2026-04-10", desc, 0, 1, 1);
    Statement(store(),
              "INSERT INTO expense(xDate, Payee, Amount, PropertyNo, CategoryNo) SELECT '2026-04-15', 'X', 100,"
              " 1, xNo FROM category")
        .exec();

    ApplyPlace(PlacePreferences{std::nullopt, {}, "de"});
    const ReportParams april = period(4, 2026, 4, 2026, "A");
    const QString shown = pdf("PAYHIST", april) + pdf("PAIDBILL", april) + pdf("TNDEP", april) + pdf("INCEXP", april);
    ApplyPlace(PlacePreferences{});
    for (const char* english :
         {" Cash", " Check", " Yes", " No\n", "Payment on", "was added", "Pay bill", "was removed", "was lowered",
          "Rounding", "Repairs", "Utilities", "Advertising", "Insurance"})
        EXPECT_FALSE(shown.contains(english)) << english;
    for (const char* german :
         {" Bar\n", " Scheck\n", " Ja\n", " Nein\n", "Zahlung vom 02.04.2026", "Zahlung vom 03.04.2026 hinzugefügt",
          "Rechnung Rent bezahlt", "Rechnung GAS entfernt", "Rechnung Rent gesenkt", "Rundung auf ganze Cent",
          "Reparaturen", "Versorgung", "Werbung", "Versicherungen"})
        EXPECT_TRUE(shown.contains(QString::fromUtf8(german))) << german << "\n" << shown.toStdString();
}

// Every report, laid out in German on A4 and in English on Letter, keeps
// each text within its cell as the report font's metrics measure it: a date
// or an amount on one line, a caption broken between its words only and no
// higher than its row, however long the German words; and the German
// balances take about the pages the English ones take.
TEST_F(Reports, EveryReportFitsItsCellsInGermanOnA4AndInEnglishOnLetter)
{
    tenant("A", "Annemarie-Luise");
    tenant("B", "Bob");
    for (int month = 1; month <= 12; ++month) {
        addItem("A", "Rent", 1250.5, 0, 12.5, 0, "No", QDate(2026, month, 5));
        addItem("B", "WATER", 31234.25, 10, 1312.5, 0, "No", QDate(2026, month, 20));
        payment("A", qPrintable(QDate(2026, month, 2).toString(Qt::ISODate)), 1234567.89,
                "Überweisung für die Miete und die Nebenkosten");
        movement("A", "2026-04-10", DepositText::paymentAdded(QDate(2026, month, 2)), 0, 100, 100);
    }
    setBalance("A", -7503, "2026-12-02");
    entry("WATER", 1234.56, "2026-04-01", "2026-04-20");
    Statement(store(),
              "INSERT INTO expense(xDate, Payee, Amount, PropertyNo, CategoryNo) SELECT '2026-04-15',"
              " 'Stadtwerke', 12345678, 1, xNo FROM category")
        .exec();
    ReportParams params = period(1, 2026, 12, 2026, "A");
    params.billId = "WATER";
    params.year = 2026;

    const struct
    {
        const char* language;
        PaperSize paper;
    } places[] = {{"de", PaperSize::A4}, {"en", PaperSize::Letter}};
    std::map<QString, int> balancePages;
    for (const auto& place : places) {
        ApplyPlace(PlacePreferences{place.paper, {}, place.language});
        for (const TRptColection::Report& report : TRptColection::reports()) {
            const ReportPages pages(reports.Document(store(), report.code, params, QDateTime({2026, 5, 10}, {14, 30})));
            EXPECT_EQ(pages.cutTexts(), QStringList()) << place.language << ' ' << report.code.toStdString();
            if (report.code == "CURBAL")
                balancePages[place.language] = pages.count();
        }
    }
    ApplyPlace(PlacePreferences{});
    EXPECT_LE(balancePages["de"], balancePages["en"] + 1);
}

// A spreadsheet keeps the columns' English names in its first row for
// programs; in another language its second row gives the captions the report
// prints, the security deposit and the credit told apart.
TEST_F(Reports, ASpreadsheetInGermanCarriesTheCaptionsUnderTheNames)
{
    tenant("A", "Ann");
    const CsvTable table = reports.Table(store(), "RENTROLL", {});
    const QString file = home.filePath("roll.xlsx");
    ApplyPlace(PlacePreferences{std::nullopt, {}, "de"});
    WriteXlsx(reports.Table(store(), "RENTROLL", {}), TRptColection::shownTitle(*TRptColection::find("RENTROLL")),
              file);
    ApplyPlace(PlacePreferences{});
    const QJsonObject book = ReadXlsx(file);
    EXPECT_EQ(book["sheet"].toString(), "Mieterliste");
    const QJsonArray rows = book["rows"].toArray();
    ASSERT_EQ(rows.size(), 3);
    const auto row = [&](int r) {
        QStringList cells;
        for (const QJsonValue& cell : rows[r].toArray())
            cells << cell.toObject()["value"].toString();
        return cells;
    };
    EXPECT_EQ(row(0), table.header);
    EXPECT_EQ(row(1).mid(6), QStringList({"Miete", "Kaution", "Guthaben", "Offener Saldo"}));
    EXPECT_EQ(row(2).value(0), "A");
    // In English the names are the captions: one header row.
    WriteXlsx(table, "Rent Roll", file);
    EXPECT_EQ(ReadXlsx(file)["rows"].toArray().size(), 2);
}

TEST_F(Reports, RefusesWhatTheSelectionRefuses)
{
    const auto refusal = [this](const QString& code, const ReportParams& p) {
        try {
            reports.Document(store(), code, p, {});
        } catch (const Refusal& e) {
            return e.message();
        }
        return QString();
    };
    EXPECT_EQ(refusal("TNDEP", period(1, 2026, 2, 2026, "  ")), "Tenant ID can not be blank");
    EXPECT_EQ(refusal("PAIDBILL", period(1, 2026, 2, 2026)), "Tenant ID can not be blank");
    EXPECT_TRUE(refusal("PAYHIST", period(3, 2026, 2, 2026)).startsWith("The period ends before it begins"));
    EXPECT_EQ(refusal("BILLCHART", {}), "Bill ID can not be blank");
    EXPECT_EQ(refusal("CURBAL", period(3, 2026, 2, 2026)), "") << "the balance report asks for nothing";
    // A tenant ID that no tenant has, nor had, would print an empty report.
    EXPECT_EQ(refusal("TNDEP", period(1, 2026, 2, 2026, "ZZ")), "Tenant ID ZZ does not exist");
    EXPECT_THROW(reports.Table(store(), "PAIDBILL", period(1, 2026, 2, 2026, "ZZ")), Refusal);
}

// The layout engine on documents made for the purpose.
namespace {

ReportDocument table(int rows, const QString& note = {})
{
    ReportDocument doc("Layout");
    doc.captions << "Caption line";
    doc.columnSets = {{{"Number", 1, Qt::AlignRight}, {"Text", 4}}};
    for (int i = 1; i <= rows; ++i)
        doc.addRow({QString::number(i), note.isEmpty() ? QString("row %1").arg(i) : note});
    return doc;
}

class Layout : public ::testing::Test
{
protected:
    QString write(ReportDocument doc, const QString& name = "layout.pdf")
    {
        const QString file = dir.filePath(name);
        const ReportPages pages(std::move(doc));
        WritePdf(pages, file);
        EXPECT_EQ(PdfPages(file), pages.count());
        return file;
    }
    // The page (1-based) holding `text`; 0 when none does.
    int pageOf(const QString& file, const QString& text)
    {
        for (int page = 1; page <= PdfPages(file); ++page)
            if (PdfText(file, page).contains(text))
                return page;
        return 0;
    }
    QTemporaryDir dir;
};

} // namespace

TEST_F(Layout, LongReportsRepeatTheirHeadingOnEveryPage)
{
    const QString file = write(table(150));
    const int pages = PdfPages(file);
    ASSERT_GE(pages, 3);
    int listed = 0;
    for (int page = 1; page <= pages; ++page) {
        const QString text = PdfText(file, page);
        EXPECT_TRUE(text.contains("Layout") && text.contains("Caption line")) << page;
        EXPECT_EQ(LineWith(text, "Number"), "Number Text") << page;
        EXPECT_TRUE(text.contains(QString("Page %1 of %2").arg(page).arg(pages))) << page;
        listed += int(text.count(QRegularExpression("row \\d+")));
    }
    EXPECT_EQ(listed, 150) << "every row once";
}

TEST_F(Layout, ABlockStaysWithItsHeading)
{
    // Fill the first page but for a few lines, then a block of eight lines.
    const int perPage = [&] {
        const QString f = write(table(120));
        return int(PdfText(f, 1).count(QRegularExpression("row \\d+")));
    }();
    ReportDocument doc = table(perPage - 3);
    ReportBlock& block = doc.addBlock(2);
    block.row({"", "HEADING"});
    for (int i = 0; i < 7; ++i)
        block.row({"", QString("member %1").arg(i)});
    const QString file = write(std::move(doc));
    EXPECT_EQ(pageOf(file, "HEADING"), 2);
    EXPECT_EQ(pageOf(file, "member 6"), 2);

    // A block longer than a page breaks, and its next page opens with its heading again.
    ReportDocument tall = table(1);
    ReportBlock& longBlock = tall.addBlock(2);
    longBlock.row({"", "TALL HEADING"});
    for (int i = 0; i < perPage + 10; ++i)
        longBlock.row({"", QString("part %1").arg(i)});
    longBlock.continuation.push_back({ReportLine::Row, 0, {"", "TALL HEADING (continued)"}, ReportLine::Bold, 0});
    const QString tallFile = write(std::move(tall));
    EXPECT_EQ(pageOf(tallFile, "TALL HEADING"), 1);
    EXPECT_EQ(pageOf(tallFile, "part 0"), 1);
    const int second = pageOf(tallFile, QString("part %1").arg(perPage + 9));
    EXPECT_EQ(second, 2);
    EXPECT_TRUE(PdfText(tallFile, 2).contains("TALL HEADING (continued)"));
}

// Blocks made on demand (a long report's) are laid out and drawn as the same
// blocks held: the same pages, each opening where it should, also part-way
// through a block that runs over three pages, its heading again on each.
TEST_F(Layout, BlocksMadeOnDemandGiveTheSamePagesAsBlocksHeld)
{
    std::vector<ReportBlock> blocks;
    const auto rows = [&](const QString& what) {
        for (int i = 0; i < 30; ++i)
            blocks.emplace_back().row({QString::number(i), QString("%1 %2").arg(what).arg(i)});
    };
    rows("before");
    ReportBlock& tall = blocks.emplace_back();
    tall.keepTogether = 2;
    tall.row({"", "TALL HEADING"});
    for (int i = 0; i < 150; ++i)
        tall.row({"", QString("part %1").arg(i)});
    tall.continuation.push_back({ReportLine::Row, 0, {"", "TALL HEADING (continued)"}, ReportLine::Bold, 0});
    rows("after");

    ReportDocument held = table(0);
    held.blocks = blocks;
    ReportDocument made = table(0);
    made.blockSource = [blocks](qsizetype from, const ReportDocument::Take& take) {
        for (size_t i = size_t(from); i < blocks.size(); ++i)
            if (!take(blocks[i]))
                return;
    };
    const QString heldFile = write(std::move(held), "held.pdf");
    const QString madeFile = write(std::move(made), "made.pdf");
    const int pages = PdfPages(heldFile);
    ASSERT_GE(pages, 5);
    EXPECT_EQ(PdfPages(madeFile), pages);
    for (int page = 1; page <= pages; ++page)
        EXPECT_EQ(PdfText(madeFile, page), PdfText(heldFile, page)) << page;
    const int first = pageOf(madeFile, "part 0"), last = pageOf(madeFile, "part 149");
    EXPECT_GE(last - first, 2);
    for (int page = first + 1; page <= last; ++page)
        EXPECT_TRUE(PdfText(madeFile, page).contains("TALL HEADING (continued)")) << page;
    EXPECT_EQ(pageOf(madeFile, "after 29"), pages);
}

TEST_F(Layout, ATextTooWideForItsColumnWrapsInsteadOfBeingCut)
{
    const QString note = "A note long enough to need three lines in its column, ending in "
                         "Averyveryverylongwordwithoutanyplacetobreakitatallanywhere";
    const QString text = PdfText(write(table(1, note))).simplified();
    EXPECT_TRUE(text.contains("A note long enough"));
    QString joined = text;
    joined.remove(' ');
    EXPECT_TRUE(joined.contains("Averyveryverylongwordwithoutanyplacetobreakitatallanywhere")) << qPrintable(text);
}

namespace {

// Whether fontconfig knows an installed font with character `c`: the
// system's own answer, asked apart from the program's check.
bool anyFontHas(char32_t c)
{
    QProcess fc;
    fc.start("fc-list", {QString(":charset=%1").arg(uint(c), 0, 16), "family"});
    fc.waitForFinished(60000);
    return !fc.readAllStandardOutput().trimmed().isEmpty();
}

} // namespace

// A name in a script the report's own font lacks is drawn from an installed
// font that has it; a character that no font has is said in the report
// instead of passing as the empty boxes it prints as.
TEST_F(Layout, CharactersFromOtherFontsAreDrawnAndThoseOfNoneAreSaid)
{
    if (QStandardPaths::findExecutable("fc-list").isEmpty())
        GTEST_SKIP() << "fc-list is not installed";
    const QString chinese = QString::fromUtf8("王小明");
    ASSERT_TRUE(anyFontHas(U'王')) << "no Chinese font installed (fonts-wqy-microhei)";
    // The first of a few rare scripts' letters that no installed font has.
    char32_t none = 0;
    for (const char32_t c : {U'\U00013000', U'\U00012000', U'\U00010900', U'\U0001E900', U'\u0F40'})
        if (!anyFontHas(c)) {
            none = c;
            break;
        }

    ReportDocument doc = table(1, chinese);
    if (none)
        doc.addRow({"2", QString::fromUcs4(&none, 1)});
    EXPECT_EQ(UndrawableCharacters(doc), none ? QList<char32_t>{none} : QList<char32_t>{});
    const QString file = write(std::move(doc));
    const QString text = PdfText(file);
    EXPECT_TRUE(text.contains(chinese)) << qPrintable(text);
    if (!none)
        GTEST_SKIP() << "every candidate character has an installed font";
    // The character itself prints as a box, which a reader cannot copy.
    const QString said = QString("(U+%1), printed as empty boxes").arg(QString::number(uint(none), 16).toUpper());
    EXPECT_TRUE(
        LineWith(text, "No installed font has").endsWith(said + ": install a font that has them (Noto has most)."))
        << qPrintable(text);
}

// A report's table as a spreadsheet: numbers, money and dates as numbers
// with their formats, text as text (never a formula), every part well formed.
namespace {

CsvTable sheetTable()
{
    CsvTable t;
    t.header = {"No", "Date", "Tenant", "Amount", "Note"};
    t.rows = {{CsvNumber(1), CsvDate(QDate(2026, 5, 10)), "Zürich", CsvMoney(1751806.55_m), "=1+1"},
              {CsvNumber(2), CsvDate(QDate()), "A2", CsvMoney(-15_m), QString(" tab\there, bell\a ")}};
    return t;
}

} // namespace

TEST(Xlsx, NumbersDatesAndMoneyKeepTheirKinds)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("payments.xlsx");
    WriteXlsx(sheetTable(), "Payment History", file);
    const QJsonObject book = ReadXlsx(file);
    ASSERT_FALSE(book.isEmpty()) << "not a spreadsheet Python can read";
    EXPECT_EQ(book["sheet"].toString(), "Payment History");
    const QJsonArray rows = book["rows"].toArray();
    ASSERT_EQ(rows.size(), 3);
    auto cell = [&](int row, int column) { return rows[row].toArray()[column].toObject(); };
    EXPECT_EQ(cell(0, 3)["value"].toString(), "Amount");
    const QJsonObject number = cell(1, 0), date = cell(1, 1), text = cell(1, 2), money = cell(1, 3);
    EXPECT_EQ(number["type"].toString(), "n");
    EXPECT_EQ(number["value"].toDouble(), 1);
    EXPECT_EQ(date["type"].toString(), "n");
    EXPECT_EQ(date["value"].toDouble(), 46152); // days since 30 December 1899
    EXPECT_EQ(date["format"].toString(), "yyyy-mm-dd");
    EXPECT_EQ(text["value"].toString(), "Zürich");
    EXPECT_EQ(money["type"].toString(), "n");
    EXPECT_EQ(money["value"].toDouble(), 1751806.55);
    EXPECT_EQ(money["format"].toString(), "#,##0.00");
    EXPECT_EQ(cell(1, 4)["type"].toString(), "s") << "a formula's text stays text";
    EXPECT_EQ(cell(1, 4)["value"].toString(), "=1+1");
    // An empty cell is left out; what XML can not hold is dropped, spaces kept.
    EXPECT_EQ(cell(2, 1)["ref"].toString(), "C3");
    EXPECT_EQ(cell(2, 2)["value"].toDouble(), -15);
    EXPECT_EQ(cell(2, 3)["value"].toString(), " tab\there, bell ");
}

TEST(Xlsx, LibreOfficeReadsWhatItShows)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("payments.xlsx");
    WriteXlsx(sheetTable(), "Payment History", file);
    const QString csv = LibreOfficeCsv(file, dir.path());
    if (csv.isNull())
        GTEST_SKIP() << "LibreOffice is not installed";
    const QStringList lines = csv.split(QRegularExpression("\r?\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3) << csv.toStdString();
    // LibreOffice quotes every text; numbers and dates as their formats show them.
    EXPECT_EQ(lines[0], "\"No\",\"Date\",\"Tenant\",\"Amount\",\"Note\"");
    EXPECT_EQ(lines[1], "1,2026-05-10,\"Zürich\",\"1,751,806.55\",\"=1+1\"");
    EXPECT_TRUE(lines[2].startsWith("2,,\"A2\",-15.00,")) << lines[2].toStdString();
}

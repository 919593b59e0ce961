// haverlet-cli report: the same reports as the gallery, as PDF files with real
// text and as CSV tables, with the same refusals.
#include "CliProcessTest.h"
#include "PdfText.h"
#include "XlsxRead.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Fixture with one payment and a shared bill, plus helpers that write a report into the home
// folder and read it back.
class CliReports : public CliProcessTest
{
protected:
    // Two tenants sharing a water bill of 90 entered today, 10 May; one of
    // them pays 30 of her share.
    void SetUp() override
    {
        ok({"tenant", "add", "A1", "--first", "Ann"});
        ok({"tenant", "add", "B2", "--first", "Bob"});
        // The description and the payment note hold commas, double quotes and a non-ASCII letter,
        // so CSV quoting and UTF-8 output are tested by every report that shows them.
        ok({"billtype", "add", "WATER", "--desc", "Water, \"hot\" and cold"});
        // --all gives both tenants a share of the 90: 45 each.
        ok({"billtype", "assign", "WATER", "--all"});
        ok({"bill", "enter", "WATER", "--amount", "90", "--due", "2026-05-20"});
        ok({"pay", "A1", "30", "--note", "Überweisung, \"May\""});
    }
    QString file(const QString& name) const { return home.filePath(name); }
    // Writes the report as a PDF file and reads its text back.
    QString pdf(QStringList args)
    {
        // "report" goes in front and the output option after the caller's arguments; every call
        // writes over the same report.pdf.
        args.prepend("report");
        args << "--pdf" << file("report.pdf");
        ok(args);
        return PdfText(file("report.pdf"));
    }
    QString csv(QStringList args)
    {
        args.prepend("report");
        args << "--csv" << file("report.csv");
        ok(args);
        QFile f(file("report.csv"));
        // EXPECT rather than ASSERT because gtest's ASSERT macros only work in functions returning
        // void; a failed open yields an empty string, and the caller's comparison then fails.
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QString::fromUtf8(f.readAll());
    }
};

} // namespace

TEST_F(CliReports, PdfFilesHoldEveryReportAsText)
{
    // The command prints the file's path and its page count.
    EXPECT_EQ(ok({"report", "CURBAL", "--pdf", file("balances.pdf")}), file("balances.pdf") + ": 1 page\n");
    const QString balances = PdfText(file("balances.pdf"));
    EXPECT_TRUE(balances.contains("Balance Information Report"));
    EXPECT_EQ(LineWith(balances, "Tenant ID"), "Tenant ID Name Latest Payment Credit Balance Due");
    // A1's share of 45 less her 30 leaves 15; B2 paid nothing, so his line has no latest payment
    // date and owes 45; the total is 60.
    EXPECT_EQ(LineWith(balances, "A1"), "A1 Ann 05/10/2026 $0.00 $15.00");
    EXPECT_EQ(LineWith(balances, "B2"), "B2 Bob $0.00 $45.00");
    const QString water = "WATER Water, \"hot\" and cold 05/20/2026";
    // simplified() folds line breaks and runs of spaces, so each tenant's bill line is found once
    // whether or not it wraps.
    EXPECT_EQ(balances.simplified().count(water + " $15.00 $0.00 $15.00"), 1);
    EXPECT_EQ(balances.simplified().count(water + " $45.00 $0.00 $45.00"), 1);
    EXPECT_EQ(LineWith(balances, "Total"), "Total 2 tenants $0.00 $60.00");

    const QString payments = pdf({"payhist", "--from", "2026-05", "--to", "2026-05"}); // any letter case
    EXPECT_TRUE(payments.contains("Payment History"));
    EXPECT_TRUE(payments.contains("Period May 2026 -> May 2026"));
    EXPECT_EQ(LineWith(payments, "A1"), "1 05/10/2026 A1 Ann $30.00 Cash Überweisung, \"May\"");
    EXPECT_EQ(LineWith(payments, "Total"), "Total $30.00");

    const QString bills = pdf({"BELIST", "--from", "2026-05", "--to", "2026-05"});
    EXPECT_EQ(LineWith(bills, "WATER"), "05/10/2026 WATER Water, \"hot\" and cold $90.00 05/20/2026");
    EXPECT_EQ(LineWith(bills, "Total"), "Total $90.00");

    // With only May's 90 in 2026, the average rate is 90.
    const QString chart = pdf({"BILLCHART", "--bill", "WATER", "--year", "2026"});
    EXPECT_TRUE(chart.contains("Bill Chart"));
    EXPECT_EQ(LineWith(chart, "Average Rate"), "Average Rate : $90.00");
    EXPECT_EQ(LineWith(chart, "Total :"), "Total : $90.00");

    const QString paid = pdf({"PAIDBILL", "--tenant", "A1", "--from", "2026-05", "--to", "2026-05"});
    EXPECT_TRUE(paid.contains("Tenant : A1 (Ann)"));
    EXPECT_TRUE(paid.contains("Period : May 2026 -> May 2026"));
    // The last column says "Yes": the water bill is shared, as the CSV's Shared heading shows.
    EXPECT_EQ(LineWith(paid, "WATER"), "WATER 05/20/2026 $30.00 $0.00 $0.00 Yes");
    EXPECT_EQ(LineWith(paid, "Total"), "Total $30.00 $0.00 $0.00");

    const QString deposit = pdf({"TNDEP", "--tenant", "B2", "--from", "2026-05", "--to", "2026-05"});
    EXPECT_EQ(LineWith(deposit, "Description"), "Date Description Paid in Used Balance");
}

TEST_F(CliReports, CsvFilesAreUtf8WithQuotedFields)
{
    // A field with a comma or double quote is wrapped in quotes, with each inner quote doubled;
    // lines end in CRLF, dates are ISO and amounts have two decimals and no currency sign.
    EXPECT_EQ(csv({"PAYHIST", "--from", "2026-05", "--to", "2026-05"}),
              "No,Date,Tenant,Tenant name,Amount,Method,Note\r\n"
              "1,2026-05-10,A1,Ann,30.00,Cash,\"Überweisung, \"\"May\"\"\"\r\n");
    // A period from April still holds only the one bill entered in May.
    EXPECT_EQ(csv({"BELIST", "--from", "2026-04", "--to", "2026-05"}),
              "Date,Bill ID,Description,Amount,Date Due\r\n"
              "2026-05-10,WATER,\"Water, \"\"hot\"\" and cold\",90.00,2026-05-20\r\n");
    // One row per tenant and bill, with the tenant's columns repeated on each; B2's latest payment
    // is empty.
    EXPECT_EQ(csv({"CURBAL"}),
              "Tenant ID,Tenant name,Latest Payment,Deposit Held,Balance Due,Bill ID,Description,Date Due,Amount,"
              "Late Fee,Owed,Fee waived\r\n"
              "A1,Ann,2026-05-10,0.00,15.00,WATER,\"Water, \"\"hot\"\" and cold\",2026-05-20,15.00,0.00,15.00,0.00\r\n"
              "B2,Bob,,0.00,45.00,WATER,\"Water, \"\"hot\"\" and cold\",2026-05-20,45.00,0.00,45.00,0.00\r\n");
    EXPECT_EQ(csv({"PAIDBILL", "--tenant", "A1", "--from", "2026-05", "--to", "2026-05"}),
              "Tenant ID,Tenant name,Bill,Due Date,Amount paid,Fee paid,Fee waived,Shared\r\n"
              "A1,Ann,WATER,2026-05-20,30.00,0.00,0.00,Yes\r\n");
    // One row per month with an amount: here only May.
    EXPECT_EQ(csv({"BILLCHART", "--bill", "WATER", "--year", "2026"}),
              "Bill ID,Year,Month,Amount\r\nWATER,2026,5,90.00\r\n");
}

// The statement of the period: what the tenants paid, by bill, the landlord's
// expenses by category with the form's line, and the net; the form's summary
// line by line for the property.
TEST_F(CliReports, TheStatementOfAPeriodAndTheFormsSummary)
{
    ok({"issuer", "add", "Fix-It"});
    ok({"expense", "add", "--payee", "Fix-It", "--amount", "50", "--category", "Repairs", "--date", "2026-05-02"});
    ok({"paybill", "add", "--entry", "1", "--amount", "90", "--status", "PAID", "--type", "Cash"});
    EXPECT_EQ(csv({"INCEXP", "--from", "2026-05", "--to", "2026-05"}),
              "Section,Line,Description,Amount\r\n"
              "Income,,\"WATER (Water, \"\"hot\"\" and cold)\",30.00\r\n"
              "Income,,Late fees,0.00\r\n"
              "Expense,14,Repairs,50.00\r\n"
              "Expense,17,Utilities,90.00\r\n");
    // Net income is 30 - 140 = -110, shown in parentheses.
    const QString statement = pdf({"INCEXP", "--from", "2026-05", "--to", "2026-05", "--property", "My property"});
    for (const char* text : {"Income and Expenses", "Property : My property", "Total income", "$30.00",
                             "Total expenses", "$140.00", "Net income", "($110.00)"})
        EXPECT_TRUE(statement.contains(text)) << text << "\n" << statement.toStdString();

    const QString form = csv({"SCHEDE", "--from", "2026-01", "--to", "2026-12"});
    const QStringList lines = form.split("\r\n", Qt::SkipEmptyParts);
    // A year of the form's lines, one amount column per property: the header and 18 lines.
    ASSERT_EQ(lines.size(), 19) << form.toStdString();
    EXPECT_EQ(lines[0], "Line,Description,My property");
    EXPECT_EQ(lines[1], "3,Rents received,30.00");
    EXPECT_EQ(lines[11], "14,Repairs,50.00");
    EXPECT_EQ(lines[14], "17,Utilities,90.00");
    EXPECT_EQ(lines[17], "20,Total expenses,140.00");
    // In CSV a loss is a plain minus sign.
    EXPECT_EQ(lines[18], "21,Income or (loss),-110.00");
    // SCHEDE without --to is a usage error.
    EXPECT_EQ(run({"report", "SCHEDE", "--from", "2026-01", "--csv", file("x.csv")}).code, 2);
}

// A security deposit held apart from the balance, returned with its
// deductions, and its statement; each refusal writes nothing.
TEST_F(CliReports, ASecurityDepositIsReturnedWithItsStatement)
{
    ok({"secdep", "receive", "A1", "--amount", "1000", "--date", "2026-05-01"});
    ok({"secdep", "receive", "B2", "--amount", "1000"});
    // The deposit is held apart: A1 still owes 15 with 1000 held.
    EXPECT_TRUE(ok({"balances"}).contains("\"Balance\": -15")) << "A1 owes the rest of her share still";
    const struct
    {
        QStringList args;
        int code;
        const char* err;
    } refused[] = {
        {{"secdep", "receive", "NOBODY", "--amount", "10"}, 1, "Tenant ID NOBODY does not exist"},
        {{"secdep", "receive", "A1", "--amount", "-10"}, 1, "Security Deposit Amount must be higher than zero"},
        {{"secdep", "return", "A1", "--deduct", "", "80"}, 1, "Deduction Name can not be empty"},
        {{"secdep", "return", "A1", "--deduct", "Paint", "-80"}, 1, "Deduction Amount of Paint must be higher"},
        {{"secdep", "return", "A1", "--deduct", "Paint"}, 2, "--deduct needs a name and an amount"},
        {{"secdep", "return", "A1", "--deduct", "Paint", "ten"}, 2, "--deduct"},
    };
    for (const auto& c : refused) {
        const CliResult r = run(c.args);
        EXPECT_EQ(r.code, c.code) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(c.err)) << r.err.toStdString();
    }
    // The refusals added no deposit.
    EXPECT_EQ(count("secdeposit"), 2);

    const QJsonObject a1 =
        QJsonDocument::fromJson(
            ok({"secdep", "return", "A1", "--deduct", "Cleaning", "80", "--deduct", "Broken window", "120"}).toUtf8())
            .object();
    // The refund is 1000 - 80 - 120 = 800; the deposit is returned today, 10 May, and nothing is
    // held after.
    EXPECT_EQ(a1["Refund"].toDouble(), 800);
    EXPECT_EQ(a1["Held"].toDouble(), 0);
    EXPECT_EQ(a1["Returned"].toString(), "2026-05-10");
    EXPECT_EQ(a1["Deductions"].toArray().size(), 2);
    // A deposit already returned can't be returned again.
    const CliResult again = run({"secdep", "return", "A1"});
    EXPECT_EQ(again.code, 1);
    EXPECT_TRUE(again.err.contains("The security deposit of A1 was returned on")) << again.err.toStdString();
    ok({"secdep", "return", "B2", "--deduct", "New carpet", "1200"});

    const QJsonArray list = QJsonDocument::fromJson(ok({"secdep", "list"}).toUtf8()).array();
    ASSERT_EQ(list.size(), 2);
    // B2's deduction of 1200 from 1000 leaves 200 owed and no refund; list[1] is B2.
    EXPECT_EQ(list[1].toObject()["Owed"].toDouble(), 200);
    EXPECT_EQ(list[1].toObject()["Refund"].toDouble(), 0);

    const QString statement = pdf({"SECDEP", "--tenant", "A1"});
    for (const char* text :
         {"Security Deposit Statement", "A1", "Security deposit received", "$1,000.00", "Deduction: Cleaning",
          "($80.00)", "Deduction: Broken window", "($120.00)", "Refund", "$800.00"})
        EXPECT_TRUE(statement.contains(text)) << text << "\n" << statement.toStdString();
    const QString owed = pdf({"SECDEP", "--tenant", "B2"});
    for (const char* text : {"Deduction: New carpet", "($1,200.00)", "Still owed", "$200.00"})
        EXPECT_TRUE(owed.contains(text)) << text << "\n" << owed.toStdString();
    // Deductions are negative and the refund positive, each dated the day of return; the receipt
    // keeps its 1 May date.
    EXPECT_EQ(csv({"SECDEP", "--tenant", "A1"}),
              "Tenant ID,Tenant name,Date,Description,Amount\r\n"
              "A1,Ann,2026-05-01,Security deposit received,1000.00\r\n"
              "A1,Ann,2026-05-10,Deduction: Cleaning,-80.00\r\n"
              "A1,Ann,2026-05-10,Deduction: Broken window,-120.00\r\n"
              "A1,Ann,2026-05-10,Refund,800.00\r\n");
    // SECDEP takes no period, so --from and --to are a usage error.
    EXPECT_EQ(
        run({"report", "SECDEP", "--tenant", "A1", "--from", "2026-05", "--to", "2026-05", "--csv", file("x.csv")})
            .code,
        2);

    // The days to return a deposit are a setting.
    EXPECT_EQ(QJsonDocument::fromJson(ok({"settings", "show"}).toUtf8()).object()["DepositReturnDays"].toInt(), 30);
    ok({"settings", "set", "--deposit-days", "14"});
    EXPECT_EQ(QJsonDocument::fromJson(ok({"settings", "show"}).toUtf8()).object()["DepositReturnDays"].toInt(), 14);
    // Zero days is refused with exit 1.
    EXPECT_EQ(run({"settings", "set", "--deposit-days", "0"}).code, 1);
}

// The rent roll of this month: each tenant's rent in force, the security
// deposit held, the credit and the balance due, and their totals.
TEST_F(CliReports, TheRentRollOfThisMonth)
{
    ok({"private", "add", "A1", "Rent", "--amount", "900", "--day", "1"});
    ok({"tenant", "edit", "B2", "--move-in", "2026-01-01", "--move-out", "2026-06-30"});
    ok({"secdep", "receive", "A1", "--amount", "1000"});
    // Rent of 900 due on day 1 already falls in May, so A1 owes 900 and the water's 15: 915. B2
    // has no private rent, so his rent is 0.
    EXPECT_EQ(csv({"RENTROLL"}),
              "Tenant ID,Tenant name,Property,Unit,Move-in,Move-out,Rent,Deposit Held,Credit,Balance Due\r\n"
              "A1,Ann,My property,,,,900.00,1000.00,0.00,915.00\r\n"
              "B2,Bob,My property,,2026-01-01,2026-06-30,0.00,0.00,0.00,45.00\r\n");
    const QString roll = pdf({"RENTROLL", "--property", "My property"});
    // The totals: 900 rent, 1000 held and 915 + 45 = 960 due.
    for (const char* text :
         {"Rent Roll", "Month : May 2026", "Property : My property", "2 tenants", "$900.00", "$1,000.00", "$960.00"})
        EXPECT_TRUE(roll.contains(text)) << text << "\n" << roll.toStdString();
    // The rent roll takes no --tenant.
    EXPECT_EQ(run({"report", "RENTROLL", "--tenant", "A1", "--csv", file("x.csv")}).code, 2);
}

TEST_F(CliReports, SpreadsheetsKeepNumbersAndDates)
{
    // The count printed is of data rows; the header is not counted.
    EXPECT_EQ(ok({"report", "PAYHIST", "--from", "2026-05", "--to", "2026-05", "--xlsx", file("payments.xlsx")}),
              file("payments.xlsx") + ": 1 row\n");
    const QJsonObject book = ReadXlsx(file("payments.xlsx"));
    EXPECT_EQ(book["sheet"].toString(), "Payment History");
    const QJsonArray rows = book["rows"].toArray();
    ASSERT_EQ(rows.size(), 2);
    QStringList header;
    for (const QJsonValue c : rows[0].toArray())
        header << c.toObject()["value"].toString();
    EXPECT_EQ(header, QStringList({"No", "Date", "Tenant", "Tenant name", "Amount", "Method", "Note"}));
    const QJsonArray payment = rows[1].toArray();
    // The date is a cell with a date format and the amount a number, not text.
    EXPECT_EQ(payment[1].toObject()["format"].toString(), "yyyy-mm-dd");
    EXPECT_EQ(payment[4].toObject()["value"].toDouble(), 30);
    EXPECT_EQ(payment[6].toObject()["value"].toString(), "Überweisung, \"May\"");
}

TEST_F(CliReports, UsageErrorsAndRefusals)
{
    const QString out = file("out.pdf");
    struct Case
    {
        QStringList args;
        int code;
        const char* err;
    };
    // Code 2 marks arguments the command line can't take: a missing or unknown report, a missing
    // or unwanted option, not exactly one output, a month or year that doesn't parse. Code 1 marks
    // values that parse but are refused: a blank tenant, a period ending before it begins, year 0,
    // an empty bill ID, a missing folder.
    const Case cases[] = {
        {{"report"}, 2, "missing argument"},
        {{"report", "NOPE", "--pdf", out}, 2, "unknown report 'NOPE'"},
        {{"report", "PAYHIST", "--to", "2026-05", "--pdf", out}, 2, "PAYHIST needs --from"},
        {{"report", "TNDEP", "--from", "2026-05", "--to", "2026-05", "--pdf", out}, 2, "TNDEP needs --tenant"},
        {{"report", "BILLCHART", "--bill", "WATER", "--pdf", out}, 2, "BILLCHART needs --year"},
        {{"report", "CURBAL", "--tenant", "A1", "--pdf", out}, 2, "CURBAL takes no --tenant"},
        {{"report", "CURBAL"}, 2, "one of --pdf FILE, --csv FILE and --xlsx FILE"},
        {{"report", "CURBAL", "--pdf", out, "--csv", out}, 2, "one of --pdf FILE, --csv FILE and --xlsx FILE"},
        {{"report", "CURBAL", "--csv", out, "--xlsx", out}, 2, "one of --pdf FILE, --csv FILE and --xlsx FILE"},
        {{"report", "PAYHIST", "--from", "2026-13", "--to", "2026-05", "--pdf", out}, 2, "is not a month (YYYY-MM)"},
        {{"report", "PAYHIST", "--from", "May", "--to", "2026-05", "--pdf", out}, 2, "is not a month (YYYY-MM)"},
        {{"report", "BILLCHART", "--bill", "WATER", "--year", "20x6", "--pdf", out}, 2, "is not a whole number"},
        {{"report", "TNDEP", "--tenant", " ", "--from", "2026-05", "--to", "2026-05", "--pdf", out},
         1,
         "Tenant ID can not be blank"},
        {{"report", "PAYHIST", "--from", "2026-05", "--to", "2026-04", "--pdf", out},
         1,
         "The period ends before it begins"},
        {{"report", "BILLCHART", "--bill", "WATER", "--year", "0", "--pdf", out}, 1, "is not a valid year"},
        {{"report", "BILLCHART", "--bill", "", "--year", "2026", "--pdf", out}, 1, "Bill ID can not be blank"},
        {{"report", "CURBAL", "--pdf", file("no/such/folder/out.pdf")}, 1, "does not exist"},
    };
    for (const Case& c : cases) {
        const CliResult r = run(c.args);
        EXPECT_EQ(r.code, c.code) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(c.err)) << c.args.join(' ').toStdString() << ": " << r.err.toStdString();
    }
    // Every case but the last writes to out.pdf, so its absence shows none of them left a file.
    EXPECT_FALSE(QFile::exists(out)) << "no refused report leaves a file";
}

// The paper and the region are the desk's: the system's locale decides until
// one is chosen, and the United States forms stay as they are for en_US and C.
TEST_F(CliReports, PaperAndRegionOfTheDesk)
{
    struct Case
    {
        const char* locale;
        QStringList place; // options of `settings place`; none: the system's
        const char* paper;
        const char* paymentLine;
        const char* heading; // the report's title and captions, in the system's language: none is chosen
    };
    // C and en_US give letter paper, month-first dates and dollars; de_DE gives A4, day-first
    // dates, euros after the amount and German words; a chosen paper or region overrides the
    // locale's; en_GB gives A4 and pounds with English words.
    const Case cases[] = {
        {"C.UTF-8", {}, "(letter)", "1 05/10/2026 A1 Ann $30.00 Cash", "Payment History"},
        {"en_US.UTF-8", {}, "(letter)", "1 05/10/2026 A1 Ann $30.00 Cash", "Payment History"},
        {"de_DE.UTF-8", {}, "(A4)", "1 10.05.2026 A1 Ann 30,00 € Bar", "Zahlungsverlauf"},
        {"de_DE.UTF-8", {"--paper", "letter"}, "(letter)", "1 10.05.2026 A1 Ann 30,00 € Bar", "Zahlungsverlauf"},
        {"C.UTF-8", {"--region", "en_GB"}, "(A4)", "1 10/05/2026 A1 Ann £30.00 Cash", "Payment History"},
        // The region and the language are apart: German words, the United States' forms.
        {"de_DE.UTF-8",
         {"--region", "en_US", "--paper", "system"},
         "(letter)",
         "1 05/10/2026 A1 Ann $30.00 Bar",
         "Zahlungsverlauf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale + (" " + c.place.join(' ')).toStdString());
        // LC_ALL sets the locale each later command runs under.
        environment["LC_ALL"] = c.locale;
        // Paper and region go back to the system's before each case, so one case's choices don't
        // carry into the next.
        ok({"settings", "place", "--paper", "system", "--region", "system"});
        if (!c.place.isEmpty())
            ok(QStringList{"settings", "place"} + c.place);
        ok({"report", "PAYHIST", "--from", "2026-05", "--to", "2026-05", "--pdf", file("report.pdf")});
        // The page size text ends with the paper's name in parentheses.
        EXPECT_TRUE(PdfPageSize(file("report.pdf")).endsWith(c.paper)) << PdfPageSize(file("report.pdf")).toStdString();
        const QString text = PdfText(file("report.pdf"));
        EXPECT_TRUE(LineWith(text, "A1").startsWith(c.paymentLine)) << LineWith(text, "A1").toStdString();
        EXPECT_TRUE(text.contains(c.heading)) << text.toStdString();
    }
    // The German report read back whole: its title, captions and column headings.
    environment["LC_ALL"] = "de_DE.UTF-8";
    // The last case left the paper at system; resetting the region lets the German locale decide
    // everything.
    ok({"settings", "place", "--region", "system"});
    ok({"report", "PAYHIST", "--from", "2026-05", "--to", "2026-05", "--pdf", file("report.pdf")});
    const QString german = PdfText(file("report.pdf"));
    for (const char* words : {"Zahlungsverlauf", "Zeitraum Mai 2026 -> Mai 2026", "Datum", "Mieter", "Betrag", "Summe",
                              "Seite 1 von 1", "*** Dieser Bericht wurde von Haverlet erstellt ***"})
        EXPECT_TRUE(german.contains(words)) << words << "\n" << german.toStdString();

    // What is in force, and refusals that change nothing.
    environment["LC_ALL"] = "C.UTF-8";
    EXPECT_TRUE(ok({"settings", "place"}).contains(R"("language": "en")"));
    environment["LC_ALL"] = "de_DE.UTF-8"; // the system's language, while none is chosen
    EXPECT_TRUE(ok({"settings", "place"}).contains(R"("language": "de")"));
    environment["LC_ALL"] = "C.UTF-8";
    // Under C, paper, region and language are all chosen, so none of them follows the locale from
    // here on.
    ok({"settings", "place", "--paper", "a4", "--region", "de_DE", "--language", "de"});
    const QString shown = ok({"settings", "place"});
    for (const char* field :
         {R"("paper": "a4")", R"("paperChosen": true)", R"("region": "de_DE")", R"("language": "de")",
          R"("languageChosen": true)", R"("dates": "dd.MM.yyyy")", "\"money\": \"1.234,56\u00a0€\""})
        EXPECT_TRUE(shown.contains(field)) << field << shown.toStdString();
    // A paper other than letter, a4 or system is a usage error.
    const CliResult paper = run({"settings", "place", "--paper", "legal"});
    EXPECT_EQ(paper.code, 2);
    EXPECT_TRUE(paper.err.contains("--paper takes letter, a4 or system, not 'legal'")) << paper.err.toStdString();
    // The bad region refuses the whole command, so the valid --paper letter beside it is not
    // applied: the last show still gives a4.
    const CliResult region = run({"settings", "place", "--region", "xx_YY", "--paper", "letter"});
    EXPECT_EQ(region.code, 1);
    // German is chosen: the refusals speak it (the usage error above stays in the words of --help).
    EXPECT_EQ(region.err,
              "„xx_YY“ ist keine Region: Geben Sie einen Gebietsschemanamen wie en_US, en_GB oder de_DE an\n");
    const CliResult language = run({"settings", "place", "--language", "fr"});
    EXPECT_EQ(language.code, 1);
    EXPECT_EQ(language.err, "„fr“ ist keine Sprache, die Haverlet spricht: Geben Sie eine von en, de an\n");
    // No refusal changed what is in force.
    EXPECT_EQ(ok({"settings", "place"}), shown);
}

// The currency is the books': chosen on the command line, every desk shows it
// with its own region's forms; the amounts stay as they are. A region never
// chosen follows the language chosen; a currency Qt does not know is refused
// and nothing changes.
TEST_F(CliReports, TheBooksCurrencyAndTheRegionOfTheLanguage)
{
    // The code is taken in lower case and stored as EUR; under C the amount takes English forms
    // with the euro sign in front.
    const QString shown = ok({"settings", "place", "--currency", "eur"});
    for (const char* field : {R"("currency": "EUR")", R"("currencyChosen": true)", "\"money\": \"€1,234.56\""})
        EXPECT_TRUE(shown.contains(QString::fromUtf8(field))) << field << shown.toStdString();
    EXPECT_EQ(LineWith(pdf({"PAYHIST", "--from", "2026-05", "--to", "2026-05"}), "A1"),
              "1 05/10/2026 A1 Ann €30.00 Cash Überweisung, \"May\"");

    // The unknown currency refuses the whole command, so --language de beside it is not applied
    // and the message is still English.
    const CliResult refused = run({"settings", "place", "--currency", "XYZ", "--language", "de"});
    EXPECT_EQ(refused.code, 1);
    EXPECT_EQ(refused.err, "'XYZ' is not a currency: give its ISO 4217 code, such as EUR, USD or GBP\n");
    EXPECT_EQ(ok({"settings", "place"}), shown);

    // German on a desk whose system speaks none: Germany's forms, the books' euros.
    const QString german = ok({"settings", "place", "--language", "de"});
    // The region follows the chosen language, Germany, but is still marked as not chosen.
    for (const char* field : {R"("region": "de_DE")", R"("regionChosen": false)", R"("dates": "dd.MM.yyyy")",
                              "\"money\": \"1.234,56\u00a0€\""})
        EXPECT_TRUE(german.contains(QString::fromUtf8(field))) << field << german.toStdString();
    EXPECT_EQ(LineWith(pdf({"PAYHIST", "--from", "2026-05", "--to", "2026-05"}), "A1"),
              "1 10.05.2026 A1 Ann 30,00 € Bar Überweisung, \"May\"");
    // Dollars for books kept in dollars, whatever the region.
    EXPECT_TRUE(ok({"settings", "place", "--currency", "USD"}).contains("\"money\": \"1.234,56\u00a0$\""));
    // The currency also shows in settings show.
    EXPECT_TRUE(ok({"settings", "show"}).contains(R"("Currency": "USD")"));
}

// The landlord's account, which bills name: its IBAN checked, kept without spaces.
TEST_F(CliReports, TheLandlordsBankAccount)
{
    ok({"settings", "set", "--iban", "de89 3704 0044 0532 0130 00"});
    // The IBAN typed in lower case with spaces is stored in upper case without them.
    EXPECT_TRUE(ok({"settings", "show"}).contains(R"("IBAN": "DE89370400440532013000")"));
    // The same account with its last digit changed from 0 to 1 is refused, the message quoting it
    // as typed, and the stored IBAN stays.
    const CliResult wrong = run({"settings", "set", "--iban", "DE89 3704 0044 0532 0130 01"});
    EXPECT_EQ(wrong.code, 1);
    EXPECT_EQ(wrong.err, "DE89 3704 0044 0532 0130 01 is not an IBAN: check its letters and digits\n");
    EXPECT_TRUE(ok({"settings", "show"}).contains(R"("IBAN": "DE89370400440532013000")"));
}

// haverlet-cli's bank import and CSV mappings, and the tenants' payment
// references, run in-process on a store in a temporary home folder.
#include "CliTest.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

class CliBank : public CliTest
{
protected:
    // The date given to CliTest is what these tests treat as today: imports are stamped 2024-03-15
    // and the one-year date window is measured from it.
    CliBank() : CliTest("2024-03-15") {}

    // A owes this month's rent of 100 and quotes its own reference; B none.
    void SetUp() override
    {
        // An ASSERT in SetUp ends the test before any command runs, so no command can write
        // outside the temporary home.
        ASSERT_TRUE(home.isValid());
        // The reference is given as lee-7 but matched and reported as LEE-7, so references compare
        // without regard to case.
        ok({"tenant", "add", "A", "--first", "Ann", "--last", "Lee", "--payment-ref", "lee-7"});
        // Rent of 100 falls due on the 1st, so on 2024-03-15 it is owed when the statement is
        // read.
        ok({"private", "add", "A", "Rent", "--amount", "100", "--day", "1"});
        // B has no reference, so B's line in the statement can only be matched by the name in its
        // text.
        ok({"tenant", "add", "B", "--first", "Bob", "--last", "Stone"});
        // Columns count from 1 and fit the header Date;Payer;Text;Amount. Comma decimals turn
        // "150,00" into 150. Later tests find this mapping as "home bank", so names are looked up
        // without regard to case.
        ok({"import", "mapping", "add", "Home Bank", "--delimiter", ";", "--decimal", "comma", "--date-format",
            "dd.MM.yyyy", "--date-column", "1", "--amount-column", "4", "--payer-column", "2", "--description-column",
            "3"});
    }
    // The default name lets each call overwrite statement.csv. Tests that give their own name keep
    // a separate file, and that name appears in the error messages. The path is returned even when
    // the file could not be written.
    QString statement(const QByteArray& content, const QString& name = "statement.csv")
    {
        const QString path = home.filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(content);
        return path;
    }
    // Output that is not a JSON object gives an empty object, so the checks on it fail rather than
    // crash.
    QJsonObject json(const Result& r) { return QJsonDocument::fromJson(r.out.toUtf8()).object(); }
    // What the books hold that an import writes.
    QString written()
    {
        // One string of three row counts and the joined balances. Comparing it before and after a
        // command shows whether the command wrote payments, bank lines, remembered payers or
        // balances.
        return scalar("SELECT (SELECT count(*) FROM payentry) || ' ' || (SELECT count(*) FROM bankline) || ' ' ||"
                      " (SELECT count(*) FROM bankpayer) || ' ' || (SELECT group_concat(Balance) FROM balance)")
            .toString();
    }
};

const QByteArray march = "Date;Payer;Text;Amount\n"
                         "10.03.2024;Ann Lee;Miete LEE-7;150,00\n"
                         "11.03.2024;Bob's Mother;for Bob Stone;80,00\n"
                         "12.03.2024;Power Co;Strom;-45,10\n";

TEST_F(CliBank, ADryRunProposesAndWritesNothing)
{
    // This snapshot is taken after SetUp, so only the dry run itself could change it.
    const QString before = written();
    const Result r = run({"import", "bank", statement(march), "--mapping", "Home Bank", "--dry-run"});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(written(), before);
    const QJsonObject out = json(r);
    const QJsonArray lines = out["lines"].toArray();
    ASSERT_EQ(lines.size(), 3);
    const QJsonObject first = lines[0].toObject();
    // Line numbers are those of the file, counting the header.
    EXPECT_EQ(first["line"].toInt(), 2);
    EXPECT_EQ(first["date"].toString(), "2024-03-10");
    EXPECT_EQ(first["amount"].toDouble(), 150);
    EXPECT_EQ(first["status"].toString(), "proposed");
    EXPECT_EQ(first["tenant"].toString(), "A");
    // The reference rule gives confidence 100, the highest a line can get.
    EXPECT_EQ(first["rule"].toString(), "reference");
    EXPECT_EQ(first["reason"].toString(), "Payment reference LEE-7");
    EXPECT_EQ(first["confidence"].toInt(), 100);
    // 150 arrives but only 100 of rent is owed. The division pays Rent 100 and shows the 50 left
    // over as a second entry carrying an Amount and no AmtPaid.
    const QJsonArray division = first["division"].toArray();
    ASSERT_EQ(division.size(), 2);
    EXPECT_EQ(division[0].toObject()["BillID"].toString(), "Rent");
    EXPECT_EQ(division[0].toObject()["AmtPaid"].toDouble(), 100);
    EXPECT_EQ(division[1].toObject()["Amount"].toDouble(), 50);
    EXPECT_EQ(lines[1].toObject()["tenant"].toString(), "B");
    EXPECT_EQ(lines[1].toObject()["rule"].toString(), "name");
    EXPECT_EQ(lines[2].toObject()["status"].toString(), "not rent");
    // A dry run posts nothing. The two rent lines count as skipped, while the outgoing line is
    // counted under no heading.
    EXPECT_EQ(out["summary"].toObject(), (QJsonObject{{"posted", 0}, {"skipped", 2}, {"already", 0}, {"failed", 0}}));
}

TEST_F(CliBank, PostsTheSureLinesOnceAndRemembersThePayer)
{
    // The mapping is named in lower case here, which still finds "Home Bank".
    Result r = run({"import", "bank", statement(march), "--mapping", "home bank"});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    // By default only the reference line is sure enough to post. The name-rule line is "not
    // posted" and counts as skipped; the outgoing line counts nowhere.
    EXPECT_EQ(json(r)["summary"].toObject(),
              (QJsonObject{{"posted", 1}, {"skipped", 1}, {"already", 0}, {"failed", 0}}));
    EXPECT_EQ(json(r)["lines"].toArray()[1].toObject()["status"].toString(), "not posted");
    // Amounts are stored in cents, so 150.00 is kept as 15000. The note is "Bank: " followed by
    // the payer column.
    EXPECT_EQ(scalar("SELECT TenantID || ' ' || Amount || ' ' || xDate || ' ' || xNote FROM payentry").toString(),
              "A 15000 2024-03-10 Bank: Ann Lee");

    // Again, down to the name rule: the posted line is already there, the other is posted now.
    r = run({"import", "bank", statement(march), "--mapping", "Home Bank", "--min-confidence", "name"});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(json(r)["summary"].toObject(),
              (QJsonObject{{"posted", 1}, {"skipped", 0}, {"already", 1}, {"failed", 0}}));
    // One payment for A from the first run and one for B from this one.
    EXPECT_EQ(scalar("SELECT count(*) FROM payentry").toInt(), 2);

    // Next month the payer alone is enough.
    r = run({"import", "bank", statement("Date;Payer;Text;Amount\n10.04.2024;BOB'S MOTHER;April;80,00\n"), "--mapping",
             "Home Bank"});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const QJsonObject line = json(r)["lines"].toArray()[0].toObject();
    EXPECT_EQ(line["rule"].toString(), "payer");
    EXPECT_EQ(line["status"].toString(), "posted");
    // B's new payment gets number 3 after payments 1 and 2, so payment numbers count across
    // tenants.
    EXPECT_EQ(line["xNo"].toInt(), 3);
}

TEST_F(CliBank, RefusalsNameTheirReasonAndWriteNothing)
{
    const QString before = written();
    struct Case
    {
        QStringList words;
        int code;
        QString err;
    };
    // Refusals end with 1 and bad option values with 2. A reference also clashes with another
    // tenant's ID, as "B" shows, and the comparison ignores case, as "Lee-7" shows.
    const Case cases[] = {
        {{"import", "bank", statement("Date;Payer;Text;Amount\n10.03.2024;Ann;x;1,0,0\n", "bad.csv"), "--mapping",
          "Home Bank"},
         1,
         "bad.csv, line 2: \"1,0,0\" is not an amount"},
        {{"import", "bank", statement(march), "--mapping", "Other"}, 1, "Mapping Other does not exist"},
        {{"import", "bank", statement(march), "--min-confidence", "101", "--mapping", "Home Bank"},
         2,
         "--min-confidence must be from 0 to 100, or reference, payer, name or amount"},
        {{"import", "mapping", "add", "Home Bank", "--date-column", "1", "--amount-column", "2", "--payer-column", "3"},
         1,
         "A mapping named Home Bank already exists"},
        {{"import", "mapping", "add", "X", "--date-column", "1", "--amount-column", "1", "--payer-column", "3"},
         1,
         "Column 1 is mapped twice"},
        {{"import", "mapping", "add", "X", "--date-column", "1", "--amount-column", "2", "--payer-column", "3",
          "--date-format", "dd.qq"},
         1,
         "Date format \"dd.qq\" is not a date format (use d, M and y, as dd.MM.yyyy)"},
        {{"import", "mapping", "add", "X", "--date-column", "1", "--amount-column", "2"},
         1,
         "A mapping needs a payer or a description column"},
        {{"import", "mapping", "delete", "Nope"}, 1, "Mapping Nope does not exist"},
        {{"tenant", "edit", "B", "--payment-ref", "Lee-7"}, 1, "Payment reference LEE-7 is the reference of tenant A"},
        {{"tenant", "edit", "A", "--payment-ref", "B"}, 1, "Payment reference B is the reference of tenant B"},
        {{"tenant", "edit", "B", "--payment-ref", "a b"}, 1, "Payment reference can not hold spaces"},
    };
    // The error is matched with contains, since a refusal may carry more text around the reason.
    for (const Case& c : cases) {
        const Result r = run(c.words);
        EXPECT_EQ(r.code, c.code) << c.words.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(c.err)) << r.err.toStdString();
    }
    // None of the refusals wrote anything, and X was never added as a mapping.
    EXPECT_EQ(written(), before);
    EXPECT_EQ(scalar("SELECT count(*) FROM bankmapping").toInt(), 1);
}

TEST_F(CliBank, MappingsAreListedAndDeleted)
{
    ok({"import", "mapping", "add", "Card", "--delimiter", "tab", "--date-column", "2", "--amount-column", "3",
        "--description-column", "1", "--reference-column", "4", "--skip-lines", "0"});
    const Result r = run({"import", "mapping", "list"});
    ASSERT_EQ(r.code, 0);
    // The list is printed as a JSON array, not an object.
    const QJsonArray list = QJsonDocument::fromJson(r.out.toUtf8()).array();
    ASSERT_EQ(list.size(), 2);
    // Mappings are listed by name, so Card comes before Home Bank. Options not given take the
    // defaults shown, and a column not mapped is 0.
    EXPECT_EQ(list[0].toObject(),
              (QJsonObject{{"name", "Card"},
                           {"delimiter", "tab"},
                           {"decimal", "point"},
                           {"dateFormat", "yyyy-MM-dd"},
                           {"skipLines", 0},
                           {"dateColumn", 2},
                           {"amountColumn", 3},
                           {"creditColumn", 0},
                           {"debitColumn", 0},
                           {"payerColumn", 0},
                           {"descriptionColumn", 1},
                           {"referenceColumn", 4},
                           {"encoding", "UTF-8"}}));
    EXPECT_EQ(list[1].toObject()["decimal"].toString(), "comma");
    ok({"import", "mapping", "delete", "Card"});
    EXPECT_EQ(scalar("SELECT group_concat(Name) FROM bankmapping").toString(), "Home Bank");
}

// A mapping is changed by the options given; naming money in and out drops
// the amount column, naming the amount column drops them again.
TEST_F(CliBank, MappingsAreChanged)
{
    // Naming credit and debit columns clears the amount column. The encoding given in lower case
    // is stored as Windows-1252.
    ok({"import", "mapping", "edit", "home bank", "--name", "Sparkasse", "--date-format", "dd.MM.yy", "--credit-column",
        "4", "--debit-column", "5", "--encoding", "windows-1252"});
    QJsonObject m = QJsonDocument::fromJson(run({"import", "mapping", "list"}).out.toUtf8()).array()[0].toObject();
    EXPECT_EQ(m["name"].toString(), "Sparkasse");
    EXPECT_EQ(m["dateFormat"].toString(), "dd.MM.yy");
    EXPECT_EQ(m["amountColumn"].toInt(), 0);
    EXPECT_EQ(m["creditColumn"].toInt(), 4);
    EXPECT_EQ(m["debitColumn"].toInt(), 5);
    EXPECT_EQ(m["encoding"].toString(), "Windows-1252");
    // Options not named in the edit keep their values.
    EXPECT_EQ(m["delimiter"].toString(), ";");
    // The savings bank's file: a two-digit year, money in and out, a euro sign, a balance line.
    const Result r = run({"import", "bank",
                          statement("Datum;Name;Text;Haben;Soll\n01.03.24;Saldo;;;\n10.03.24;Ann Lee;Miete LEE-7 \x80;"
                                    "150,00;\n12.03.24;Power Co;Strom;;45,10\n"),
                          "--mapping", "Sparkasse"});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const QJsonArray lines = json(r)["lines"].toArray();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].toObject()["date"].toString(), "2024-03-10");
    EXPECT_EQ(lines[0].toObject()["description"].toString(), QString("Miete LEE-7 \u20ac"));
    EXPECT_EQ(lines[0].toObject()["status"].toString(), "posted");
    EXPECT_EQ(lines[1].toObject()["amount"].toDouble(), -45.1);

    // Naming the amount column again clears the credit and debit columns.
    ok({"import", "mapping", "edit", "Sparkasse", "--amount-column", "4"});
    m = QJsonDocument::fromJson(run({"import", "mapping", "list"}).out.toUtf8()).array()[0].toObject();
    EXPECT_EQ(m["amountColumn"].toInt(), 4);
    EXPECT_EQ(m["creditColumn"].toInt(), 0);
    EXPECT_EQ(m["debitColumn"].toInt(), 0);
    const struct
    {
        QStringList words;
        QString err;
    } refused[] = {
        {{"import", "mapping", "edit", "Nope", "--skip-lines", "2"}, "Mapping Nope does not exist"},
        {{"import", "mapping", "edit", "Sparkasse", "--credit-column", "6"},
         "A mapping reads the amount from one column, or from a credit and a debit column"},
        {{"import", "mapping", "edit", "Sparkasse", "--encoding", "EBCDIC"},
         "Encoding must be one of UTF-8, Windows-1252, ISO-8859-1, ISO-8859-15"},
    };
    // Each refusal of an edit ends with 1.
    for (const auto& c : refused) {
        const Result e = run(c.words);
        EXPECT_EQ(e.code, 1);
        EXPECT_TRUE(e.err.contains(c.err)) << e.err.toStdString();
    }
}

// A later statement that repeats a line of an earlier one is listed as
// possibly imported, naming the payment it may be, and posted only when
// --post-line names it; the lines told must be lines of the file.
TEST_F(CliBank, APossiblyImportedLineIsPostedOnlyWhenTold)
{
    // This import posts A's 150 as payment 1, stamped with the test's today.
    ok({"import", "bank", statement(march), "--mapping", "Home Bank"});
    const QString later = statement("Date;Payer;Text;Amount\n10.03.2024;Ann Lee;Miete LEE-7;150,00\n"
                                    "20.03.2024;Ann Lee;Miete LEE-7;10,00\n",
                                    "later.csv");
    Result r = run({"import", "bank", later, "--mapping", "Home Bank"});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    QJsonObject first = json(r)["lines"].toArray()[0].toObject();
    EXPECT_EQ(first["status"].toString(), "possibly imported");
    EXPECT_EQ(first["earlier"].toObject(), (QJsonObject{{"xNo", 1}, {"tenant", "A"}, {"imported", "2024-03-15"}}));
    // The note shows the import date as 03/15/2024, while the earlier object gives it as
    // 2024-03-15.
    EXPECT_EQ(first["note"].toString(), "Possibly imported before: payment 1 of tenant A, imported on 03/15/2024");
    // The new 10 is posted. The repeated line is skipped rather than posted a second time.
    EXPECT_EQ(json(r)["summary"].toObject(),
              (QJsonObject{{"posted", 1}, {"skipped", 1}, {"already", 0}, {"failed", 0}}));

    r = run({"import", "bank", later, "--mapping", "Home Bank", "--post-line", "9"});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, "later.csv holds no statement line at line 9\n");
    r = run({"import", "bank", later, "--mapping", "Home Bank", "--post-line", "2"});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    first = json(r)["lines"].toArray()[0].toObject();
    EXPECT_EQ(first["status"].toString(), "posted");
    EXPECT_EQ(json(r)["summary"].toObject(),
              (QJsonObject{{"posted", 1}, {"skipped", 0}, {"already", 1}, {"failed", 0}}));
    // Both payments of 150 now stand, from the first import and from the one told by --post-line.
    EXPECT_EQ(scalar("SELECT count(*) FROM payentry WHERE Amount = 15000").toInt(), 2);
}

// Lines dated more than a year from today are refused as `pay` refuses such
// a date, unless --any-date.
TEST_F(CliBank, DistantDatesAreRefusedUnlessAnyDate)
{
    // 2022-03-10 lies two years before the test's today of 2024-03-15.
    const QString old = statement("Date;Payer;Text;Amount\n10.03.2022;Ann Lee;Miete LEE-7;150,00\n", "old.csv");
    const QString before = written();
    Result r = run({"import", "bank", old, "--mapping", "Home Bank"});
    // One distant line refuses the whole import, and nothing is written.
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err,
              "old.csv, line 2: Date 03/10/2022 is more than a year from today\n"
              "Give --any-date to use such dates.\n");
    EXPECT_EQ(written(), before);
    r = run({"import", "bank", old, "--mapping", "Home Bank", "--any-date"});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(json(r)["summary"].toObject()["posted"].toInt(), 1);
}

// What is printed of a payment's division is what receives money: a tenant
// with many open bills does not fill the output with the others.
TEST_F(CliBank, TheDivisionShowsOnlyTheBillsPaid)
{
    // A now owes Parking as well as Rent.
    ok({"private", "add", "A", "Parking", "--amount", "20", "--day", "1"});
    const Result r = run({"import", "bank", statement("Date;Payer;Text;Amount\n10.03.2024;Ann Lee;LEE-7;10,00\n"),
                          "--mapping", "Home Bank", "--dry-run"});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const QJsonArray division = json(r)["lines"].toArray()[0].toObject()["division"].toArray();
    // The payment of 10 can go to only one bill, so the bill that gets nothing is not listed.
    ASSERT_EQ(division.size(), 1);
    EXPECT_EQ(division[0].toObject()["AmtPaid"].toDouble(), 10);
}

// A line the store fails on is said, with the lines posted before it, and
// the command ends with 1.
TEST_F(CliBank, ALineThatFailsIsSaidAndEndsWithOne)
{
    {
        // The store is closed at the end of this block, before the command opens the file.
        Store store(file());
        // The trigger matches the upper-cased payer, so bank lines keep payers in upper case. The
        // failure hits only B's line.
        store.exec("CREATE TRIGGER full_disk BEFORE INSERT ON bankline WHEN NEW.Payer = 'BOB''S MOTHER'"
                   " BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END");
    }
    // The name rule is needed so that B's line is attempted at all.
    const Result r = run({"import", "bank", statement(march), "--mapping", "Home Bank", "--min-confidence", "name"});
    EXPECT_EQ(r.code, 1);
    const QJsonArray lines = json(r)["lines"].toArray();
    // A's line, posted before the failure, stays posted.
    EXPECT_EQ(lines[0].toObject()["status"].toString(), "posted");
    EXPECT_EQ(lines[1].toObject()["status"].toString(), "failed");
    EXPECT_TRUE(lines[1].toObject()["refusal"].toString().contains("database or disk is full"));
    EXPECT_EQ(json(r)["summary"].toObject(),
              (QJsonObject{{"posted", 1}, {"skipped", 0}, {"already", 0}, {"failed", 1}}));
    // The failed line leaves no payment behind.
    EXPECT_EQ(scalar("SELECT count(*) FROM payentry").toInt(), 1);
}

} // namespace

// Bank statement files read: OFX 1 (SGML), OFX 2 (XML) and QFX through
// LibOFX, CSV by a mapping in the layouts banks use, each value as the bank
// wrote it or the file refused naming the line and the value, every line
// with an identity that no mapping and no other line shares, and hostile
// files refused in words within their limits.
#include "BankFiles.h"
#include "bank/StatementFile.h"
#include "ledger/bank/BankLines.h"
#include "ledger/common/Refusal.h"
#include "store/Clock.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>

using namespace BankFiles;

namespace {

class StatementFiles : public ::testing::Test
{
protected:
    StatementFiles() { Clock::setToday(QDate(2026, 5, 10)); }
    ~StatementFiles() override { Clock::setToday({}); }
    QString write(const QString& name, const QByteArray& content) { return BankFiles::write(dir, name, content); }
    // The refusal's message; empty when the file is read.
    QString refusal(const QString& path, const std::optional<CsvMapping>& mapping, const StatementLimits& limits = {})
    {
        try {
            ReadStatementFile(path, {}, mapping, limits);
        } catch (const Refusal& r) {
            return r.message();
        }
        return {};
    }
    QTemporaryDir dir;
};

const QByteArray twoLines = trn("20260403", "120.50", "A1", "ANN LEE", "RENT H12-R3")
    + trn("20260404120000", "-20.00", "A2", "HARDWARE");

CsvMapping mapping(QChar delimiter, bool decimalComma, const QString& dateFormat, int skip, int date, int amount,
                   int payer, int desc, int ref)
{
    return {"Bank", delimiter, decimalComma, dateFormat, skip, date, amount, payer, desc, ref};
}

// A mapping that reads money in and out from two columns.
CsvMapping twoColumns(const QString& encoding)
{
    CsvMapping m = mapping(';', true, "dd.MM.yy", 1, 1, 0, 2, 3, 0);
    m.CreditColumn = 4;
    m.DebitColumn = 5;
    m.Encoding = encoding;
    return m;
}

} // namespace

TEST_F(StatementFiles, ReadsEachKindOfOfxFile)
{
    struct Case
    {
        const char* file;
        QByteArray content;
        const char* payer;
    };
    const Case cases[] = {
        {"ofx1.ofx", ofx1(account("1", "2", twoLines)), "ANN LEE"},
        {"noheader.ofx", ofx1(account("1", "2", twoLines), false), "ANN LEE"},
        {"ofx2.ofx",
         ofx2(xmlTrn("20260403", "120.50", "A1", "ANN &amp; LEE", "RENT H12-R3")
              + xmlTrn("20260404120000", "-20.00", "A2", "HARDWARE")),
         "ANN & LEE"},
        // Quicken's kind: OFX 1 with the bank's Intuit id in the sign-on.
        {"quicken.qfx", ofx1(account("1", "2", twoLines), true, "<INTU.BID>3000"), "ANN LEE"},
        // A bank that leaves out what the format requires beside the
        // transactions (here the balance): the transactions still count.
        {"nobalance.ofx",
         ofx1(account("1", "2", twoLines)).replace("<LEDGERBAL><BALAMT>100<DTASOF>20260501</LEDGERBAL>", ""),
         "ANN LEE"},
        // A bank's own tags in a transaction, and its list's end tag left out
        // after blank lines.
        {"extra.ofx",
         ofx1(account("1", "2",
                      trn("20260403", "120.50", "A1", "ANN LEE", "RENT H12-R3", "<VALUEDATE>20260404<X-BANK>7") + "\n\n"
                          + trn("20260404120000", "-20.00", "A2", "HARDWARE") + "\n\n",
                      false)),
         "ANN LEE"},
        // End tags of the transactions left out.
        {"open.ofx",
         ofx1(account("1", "2",
                      trn("20260403", "120.50", "A1", "ANN LEE", "RENT H12-R3", {}, false)
                          + trn("20260404120000", "-20.00", "A2", "HARDWARE", {}, {}, false))),
         "ANN LEE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const BankStatement s = ReadStatementFile(write(c.file, c.content), {}, std::nullopt);
        EXPECT_EQ(s.format, "ofx");
        EXPECT_EQ(s.fileName, c.file);
        ASSERT_EQ(s.lines.size(), 2u);
        const StatementLine& credit = s.lines[0];
        EXPECT_EQ(credit.account, "1/2");
        EXPECT_EQ(credit.transactionId, "A1");
        EXPECT_EQ(credit.key, OfxLineKey("1/2", "A1", 1));
        EXPECT_EQ(credit.date, QDate(2026, 4, 3));
        EXPECT_EQ(credit.amount, Money::fromCents(12050));
        EXPECT_EQ(credit.payer, c.payer);
        EXPECT_EQ(credit.description, "RENT H12-R3");
        EXPECT_EQ(credit.sameIdAs, 0);
        EXPECT_GT(credit.line, 1);
        EXPECT_TRUE(credit.isCredit());
        EXPECT_EQ(s.lines[1].transactionId, "A2");
        EXPECT_EQ(s.lines[1].date, QDate(2026, 4, 4));
        EXPECT_EQ(s.lines[1].amount, Money::fromCents(-2000));
        EXPECT_FALSE(s.lines[1].isCredit());
    }
    // Each line is named by the line it starts on in the file, blank lines counted.
    const BankStatement extra = ReadStatementFile(write("extra.ofx", cases[5].content), {}, std::nullopt);
    EXPECT_EQ(extra.lines[0].line, 16);
    EXPECT_EQ(extra.lines[1].line, 19);
}

// The day is the bank's, as DTPOSTED writes it, wherever the computer is:
// neither its time nor its zone moves it.
TEST_F(StatementFiles, TheDayIsTheBanksWhateverTheTimeZone)
{
    const QByteArray content = ofx1(account("1", "2",
                                            trn("20260331", "10.00", "M1", "A")
                                                + trn("20260331235959[-8:PST]", "10.00", "M2", "B")
                                                + trn("20260401000000.000[+13:NZDT]", "10.00", "M3", "C")
                                                + trn("202603311200[0:GMT]", "10.00", "M4", "D")));
    const QByteArray before = qgetenv("TZ");
    for (const char* zone : {"Pacific/Auckland", "America/Los_Angeles", "Asia/Tokyo"}) {
        SCOPED_TRACE(zone);
        qputenv("TZ", zone);
        tzset();
        const BankStatement s = ReadStatementFile(write("zone.ofx", content), {}, std::nullopt);
        ASSERT_EQ(s.lines.size(), 4u);
        EXPECT_EQ(s.lines[0].date, QDate(2026, 3, 31));
        EXPECT_EQ(s.lines[1].date, QDate(2026, 3, 31));
        EXPECT_EQ(s.lines[2].date, QDate(2026, 4, 1));
        EXPECT_EQ(s.lines[3].date, QDate(2026, 3, 31));
    }
    if (before.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", before);
    tzset();
}

TEST_F(StatementFiles, ReadsTheCsvLayoutsOfBanks)
{
    struct Case
    {
        const char* name;
        CsvMapping mapping;
        QByteArray content;
    };
    const Case cases[] = {
        {"comma and point, a caption line", mapping(',', false, "yyyy-MM-dd", 1, 1, 2, 3, 4, 0),
         "Date,Amount,Payer,Memo\n2026-04-03,\"1,120.50\",Ann Lee,\"Rent, April\"\r\n2026-04-04,-20.00,Hardware,\n"},
        {"semicolon, decimal comma, day first", mapping(';', true, "dd.MM.yyyy", 1, 2, 5, 3, 4, 0),
         "Konto;Datum;Name;Zweck;Betrag\n1;03.04.2026;Ann Lee;Rent, April;1.120,50\n1;04.04.2026;Hardware;;-20,00\n"},
        {"a bank's title lines before the captions, reference column, quoted line break",
         mapping(',', false, "MM/dd/yyyy", 4, 1, 4, 2, 3, 5),
         "First Bank of Example\nAccount 12345\nStatement April 2026\nDate,Payer,Details,Amount,Reference\n"
         "04/03/2026,Ann Lee,\"Rent,\nApril\",$1120.50,H12-R3\n04/04/2026,Hardware,,(20.00),\n"},
        // The savings banks' export: a two-digit year, money in and out in
        // two columns (money out with or without its minus), the balances
        // carried forward without an amount, in Windows-1252.
        {"two-digit years, credit and debit columns, balance lines, Windows-1252", twoColumns("Windows-1252"),
         "Datum;Name;Zweck;Haben;Soll\n01.04.26;Anfangssaldo;;;\n03.04.26;Ann Lee;Rent, April \x80;1.120,50;\n"
         "04.04.26;Hardware;;;20,00\n30.04.26;Endsaldo;;;\n"},
        {"ISO-8859-15", twoColumns("ISO-8859-15"),
         "Datum;Name;Zweck;Haben;Soll\n03.04.26;Ann Lee;Rent, April \xa4;1.120,50;\n04.04.26;Hardware;;;-20,00\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BankStatement s = ReadStatementFile(write("s.csv", c.content), {}, c.mapping);
        EXPECT_EQ(s.format, "csv");
        ASSERT_EQ(s.lines.size(), 2u);
        EXPECT_EQ(s.lines[0].date, QDate(2026, 4, 3));
        EXPECT_EQ(s.lines[0].amount, Money::fromCents(112050));
        EXPECT_EQ(s.lines[0].payer, "Ann Lee");
        EXPECT_TRUE(s.lines[0].description.startsWith("Rent, April"));
        EXPECT_TRUE(s.lines[0].transactionId.isEmpty());
        EXPECT_EQ(s.lines[1].date, QDate(2026, 4, 4));
        EXPECT_EQ(s.lines[1].amount, Money::fromCents(-2000));
        EXPECT_GT(s.lines[1].line, s.lines[0].line);
    }
    EXPECT_EQ(ReadStatementFile(write("s.csv", cases[2].content), {}, cases[2].mapping).lines[0].reference, "H12-R3");
    // The euro sign, as each encoding writes it.
    EXPECT_EQ(ReadStatementFile(write("s.csv", cases[3].content), {}, cases[3].mapping).lines[0].description,
              QString("Rent, April \u20ac"));
    EXPECT_EQ(ReadStatementFile(write("s.csv", cases[4].content), {}, cases[4].mapping).lines[0].description,
              QString("Rent, April \u20ac"));
}

// A year of two digits is the one within 50 years of today.
TEST_F(StatementFiles, ATwoDigitYearIsTheOneNearToday)
{
    struct Case
    {
        const char* text;
        QDate day;
    };
    for (const Case& c : {Case{"03.04.26", {2026, 4, 3}}, Case{"31.12.75", {2075, 12, 31}},
                          Case{"01.01.77", {1977, 1, 1}}, Case{"29.02.24", {2024, 2, 29}}})
        EXPECT_EQ(ReadMappedDate(c.text, "dd.MM.yy"), c.day) << c.text;
    EXPECT_FALSE(ReadMappedDate("30.02.26", "dd.MM.yy").isValid());
}

// Every line has an identity of its own: an OFX line its account and FITID
// (whole), a CSV line its text in the file, whatever the mapping; equal CSV
// lines and a FITID given twice are told apart by how often they came before.
TEST_F(StatementFiles, EachLineHasAnIdentityOfItsOwn)
{
    const QByteArray longId(300, 'F');
    const QByteArray accounts = account("1", "2",
                                        trn("20260403", "5.00", longId, "A") + trn("20260403", "5.00", "F", "B")
                                            + trn("20260403", "5.00", "F", "B"))
        + account("1", "3", trn("20260403", "5.00", "F", "C"));
    const BankStatement ofx = ReadStatementFile(write("a.ofx", ofx1(accounts)), {}, std::nullopt);
    ASSERT_EQ(ofx.lines.size(), 4u);
    EXPECT_EQ(ofx.lines[0].transactionId, QString(longId));
    EXPECT_EQ(ofx.lines[0].key, OfxLineKey("1/2", QString(longId), 1));
    EXPECT_NE(ofx.lines[0].key, OfxLineKey("1/2", QString(longId).left(255), 1));
    EXPECT_EQ(ofx.lines[1].key, OfxLineKey("1/2", "F", 1));
    EXPECT_EQ(ofx.lines[2].key, OfxLineKey("1/2", "F", 2));
    EXPECT_EQ(ofx.lines[2].sameIdAs, ofx.lines[1].line);
    EXPECT_EQ(ofx.lines[3].account, "1/3");
    EXPECT_EQ(ofx.lines[3].key, OfxLineKey("1/3", "F", 1));
    EXPECT_EQ(ofx.lines[3].sameIdAs, 0);
    // The same file again: the same identities, the same file.
    const BankStatement again = ReadStatementFile(write("b.ofx", ofx1(accounts)), {}, std::nullopt);
    EXPECT_EQ(again.lines[2].key, ofx.lines[2].key);
    EXPECT_EQ(again.fileHash, ofx.fileHash);

    // Two mappings of one CSV file read its lines as the same lines; two equal lines are two.
    const QByteArray csv = "Date;Payer;Amount;Text\r\n03.04.2026;Ann;5,00;Room 1\r\n03.04.2026;Ann;5,00;Room 1\r\n";
    const QString path = write("c.csv", csv);
    const BankStatement byPayer = ReadStatementFile(path, {}, mapping(';', true, "dd.MM.yyyy", 1, 1, 3, 2, 0, 0));
    const BankStatement byText = ReadStatementFile(path, {}, mapping(';', true, "dd.MM.yyyy", 1, 1, 3, 0, 4, 0));
    ASSERT_EQ(byPayer.lines.size(), 2u);
    EXPECT_EQ(byPayer.lines[0].key, CsvLineKey("03.04.2026;Ann;5,00;Room 1", 1));
    EXPECT_EQ(byPayer.lines[1].key, CsvLineKey("03.04.2026;Ann;5,00;Room 1", 2));
    EXPECT_EQ(byText.lines[0].key, byPayer.lines[0].key);
    EXPECT_EQ(byText.lines[1].key, byPayer.lines[1].key);
    EXPECT_EQ(byText.fileHash, byPayer.fileHash);
}

TEST_F(StatementFiles, RefusesBadFilesNamingTheLineAndTheValue)
{
    const CsvMapping comma = mapping(',', false, "yyyy-MM-dd", 1, 1, 2, 3, 0, 0);
    const CsvMapping german = mapping(';', true, "dd.MM.yyyy", 1, 1, 2, 3, 0, 0);
    struct Case
    {
        const char* file;
        QByteArray content;
        std::optional<CsvMapping> mapping;
        QString message;
    };
    const auto one = [](const QByteArray& posted, const QByteArray& amount) {
        return ofx1(account("1", "2", trn(posted, amount, "Z9", "ANN")));
    };
    const Case cases[] = {
        {"a.ofx", "Date,Amount\n2026-04-03,5\n", std::nullopt, "a.ofx, line 1: not an OFX file (no OFX header)"},
        {"cut.ofx", sgmlHeader, std::nullopt, "cut.ofx, line 11: the file ends before its <OFX> part"},
        {"noamount.ofx",
         ofx1(account("1", "2", "<STMTTRN><TRNTYPE>CREDIT<DTPOSTED>20260403<FITID>Z9<NAME>ANN</STMTTRN>\n")),
         std::nullopt, "noamount.ofx, line 16: the transaction has no amount"},
        {"noid.ofx", ofx1(account("1", "2", "<STMTTRN><DTPOSTED>20260403<TRNAMT>5<NAME>ANN</STMTTRN>\n")), std::nullopt,
         "noid.ofx, line 16: the transaction has no FITID"},
        // Values once taken leniently: a day that does not exist, digits up to
        // a stray letter, a third decimal, no number at all.
        {"zero.ofx", one("00000000", "5.00"), std::nullopt,
         "zero.ofx, line 16: \"00000000\" is not a date as YYYYMMDD"},
        {"feb.ofx", one("20260230", "5.00"), std::nullopt, "feb.ofx, line 16: \"20260230\" is not a date as YYYYMMDD"},
        {"month.ofx", one("20261301", "5.00"), std::nullopt,
         "month.ofx, line 16: \"20261301\" is not a date as YYYYMMDD"},
        {"x.ofx", one("20260403", "12x.50"), std::nullopt, "x.ofx, line 16: \"12x.50\" is not an amount"},
        {"cent.ofx", one("20260403", "100.005"), std::nullopt, "cent.ofx, line 16: \"100.005\" is not an amount"},
        {"huge.ofx", one("20260403", "1e308"), std::nullopt, "huge.ofx, line 16: \"1e308\" is not an amount"},
        {"nan.ofx", one("20260403", "nan"), std::nullopt, "nan.ofx, line 16: \"nan\" is not an amount"},
        {"inf.ofx", one("20260403", "inf"), std::nullopt, "inf.ofx, line 16: \"inf\" is not an amount"},
        {"dollar.ofx", one("20260403", "$120"), std::nullopt, "dollar.ofx, line 16: \"$120\" is not an amount"},
        {"b.csv", "Date,Amount,Payer\n2026-04-03,5.00,Ann\n2026-13-01,5.00,Bob\n2026-04-05,five,Cy\n2026-04-06,1\n",
         comma,
         "b.csv, line 3: \"2026-13-01\" is not a date as yyyy-MM-dd\n"
         "b.csv, line 4: \"five\" is not an amount\n"
         "b.csv, line 5: 2 columns, the mapping reads column 3"},
        {"c.csv", "Date,Amount,Payer\n2026-04-03,5.001,Ann\n", comma, "c.csv, line 2: \"5.001\" is not an amount"},
        {"g.csv", "Datum;Betrag;Name\n03.04.2026;1.2.3.4,5;Ann\n03.04.2026;12.34,50;Bob\n", german,
         "g.csv, line 2: \"1.2.3.4,5\" is not an amount\ng.csv, line 3: \"12.34,50\" is not an amount"},
        {"both.csv", "Datum;Name;Zweck;Haben;Soll\n03.04.26;Ann;x;5,00;5,00\n", twoColumns("UTF-8"),
         "both.csv, line 2: \"5,00\" and \"5,00\": money in and out in one line"},
        {"latin.csv", "Datum;Name;Zweck;Haben;Soll\n03.04.26;M\xfcller;x;5,00;\n", twoColumns("UTF-8"),
         "latin.csv, line 2: the text is not UTF-8, the mapping's encoding"},
        {"euro.csv", "Datum;Name;Zweck;Haben;Soll\n03.04.26;Ann;\x80;5,00;\n", twoColumns("ISO-8859-1"),
         "euro.csv, line 2: the text is not ISO-8859-1, the mapping's encoding"},
        {"d.csv", "Date,Amount,Payer\n\n", comma, "d.csv holds no statement lines after its 1 header line"},
        {"e.csv", "Date,Amount,Payer\n2026-04-03,5.00,Ann\n", std::nullopt,
         "A CSV statement needs a mapping: give its name"},
        {"f.txt", "", comma, "Can not tell the format of f.txt: give ofx or csv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(refusal(write(c.file, c.content), c.mapping), c.message);
    }
    EXPECT_EQ(refusal(dir.filePath("missing.csv"), comma), dir.filePath("missing.csv") + " does not exist");
    // A hostile file's faults are named up to a count, then counted.
    QByteArray many = "Date,Amount,Payer\n";
    for (int i = 0; i < 25; ++i)
        many += "2026-04-03,x,Ann\n";
    const QStringList lines = refusal(write("many.csv", many), comma).split('\n');
    ASSERT_EQ(lines.size(), 21);
    EXPECT_EQ(lines.back(), "and 5 more");
}

// Limits no bank's statement comes near, lowered here so that each runs in a
// moment: a file larger than the limit is refused before it is read, and an
// OFX file that keeps the parser busy past its time is refused when the
// time is up (100,000 tags a bank never wrote keep it busy for minutes).
TEST_F(StatementFiles, HostileFilesAreRefusedInWords)
{
    const QString big = write("big.csv", QByteArray(2001, 'x'));
    EXPECT_EQ(refusal(big, mapping(',', false, "yyyy-MM-dd", 1, 1, 2, 3, 0, 0), {2000, 30}),
              "big.csv is larger than 0.002 MB, which no bank statement is: it is not read");
    EXPECT_EQ(refusal(write("big.ofx", QByteArray(2001, 'x')), std::nullopt, {2000, 30}),
              "big.ofx is larger than 0.002 MB, which no bank statement is: it is not read");

    QByteArray tags;
    for (int i = 0; i < 100000; ++i)
        tags += "<X" + QByteArray::number(i) + ">";
    const QString busy = write("busy.ofx", ofx1(account("1", "2", trn("20260403", "5.00", "F", "A") + tags)));
    EXPECT_EQ(refusal(busy, std::nullopt, {50'000'000, 1}),
              "busy.ofx was not read within 1 s and is refused: no bank statement takes so long");
}

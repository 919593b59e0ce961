// Bank statement files read: OFX 1 (SGML), OFX 2 (XML) and QFX through
// LibOFX, CSV by a mapping in the layouts banks use, and bad files refused
// with the line and the reason.
#include "bank/StatementFile.h"
#include "ledger/common/Refusal.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class StatementFiles : public ::testing::Test
{
protected:
    QString write(const QString& name, const QByteArray& content)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            throw std::runtime_error("can not write " + path.toStdString());
        return path;
    }
    // The refusal's message; empty when the file is read.
    QString refusal(const QString& path, const QString& format, const std::optional<CsvMapping>& mapping)
    {
        try {
            ReadStatementFile(path, format, mapping);
        } catch (const Refusal& r) {
            return r.message();
        }
        return {};
    }
    QTemporaryDir dir;
};

const QByteArray sgmlHeader = "OFXHEADER:100\nDATA:OFXSGML\nVERSION:102\nSECURITY:NONE\nENCODING:USASCII\n"
                              "CHARSET:1252\nCOMPRESSION:NONE\nOLDFILEUID:NONE\nNEWFILEUID:NONE\n\n";

// An OFX 1 statement: SGML, elements left open.
QByteArray ofx1(const QByteArray& signOnExtra = {}, const QByteArray& transactions = {})
{
    return sgmlHeader
        + "<OFX>\n<SIGNONMSGSRSV1><SONRS><STATUS><CODE>0<SEVERITY>INFO</STATUS><DTSERVER>20260501"
          "<LANGUAGE>ENG"
        + signOnExtra
        + "</SONRS></SIGNONMSGSRSV1>\n<BANKMSGSRSV1><STMTTRNRS><TRNUID>1<STATUS><CODE>0<SEVERITY>INFO</STATUS>\n"
          "<STMTRS><CURDEF>USD<BANKACCTFROM><BANKID>1<ACCTID>2<ACCTTYPE>CHECKING</BANKACCTFROM>\n"
          "<BANKTRANLIST><DTSTART>20260401<DTEND>20260501\n"
        + (transactions.isEmpty()
               ? QByteArray("<STMTTRN><TRNTYPE>CREDIT<DTPOSTED>20260403<TRNAMT>120.50<FITID>A1<NAME>ANN LEE"
                            "<MEMO>RENT H12-R3</STMTTRN>\n"
                            "<STMTTRN><TRNTYPE>DEBIT<DTPOSTED>20260404120000<TRNAMT>-20.00<FITID>A2<NAME>HARDWARE"
                            "</STMTTRN>\n")
               : transactions)
        + "</BANKTRANLIST><LEDGERBAL><BALAMT>100<DTASOF>20260501</LEDGERBAL></STMTRS></STMTTRNRS>"
          "</BANKMSGSRSV1>\n</OFX>\n";
}

// An OFX 2 statement: XML, every element closed, an entity in a name.
const QByteArray ofx2 =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
    "<?OFX OFXHEADER=\"200\" VERSION=\"220\" SECURITY=\"NONE\" OLDFILEUID=\"NONE\" NEWFILEUID=\"NONE\"?>\n"
    "<OFX>\n<SIGNONMSGSRSV1><SONRS><STATUS><CODE>0</CODE><SEVERITY>INFO</SEVERITY></STATUS>"
    "<DTSERVER>20260501</DTSERVER><LANGUAGE>ENG</LANGUAGE></SONRS></SIGNONMSGSRSV1>\n"
    "<BANKMSGSRSV1><STMTTRNRS><TRNUID>1</TRNUID><STATUS><CODE>0</CODE><SEVERITY>INFO</SEVERITY></STATUS>\n"
    "<STMTRS><CURDEF>USD</CURDEF><BANKACCTFROM><BANKID>1</BANKID><ACCTID>2</ACCTID><ACCTTYPE>CHECKING</ACCTTYPE>"
    "</BANKACCTFROM>\n<BANKTRANLIST><DTSTART>20260401</DTSTART><DTEND>20260501</DTEND>\n"
    "<STMTTRN><TRNTYPE>CREDIT</TRNTYPE><DTPOSTED>20260403</DTPOSTED><TRNAMT>120.50</TRNAMT><FITID>A1</FITID>"
    "<NAME>ANN &amp; LEE</NAME><MEMO>RENT H12-R3</MEMO></STMTTRN>\n"
    "<STMTTRN><TRNTYPE>DEBIT</TRNTYPE><DTPOSTED>20260404120000</DTPOSTED><TRNAMT>-20.00</TRNAMT><FITID>A2</FITID>"
    "<NAME>HARDWARE</NAME></STMTTRN>\n"
    "</BANKTRANLIST><LEDGERBAL><BALAMT>100</BALAMT><DTASOF>20260501</DTASOF></LEDGERBAL></STMTRS></STMTTRNRS>"
    "</BANKMSGSRSV1>\n</OFX>\n";

CsvMapping mapping(QChar delimiter, bool decimalComma, const QString& dateFormat, int skip, int date, int amount,
                   int payer, int desc, int ref)
{
    return {"Bank", delimiter, decimalComma, dateFormat, skip, date, amount, payer, desc, ref};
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
        {"ofx1.ofx", ofx1(), "ANN LEE"},
        {"ofx2.ofx", ofx2, "ANN & LEE"},
        // Quicken's kind: OFX 1 with the bank's Intuit id in the sign-on.
        {"quicken.qfx", ofx1("<INTU.BID>3000"), "ANN LEE"},
        // A bank that leaves out what the format requires beside the
        // transactions (here the balance): the transactions still count.
        {"nobalance.ofx", ofx1().replace("<LEDGERBAL><BALAMT>100<DTASOF>20260501</LEDGERBAL>", ""), "ANN LEE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const BankStatement s = ReadStatementFile(write(c.file, c.content), {}, std::nullopt);
        EXPECT_EQ(s.format, "ofx");
        ASSERT_EQ(s.lines.size(), 2u);
        const StatementLine& credit = s.lines[0];
        EXPECT_EQ(credit.transactionId, "A1");
        EXPECT_EQ(credit.date, QDate(2026, 4, 3));
        EXPECT_EQ(credit.amount, Money::fromCents(12050));
        EXPECT_EQ(credit.payer, c.payer);
        EXPECT_EQ(credit.description, "RENT H12-R3");
        EXPECT_GT(credit.line, 1);
        EXPECT_TRUE(credit.isCredit());
        EXPECT_EQ(s.lines[1].transactionId, "A2");
        EXPECT_EQ(s.lines[1].line, credit.line + 1);
        EXPECT_EQ(s.lines[1].date, QDate(2026, 4, 4));
        EXPECT_EQ(s.lines[1].amount, Money::fromCents(-2000));
        EXPECT_FALSE(s.lines[1].isCredit());
    }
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BankStatement s = ReadStatementFile(write("s.csv", c.content), {}, c.mapping);
        EXPECT_EQ(s.format, "csv");
        ASSERT_EQ(s.lines.size(), 2u);
        EXPECT_EQ(s.lines[0].date, QDate(2026, 4, 3));
        EXPECT_EQ(s.lines[0].amount, Money::fromCents(112050));
        EXPECT_EQ(s.lines[0].payer, "Ann Lee");
        EXPECT_EQ(s.lines[0].description, "Rent, April");
        EXPECT_TRUE(s.lines[0].transactionId.isEmpty());
        EXPECT_EQ(s.lines[1].date, QDate(2026, 4, 4));
        EXPECT_EQ(s.lines[1].amount, Money::fromCents(-2000));
        EXPECT_EQ(s.lines[1].line, s.lines[0].line + (c.mapping.SkipLines == 4 ? 2 : 1));
    }
    EXPECT_EQ(ReadStatementFile(write("s.csv", cases[2].content), {}, cases[2].mapping).lines[0].reference, "H12-R3");
}

TEST_F(StatementFiles, RefusesBadFilesNamingTheLineAndTheReason)
{
    const CsvMapping comma = mapping(',', false, "yyyy-MM-dd", 1, 1, 2, 3, 0, 0);
    struct Case
    {
        const char* file;
        QByteArray content;
        std::optional<CsvMapping> mapping;
        QString message;
    };
    const Case cases[] = {
        {"a.ofx", "Date,Amount\n2026-04-03,5\n", std::nullopt, "a.ofx, line 1: not an OFX file (no OFX header)"},
        {"cut.ofx", sgmlHeader, std::nullopt, "cut.ofx, line 11: the file ends before its <OFX> part"},
        {"noamount.ofx", ofx1({}, "<STMTTRN><TRNTYPE>CREDIT<DTPOSTED>20260403<FITID>Z9<NAME>ANN</STMTTRN>\n"),
         std::nullopt,
         "noamount.ofx, line 16: start tag for \"TRNAMT\" omitted, but its declaration does not permit this"},
        {"b.csv", "Date,Amount,Payer\n2026-04-03,5.00,Ann\n2026-13-01,5.00,Bob\n2026-04-05,five,Cy\n2026-04-06,1\n",
         comma,
         "b.csv, line 3: \"2026-13-01\" is not a date as yyyy-MM-dd\n"
         "b.csv, line 4: \"five\" is not an amount\n"
         "b.csv, line 5: 2 columns, the mapping reads column 3"},
        {"c.csv", "Date,Amount,Payer\n2026-04-03,5.001,Ann\n", comma, "c.csv, line 2: \"5.001\" is not an amount"},
        {"d.csv", "Date,Amount,Payer\n\n", comma, "d.csv holds no statement lines after its 1 header lines"},
        {"e.csv", "Date,Amount,Payer\n2026-04-03,5.00,Ann\n", std::nullopt,
         "A CSV statement needs a mapping: give its name"},
        {"f.txt", "", comma, "Can not tell the format of f.txt: give ofx or csv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(refusal(write(c.file, c.content), {}, c.mapping), c.message);
    }
    EXPECT_EQ(refusal(dir.filePath("missing.csv"), "csv", comma), dir.filePath("missing.csv") + " does not exist");
}

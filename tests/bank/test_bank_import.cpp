// Statement lines matched to tenants by each rule, in order, and posted as
// payments once: every line of every statement by its own identity, each in
// a unit of work of its own, whatever failed beside it; and the lines books
// kept before lines had an identity still known.
#include "BankFiles.h"
#include "LayoutRewind.h"
#include "LedgerFixture.h"
#include "app/actions/BankImportActions.h"
#include "ledger/bank/BankLineWrites.h"
#include "ledger/deposit/BalanceWrites.h"
#include "store/Schema.h"
#include "store/ServerStore.h"

#include <QDir>

using namespace BankFiles;
using State = Books::ProposedPayment::State;
using Outcome = Books::ProposedPayment::Outcome;

namespace {

StatementLine line(const QString& payer, const QString& description, Money amount, const QString& reference = {},
                   const QString& id = {})
{
    StatementLine l;
    l.transactionId = id;
    l.account = id.isEmpty() ? QString() : "1/2";
    l.key = id.isEmpty() ? CsvLineKey(payer + description, 1) : OfxLineKey("1/2", id, 1);
    l.date = QDate(2026, 5, 8);
    l.amount = amount;
    l.payer = payer;
    l.description = description;
    l.reference = reference;
    return l;
}

Money operator""_usd(unsigned long long dollars)
{
    return Money::fromCents(qint64(dollars) * 100);
}

} // namespace

namespace Books {
void PrintTo(const BankImportSummary& s, std::ostream* out)
{
    *out << "posted " << s.posted << ", skipped " << s.skipped << ", already " << s.already << ", failed " << s.failed;
}
} // namespace Books

class BankImport : public LedgerTest
{
protected:
    BankImport()
    {
        // Whose money is whose: two references (an ID, and one of its own),
        // a remembered payer, names, and what each owes.
        person("H12-R3", "Ann", "Lee", 100);
        person("B7", "Bob", "Stone", 100);
        person("C9", "Cy", "Moss", 250);
        person("D4", "Dee", "Moss", 0);
        person("E5", "Eve", "Hart", 0);
        person("E6", "Eve", "Hart", 0);
        Statement(store(), "UPDATE tenant SET PayRef = 'STONE7' WHERE ID = 'B7'").exec();
        RememberPayer(store(), "  Moss  Holdings ", "C9");
        RecalculateBalances(store());
    }
    void person(const QString& id, const QString& first, const QString& last, int owes)
    {
        tenant(id, first);
        Statement(store(), "UPDATE tenant SET LastName = :l WHERE ID = :id").bind(":l", last).bind(":id", id).exec();
        if (owes > 0)
            addItem(id, "RENT", owes);
    }
    qint64 payments() { return count("payentry"); }

    // The file read, proposed, chosen at `minConfidence` and the lines `told`, and posted.
    Books::BankImportSummary import(const QString& path, const QString& mapping = {},
                                    int minConfidence = DefaultMinConfidence, const QSet<int>& told = {})
    {
        const BankStatement statement = Books::ReadBankStatement(store(), path, {}, mapping);
        lines = Books::ProposeBankPayments(store(), statement);
        Books::ChooseBankLines(lines, minConfidence, told);
        return Books::PostBankLines(store(), statement.fileHash, lines);
    }
    // What the lines came to, line by line: "status tenant" or "status: reason".
    QStringList outcomes() const
    {
        QStringList out;
        for (const Books::ProposedPayment& p : lines) {
            static const char* const names[] = {"not tried", "not rent", "posted", "already", "skipped", "failed"};
            QString text = names[int(p.outcome)];
            if (p.outcome == Outcome::Posted)
                text += ' ' + p.match.TenantID;
            else if (!p.reason.isEmpty() && p.outcome != Outcome::AlreadyThere)
                text += ": " + p.reason;
            out << text;
        }
        return out;
    }
    // A statement line that makes the store fail, as a full disk would.
    void failInsertsOf(const QString& payer)
    {
        if (OnServer(store())) {
            store().exec("CREATE FUNCTION full_disk() RETURNS trigger AS $$ BEGIN IF NEW.payer = '" + payer
                         + "' THEN RAISE EXCEPTION 'could not extend file: No space left on device'; END IF;"
                           " RETURN NEW; END $$ LANGUAGE plpgsql");
            store().exec(
                "CREATE TRIGGER full_disk BEFORE INSERT ON bankline FOR EACH ROW EXECUTE FUNCTION full_disk()");
        } else
            store().exec("CREATE TRIGGER full_disk BEFORE INSERT ON bankline WHEN NEW.Payer = '" + payer
                         + "' BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END");
    }

    std::vector<Books::ProposedPayment> lines;
    QTemporaryDir dir;
};

TEST_F(BankImport, EachRuleFindsItsTenantInOrderAndTwoTenantsAreNone)
{
    struct Case
    {
        const char* name;
        StatementLine line;
        const char* tenant;
        MatchRule rule;
    };
    const Case cases[] = {
        {"the reference field, any case", line("", "", 5_usd, "h12-r3"), "H12-R3", MatchRule::Reference},
        {"a reference of its own in the memo", line("X", "Rent for STONE7.", 5_usd), "B7", MatchRule::Reference},
        {"a tenant's ID is no reference once it has its own", line("X", "Rent B7", 5_usd), "", MatchRule::None},
        {"the reference beats the payer", line("Moss Holdings", "H12-R3", 5_usd), "H12-R3", MatchRule::Reference},
        {"two references are none; the payer decides", line("MOSS HOLDINGS", "H12-R3 STONE7", 5_usd), "C9",
         MatchRule::Payer},
        {"a remembered payer", line("moss holdings", "", 5_usd), "C9", MatchRule::Payer},
        {"first and last name in the line", line("", "Transfer from CY MOSS, May", 5_usd), "C9", MatchRule::Name},
        {"a last name alone is no name", line("", "Moss", 5_usd), "", MatchRule::None},
        {"two tenants of one name are none", line("Eve Hart", "", 5_usd), "", MatchRule::None},
        {"the balance due of one tenant", line("", "", 250_usd), "C9", MatchRule::Amount},
        {"a balance two tenants owe is none", line("", "", 100_usd), "", MatchRule::None},
        {"a debit is never rent", line("", "H12-R3", -(5_usd)), "", MatchRule::None},
    };
    const PaymentMatcher matcher(store());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PaymentMatch m = matcher.match(c.line);
        EXPECT_EQ(m.TenantID, c.tenant);
        EXPECT_EQ(m.rule, c.rule);
        EXPECT_EQ(m.confidence, ConfidenceOf(c.rule));
        EXPECT_EQ(m.reason.isEmpty(), c.rule == MatchRule::None);
    }
    EXPECT_EQ(matcher.match(line("", "", 5_usd, "STONE7")).reason, "Payment reference STONE7");
    EXPECT_EQ(matcher.match(line("Moss Holdings", "", 5_usd)).reason,
              "Payer MOSS HOLDINGS paid for this tenant before");
    EXPECT_EQ(matcher.match(line("", "Cy Moss", 5_usd)).reason, "Name Cy Moss in the statement");
    EXPECT_EQ(matcher.match(line("", "", 250_usd)).reason, "Amount equals the balance due");
}

TEST_F(BankImport, PostsTheChosenLinesOnceDatedByTheStatement)
{
    const BankStatement statement{"ofx",
                                  "march.ofx",
                                  "F1",
                                  {line("ANN LEE", "RENT H12-R3", 120_usd, {}, "T1"),
                                   line("Moss Holdings", "", 30_usd, {}, "T2"), line("", "Cy Moss", 7_usd, {}, "T3"),
                                   line("Shop", "", -(9_usd), {}, "T4"), line("?", "", 1_usd, {}, "T5")}};
    lines = Books::ProposeBankPayments(store(), statement);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(payments(), 0) << "a proposal writes nothing";
    // The division is the payment wizard's: the open bill first, the rest to the deposit.
    ASSERT_TRUE(lines[0].division);
    ASSERT_EQ(lines[0].division->rows.size(), 2u);
    EXPECT_EQ(lines[0].division->rows[0].AmtPaid, 100_usd);
    EXPECT_EQ(lines[0].division->depositAmount(), 20_usd);

    Books::ChooseBankLines(lines, DefaultMinConfidence);
    EXPECT_EQ(Books::PostBankLines(store(), statement.fileHash, lines), (Books::BankImportSummary{2, 2, 0, 0}));
    EXPECT_EQ(outcomes(),
              (QStringList{"posted H12-R3", "posted C9", "skipped: Not chosen to be posted", "not rent",
                           "skipped: No tenant found"}));
    // Read row by row, so that the check reads alike on both engines.
    QStringList posted;
    Statement rows(store(), "SELECT TenantID, Amount, xDate FROM payentry ORDER BY xNo");
    rows.exec();
    while (rows.next())
        posted
            << QString("%1 %2 %3").arg(rows.text(0), rows.money(1).toPlainString(), rows.date(2).toString(Qt::ISODate));
    EXPECT_EQ(posted.join(", "), "H12-R3 120.00 2026-05-08, C9 30.00 2026-05-08");
    EXPECT_EQ(count("baldetail WHERE TenantID = 'H12-R3' AND Paid = 'Yes'"), 1);
    EXPECT_NE(lines[0].xNo, 0);
    EXPECT_EQ(lines[2].xNo, 0);
    // The payer of the posted reference line is remembered for its tenant.
    EXPECT_EQ(RememberedPayers(store()).value("ANN LEE"), "H12-R3");
    // Posting again what was posted neither posts nor counts it.
    EXPECT_EQ(Books::PostBankLines(store(), statement.fileHash, lines), (Books::BankImportSummary{0, 2, 0, 0}));

    // The same statement again posts nothing; a lower confidence now takes the name match.
    lines = Books::ProposeBankPayments(store(), statement);
    EXPECT_EQ(lines[0].state, State::AlreadyImported);
    EXPECT_FALSE(lines[0].division);
    Books::ChooseBankLines(lines, ConfidenceOf(MatchRule::Name));
    EXPECT_EQ(Books::PostBankLines(store(), statement.fileHash, lines), (Books::BankImportSummary{1, 1, 2, 0}));
    EXPECT_EQ(payments(), 3);
}

// Every kind of file a bank writes, imported twice: the first import posts
// each genuine credit once, the second posts nothing; a line that may be
// another's twin is shown and waits for the landlord, never dropped unseen.
TEST_F(BankImport, EveryFileImportedTwicePostsEachGenuineLineOnce)
{
    CsvMapping savings{.Name = "Savings",
                       .Delimiter = ';',
                       .DecimalComma = true,
                       .DateFormat = "dd.MM.yy",
                       .DateColumn = 1,
                       .PayerColumn = 2,
                       .DescColumn = 3,
                       .CreditColumn = 4,
                       .DebitColumn = 5,
                       .Encoding = "Windows-1252"};
    Books::AddCsvMapping(store(), savings);
    Books::AddCsvMapping(store(),
                         {.Name = "Plain", .DateColumn = 1, .AmountColumn = 2, .PayerColumn = 3, .RefColumn = 4});
    // The same file by another mapping, which reads the text column as the payer.
    Books::AddCsvMapping(
        store(),
        {.Name = "Other", .DateColumn = 1, .AmountColumn = 2, .PayerColumn = 0, .DescColumn = 3, .RefColumn = 4});
    const QByteArray ann = "RENT H12-R3", bob = "RENT STONE7";
    struct File
    {
        const char* name;
        QByteArray content;
        const char* mapping;
        int genuine;  // credits to post
        int possibly; // credits that wait for the landlord
    };
    const File files[] = {
        {"ofx1.ofx",
         ofx1(account("1", "2", trn("20260403", "10.00", "A1", "ANN", ann) + trn("20260404", "-3", "A2", "X"))), "", 1,
         0},
        {"noheader.ofx", ofx1(account("1", "2", trn("20260405", "11.00", "N1", "ANN", ann)), false), "", 1, 0},
        {"ofx2.ofx", ofx2(xmlTrn("20260406", "12.00", "X1", "BOB &amp; CO", bob)), "", 1, 0},
        {"quicken.qfx", ofx1(account("1", "2", trn("20260407", "13.00", "Q1", "BOB", bob)), true, "<INTU.BID>3000"), "",
         1, 0},
        // Two accounts of one bank give the same FITIDs: each is a payment.
        {"accounts.ofx",
         ofx1(account("9", "100", trn("20260408", "14.00", "1", "ANN", ann) + trn("20260408", "15.00", "2", "BOB", bob))
              + account("9", "200", trn("20260408", "16.00", "1", "ANN", ann))),
         "", 3, 0},
        {"account300.ofx", ofx1(account("9", "300", trn("20260408", "17.00", "1", "BOB", bob))), "", 1, 0},
        {"long.ofx", ofx1(account("1", "2", trn("20260409", "18.00", QByteArray(300, 'L'), "ANN", ann))), "", 1, 0},
        // A broker's account: its cash lines are bank lines, its trades are not.
        {"broker.ofx",
         sgmlHeader
             + "<OFX>\n<INVSTMTMSGSRSV1><INVSTMTTRNRS><TRNUID>1<STATUS><CODE>0<SEVERITY>INFO</STATUS>\n"
               "<INVSTMTRS><DTASOF>20260501<CURDEF>USD<INVACCTFROM><BROKERID>broker.example.com<ACCTID>1"
               "</INVACCTFROM>\n<INVTRANLIST><DTSTART>20260401<DTEND>20260501\n<INVBANKTRAN>"
             + trn("20260409", "18.50", "1", "BOB", bob)
             + "<SUBACCTFUND>CASH</INVBANKTRAN>\n<BUYSTOCK><INVBUY><INVTRAN><FITID>B1<DTTRADE>20260410</INVTRAN>"
               "<SECID><UNIQUEID>123<UNIQUEIDTYPE>CUSIP</SECID><UNITS>10<UNITPRICE>5<TOTAL>-50<SUBACCTSEC>CASH"
               "<SUBACCTFUND>CASH</INVBUY><BUYTYPE>BUY</BUYSTOCK>\n</INVTRANLIST></INVSTMTRS></INVSTMTTRNRS>"
               "</INVSTMTMSGSRSV1>\n</OFX>\n",
         "", 1, 0},
        // The bank gave one FITID twice: the second waits for the landlord.
        {"twice.ofx",
         ofx1(account("1", "2",
                      trn("20260410", "19.00", "D1", "ANN", ann) + trn("20260410", "19.00", "D1", "ANN", ann))),
         "", 1, 1},
        {"extra.ofx",
         ofx1(account("1", "2",
                      trn("20260411", "20.00", "E1", "BOB", bob, "<VALUEDATE>20260412", false) + "\n\n"
                          + trn("20260411", "21.00", "E2", "ANN", ann),
                      false)),
         "", 2, 0},
        // A tenant paying for two rooms: two equal lines, two payments.
        {"plain.csv", "Date,Amount,Payer,Text\n2026-04-12,22.00,Ann,RENT H12-R3\n2026-04-12,22.00,Ann,RENT H12-R3\n",
         "Plain", 2, 0},
        {"plain-again.csv",
         "Date,Amount,Payer,Text\n2026-04-12,22.00,Ann,RENT H12-R3\n2026-04-12,22.00,Ann,RENT H12-R3\n", "Other", 0, 0},
        {"savings.csv",
         "Datum;Name;Zweck;Haben;Soll\n01.04.26;Anfangssaldo;;;\n13.04.26;Bob \x80;RENT STONE7;23,00;\n"
         "14.04.26;Laden;;;9,99\n",
         "Savings", 1, 0},
        // The next statement repeats the last line of the one before: it may be
        // the same payment, or a second one just like it.
        {"savings-later.csv",
         "Datum;Name;Zweck;Haben;Soll\n13.04.26;Bob \x80;RENT STONE7;23,00;\n15.04.26;Ann;RENT H12-R3;24,00;\n",
         "Savings", 1, 1},
    };
    qint64 expected = 0;
    for (const File& f : files) {
        SCOPED_TRACE(f.name);
        const QString path = write(dir, f.name, f.content);
        // The copy of plain.csv read by another mapping is the same file.
        const int already = QString(f.name) == "plain-again.csv" ? 2 : 0;
        EXPECT_EQ(import(path, f.mapping), (Books::BankImportSummary{f.genuine, f.possibly, already, 0}));
        expected += f.genuine;
        EXPECT_EQ(payments(), expected);
        for (const Books::ProposedPayment& p : lines)
            EXPECT_EQ(p.possibleDuplicate().isEmpty(), p.state != State::PossiblyImported);
        EXPECT_EQ(import(path, f.mapping), (Books::BankImportSummary{0, f.possibly, f.genuine + already, 0}));
        EXPECT_EQ(payments(), expected);
    }
    // The repeated line names the payment it may be.
    import(dir.filePath("savings-later.csv"), "Savings");
    EXPECT_EQ(lines[0].possibleDuplicate(),
              QString("Possibly imported before: payment %1 of tenant B7, imported on 05/10/2026")
                  .arg(scalar("SELECT PayNo FROM bankline WHERE xDate = '2026-04-13'").toLongLong()));
    EXPECT_EQ(lines[0].earlier.TenantID, "B7");
    // Told, the landlord's choice posts it; then it is imported.
    EXPECT_EQ(import(dir.filePath("savings-later.csv"), "Savings", DefaultMinConfidence, {lines[0].line.line}),
              (Books::BankImportSummary{1, 0, 1, 0}));
    EXPECT_EQ(import(dir.filePath("savings-later.csv"), "Savings"), (Books::BankImportSummary{0, 0, 2, 0}));
    // So is the FITID the bank gave twice.
    EXPECT_EQ(import(dir.filePath("twice.ofx"), {}, DefaultMinConfidence, {17}),
              (Books::BankImportSummary{1, 0, 1, 0}));
    EXPECT_EQ(lines[1].line.line, 17);
    EXPECT_EQ(import(dir.filePath("twice.ofx")), (Books::BankImportSummary{0, 0, 2, 0}));
}

// Each line is a unit of work of its own: a line the store fails on is
// named with the failure, the lines posted before it stay posted and are
// said so, and the lines after it are not tried; a refused line is named
// and the next one posted.
TEST_F(BankImport, EachLineIsAUnitOfWorkOfItsOwn)
{
    const QString path = write(
        dir, "march.ofx",
        ofx1(account("1", "2",
                     trn("20260403", "10.00", "M1", "ANN", "H12-R3") + trn("20260404", "11.00", "M2", "BOB", "STONE7")
                         + trn("20260405", "12.00", "M3", "ANN", "H12-R3"))));
    failInsertsOf("BOB");
    EXPECT_EQ(import(path), (Books::BankImportSummary{1, 0, 0, 2}));
    const QStringList said = outcomes();
    ASSERT_EQ(said.size(), 3);
    EXPECT_EQ(said[0], "posted H12-R3");
    EXPECT_TRUE(said[1].startsWith("failed: ")) << said[1].toStdString();
    EXPECT_TRUE(said[1].contains(OnServer(store()) ? "No space left on device" : "database or disk is full"))
        << said[1].toStdString();
    EXPECT_EQ(said[2], "failed: Not tried: the posting stopped at line 17");
    EXPECT_EQ(payments(), 1);
    EXPECT_EQ(count("bankline"), 1);

    // Once the disk has room, the same file posts what it did not.
    store().exec(OnServer(store()) ? "DROP TRIGGER full_disk ON bankline" : "DROP TRIGGER full_disk");
    EXPECT_EQ(import(path), (Books::BankImportSummary{2, 0, 1, 0}));

    // A division the landlord reviewed no longer fits once an earlier line
    // paid the same bills: that line is refused, the next is posted.
    addItem("B7", "WATER", 40);
    const QString april = write(
        dir, "april.ofx",
        ofx1(account("1", "2",
                     trn("20260406", "40.00", "P1", "BOB", "STONE7") + trn("20260407", "40.00", "P2", "BOB", "STONE7")
                         + trn("20260408", "5.00", "P3", "ANN", "H12-R3"))));
    const BankStatement statement = Books::ReadBankStatement(store(), april, {}, {});
    lines = Books::ProposeBankPayments(store(), statement);
    Books::ChooseBankLines(lines, DefaultMinConfidence);
    lines[1].reviewed = true;
    EXPECT_EQ(Books::PostBankLines(store(), statement.fileHash, lines), (Books::BankImportSummary{2, 0, 0, 1}));
    EXPECT_EQ(outcomes()[1],
              "failed: The tenant's open bills have changed since the payment was divided; divide the payment again");
    EXPECT_EQ(outcomes()[2], "posted H12-R3");

    // A division not reviewed is made again when another desk paid the
    // tenant's bills since it was proposed.
    const QString may = write(dir, "may.ofx", ofx1(account("1", "2", trn("20260501", "30.00", "Q1", "BOB", "STONE7"))));
    const BankStatement later = Books::ReadBankStatement(store(), may, {}, {});
    lines = Books::ProposeBankPayments(store(), later);
    Books::ChooseBankLines(lines, DefaultMinConfidence);
    pay("B7", Money::fromCents(500));
    EXPECT_EQ(Books::PostBankLines(store(), later.fileHash, lines), (Books::BankImportSummary{1, 0, 0, 0}));
    EXPECT_EQ(lines[0].division->Payment, 30_usd);
}

// On a server, a line that loses to another desk's change at the same moment
// is tried again alone: the lines posted before it are not posted again, nor
// said to be imported before.
TEST_F(BankImport, ALineThatLosesToAnotherDeskIsTriedAgainAlone)
{
    if (!OnServer(store()))
        GTEST_SKIP() << "a file's books have one writer at a time";
    store().exec("CREATE SEQUENCE lost");
    store().exec("CREATE FUNCTION lose_once() RETURNS trigger AS $$ BEGIN IF NEW.payer = 'BOB' AND nextval('lost') = 1"
                 " THEN RAISE EXCEPTION 'could not serialize access' USING ERRCODE = '40001'; END IF; RETURN NEW;"
                 " END $$ LANGUAGE plpgsql");
    store().exec("CREATE TRIGGER lose_once BEFORE INSERT ON bankline FOR EACH ROW EXECUTE FUNCTION lose_once()");
    const QString path = write(
        dir, "march.ofx",
        ofx1(account("1", "2",
                     trn("20260403", "10.00", "M1", "ANN", "H12-R3") + trn("20260404", "11.00", "M2", "BOB", "STONE7")
                         + trn("20260405", "12.00", "M3", "ANN", "H12-R3"))));
    EXPECT_EQ(import(path), (Books::BankImportSummary{3, 0, 0, 0}));
    EXPECT_EQ(outcomes(), (QStringList{"posted H12-R3", "posted B7", "posted H12-R3"}));
    EXPECT_EQ(payments(), 3);
    EXPECT_EQ(scalar("SELECT last_value FROM lost").toInt(), 2) << "the line was tried twice";
}

// Books of layout 17 kept an OFX line by its FITID alone (cut to 255
// characters) and a CSV line by its date, amount and payer. Upgraded, they
// know those lines still: the same OFX line is imported, a CSV line like the
// one kept waits for the landlord, and other lines post as before.
TEST_F(BankImport, LinesKeptByLayout17AreKnownAfterTheUpgrade)
{
    const QByteArray longId(300, 'L');
    const QString ofxPath = write(
        dir, "march.ofx",
        ofx1(account("1", "2",
                     trn("20260403", "10.00", longId, "ANN", "H12-R3") + trn("20260404", "11.00", "M2", "BOB", "STONE7")
                         + trn("20260405", "12.00", "M3", "ANN", "H12-R3"))));
    Books::AddCsvMapping(store(),
                         {.Name = "Plain", .DateColumn = 1, .AmountColumn = 2, .PayerColumn = 3, .RefColumn = 4});
    const QString csvPath = write(dir, "march.csv", "Date,Amount,Payer,Text\n2026-04-12,22.00,Ann,RENT H12-R3\n");
    // What layout 17 made of the first two OFX lines and the CSV line.
    RewindLayout(17, OnServer(store()), [this](const QString& sql) { store().exec(sql); });
    for (const QString& sql :
         {"INSERT INTO bankline (TransactionID, xDate, Amount, Payer, TenantID, PayNo, Imported) VALUES ('"
              + QString(longId.left(255)) + "', '2026-04-03', 10, 'ANN', 'H12-R3', 1, '2026-04-30T10:00:00')",
          QString("INSERT INTO bankline (TransactionID, xDate, Amount, Payer, TenantID, PayNo, Imported) VALUES"
                  " ('M2', '2026-04-04', 11, 'BOB', 'B7', 2, '2026-04-30T10:00:00')"),
          QString("INSERT INTO bankline (TransactionID, xDate, Amount, Payer, TenantID, PayNo, Imported) VALUES"
                  " ('', '2026-04-12', 22, 'ANN', 'H12-R3', 3, '2026-04-30T10:00:00')")})
        store().exec(sql);
    closeStore();
    ASSERT_EQ(store().schemaVersion(), Schema::Version);
    EXPECT_EQ(count("bankline WHERE LineKey IS NULL"), 0);
    EXPECT_EQ(FindCsvMapping(store(), "Plain")->Encoding, "UTF-8");

    EXPECT_EQ(import(ofxPath), (Books::BankImportSummary{1, 0, 2, 0}));
    EXPECT_EQ(outcomes()[2], "posted H12-R3");
    EXPECT_EQ(import(csvPath, "Plain"), (Books::BankImportSummary{0, 1, 0, 0}));
    EXPECT_EQ(lines[0].earlier.PayNo, 3);
    EXPECT_EQ(import(ofxPath), (Books::BankImportSummary{0, 0, 3, 0}));
}

// The kept books of layout 17 imported two statements (make-fixture.sh):
// after the upgrade the very same files post nothing again.
TEST_F(BankImport, TheKeptBooksOfLayout17PostTheirStatementsNoMore)
{
    if (OnServer(store()))
        GTEST_SKIP() << "the kept books are a file";
    closeStore();
    for (const char* end : {"", "-wal", "-shm"})
        QFile::remove(storeFile() + end);
    ASSERT_TRUE(QFile::copy(HAVERLET_FIXTURES "/haverlet-v17.db", storeFile()));
    QFile::setPermissions(storeFile(), QFile::ReadOwner | QFile::WriteOwner);
    const qint64 before = payments();
    ASSERT_EQ(count("bankline"), 3);
    const QString ofx = write(
        dir, "statement.ofx",
        sgmlHeader
            + "<OFX>\n<SIGNONMSGSRSV1><SONRS><STATUS><CODE>0<SEVERITY>INFO</STATUS><DTSERVER>20260401<LANGUAGE>ENG"
              "</SONRS></SIGNONMSGSRSV1>\n<BANKMSGSRSV1><STMTTRNRS><TRNUID>1<STATUS><CODE>0<SEVERITY>INFO</STATUS>\n"
              "<STMTRS><CURDEF>USD<BANKACCTFROM><BANKID>121000248<ACCTID>4000123<ACCTTYPE>CHECKING</BANKACCTFROM>\n"
              "<BANKTRANLIST><DTSTART>20260301<DTEND>20260331\n"
              "<STMTTRN><TRNTYPE>CREDIT<DTPOSTED>20260328<TRNAMT>250.00<FITID>FX-0001<NAME>Grace Kowalski<MEMO>"
              "H001-R1 rent</STMTTRN>\n"
              "<STMTTRN><TRNTYPE>CREDIT<DTPOSTED>20260330<TRNAMT>120.00<FITID>FX-0002<NAME>G Hansen<MEMO>GH-R2"
              "</STMTTRN>\n"
              "<STMTTRN><TRNTYPE>DEBIT<DTPOSTED>20260331<TRNAMT>-12.50<FITID>FX-0003<NAME>Bank fee</STMTTRN>\n"
              "</BANKTRANLIST><LEDGERBAL><BALAMT>357.50<DTASOF>20260331</LEDGERBAL></STMTRS></STMTTRNRS>"
              "</BANKMSGSRSV1>\n</OFX>\n");
    const QString csv = write(dir, "statement.csv",
                              "Datum;Betrag;Auftraggeber;Verwendungszweck\r\n31.03.2026;75,25;Farid Adams;H001-R3\r\n"
                              "31.03.2026;-9,99;Phone;\r\n");
    for (int confidence : {60, 0}) {
        SCOPED_TRACE(confidence);
        EXPECT_EQ(import(ofx, {}, confidence), (Books::BankImportSummary{0, 0, 2, 0}));
        EXPECT_EQ(import(csv, "Savings bank", confidence), (Books::BankImportSummary{0, 1, 0, 0}));
        EXPECT_EQ(lines[0].state, State::PossiblyImported);
        EXPECT_EQ(lines[0].earlier.TenantID, "H001-R3");
    }
    EXPECT_EQ(payments(), before);
}

// Statement lines matched to tenants by each rule, in order, and posted as
// payments once: a line imported before is never posted again.
#include "LedgerFixture.h"
#include "app/actions/BankImportActions.h"
#include "ledger/bank/BankLines.h"
#include "ledger/deposit/Balances.h"

namespace {

StatementLine line(const QString& payer, const QString& description, Money amount, const QString& reference = {},
                   const QString& id = {})
{
    StatementLine l;
    l.transactionId = id;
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

TEST_F(BankImport, PostsTheSureMatchesOnceDatedByTheStatement)
{
    const BankStatement statement{"ofx",
                                  {line("ANN LEE", "RENT H12-R3", 120_usd, {}, "T1"),
                                   line("Moss Holdings", "", 30_usd, {}, "T2"), line("", "Cy Moss", 7_usd, {}, "T3"),
                                   line("Shop", "", -(9_usd), {}, "T4"), line("?", "", 1_usd, {}, "T5")}};
    std::vector<Books::ProposedPayment> proposals = Books::ProposeBankPayments(store(), statement);
    ASSERT_EQ(proposals.size(), 5u);
    EXPECT_EQ(payments(), 0) << "a proposal writes nothing";
    // The division is the payment wizard's: the open bill first, the rest to the deposit.
    ASSERT_TRUE(proposals[0].division);
    ASSERT_EQ(proposals[0].division->rows.size(), 2u);
    EXPECT_EQ(proposals[0].division->rows[0].AmtPaid, 100_usd);
    EXPECT_EQ(proposals[0].division->depositAmount(), 20_usd);

    std::vector<qint64> xNos;
    const Books::BankImportSummary summary = Books::PostBankPayments(store(), proposals, DefaultMinConfidence, xNos);
    EXPECT_EQ(summary.posted, 2);
    EXPECT_EQ(summary.skipped, 2) << "the name match below the confidence, and the unmatched line";
    EXPECT_EQ(summary.already, 0);
    // Read row by row, so that the check reads alike on both engines.
    QStringList posted;
    Statement rows(store(), "SELECT TenantID, Amount, xDate FROM payentry ORDER BY xNo");
    rows.exec();
    while (rows.next())
        posted << QString("%1 %2 %3")
                      .arg(rows.text(0), Money::nearest(rows.number(1)).toPlainString(),
                           rows.date(2).toString(Qt::ISODate));
    EXPECT_EQ(posted.join(", "), "H12-R3 120.00 2026-05-08, C9 30.00 2026-05-08");
    EXPECT_EQ(count("baldetail WHERE TenantID = 'H12-R3' AND Paid = 'Yes'"), 1);
    EXPECT_NE(xNos[0], 0);
    EXPECT_EQ(xNos[2], 0);
    // The payer of the posted reference line is remembered for its tenant.
    EXPECT_EQ(RememberedPayers(store()).value("ANN LEE"), "H12-R3");

    // The same statement again posts nothing; a lower confidence now takes the name match.
    proposals = Books::ProposeBankPayments(store(), statement);
    EXPECT_EQ(proposals[0].state, Books::ProposedPayment::State::AlreadyImported);
    EXPECT_FALSE(proposals[0].division);
    const Books::BankImportSummary again = Books::PostBankPayments(store(), proposals, ConfidenceOf(MatchRule::Name),
                                                                   xNos);
    EXPECT_EQ(again.already, 2);
    EXPECT_EQ(again.posted, 1);
    EXPECT_EQ(payments(), 3);
    proposals = Books::ProposeBankPayments(store(), statement);
    EXPECT_EQ(Books::PostBankPayments(store(), proposals, 0, xNos).posted, 0);
    EXPECT_EQ(payments(), 3);
}

TEST_F(BankImport, ACsvLineIsKnownByItsDateAmountAndPayer)
{
    const StatementLine first = line("Ann Lee", "H12-R3", 10_usd);
    Books::PostBankPayment(store(), first, "H12-R3", DividePayment(store(), "H12-R3", 10_usd));
    struct Case
    {
        const char* name;
        StatementLine line;
        bool imported;
    };
    StatementLine otherDay = first, otherAmount = first, otherPayer = first, spaced = first;
    otherDay.date = first.date.addDays(1);
    otherAmount.amount = 11_usd;
    otherPayer.payer = "Bob";
    spaced.payer = " ann  LEE ";
    const Case cases[] = {{"the same line", first, true},
                          {"the payer in other case and spacing", spaced, true},
                          {"another day", otherDay, false},
                          {"another amount", otherAmount, false},
                          {"another payer", otherPayer, false}};
    for (const Case& c : cases)
        EXPECT_EQ(IsImportedLine(store(), c.line), c.imported) << c.name;
    EXPECT_THROW(Books::PostBankPayment(store(), first, "H12-R3", DividePayment(store(), "H12-R3", 10_usd)), Refusal);
    EXPECT_EQ(payments(), 1);
}

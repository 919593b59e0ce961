// haverlet-cli's commands for the landlord's book: bill issuers and the
// landlord's payments of entered bills, run in-process.
#include "CliTest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

class CliBook : public CliTest
{
protected:
    CliBook() : CliTest("2024-03-15") {}

    // Entered bill 1 (WATER, 40) still to be paid.
    void SetUp() override
    {
        // Stops the test before any command runs when the temporary home could not be made.
        ASSERT_TRUE(home.isValid());
        ok({"tenant", "add", "A", "--first", "Ann"});
        ok({"billtype", "add", "WATER", "--desc", "Water"});
        ok({"billtype", "assign", "WATER", "A"});
        // This is bill entry 1, which paybill refers to as --entry 1.
        ok({"bill", "enter", "WATER", "--amount", "40", "--due", "2024-03-02", "--status", "UNPAID"});
    }
    // EXPECT, not ASSERT, so a failed listing still returns and the test goes on.
    QJsonArray list(const QString& what)
    {
        const Result r = run({what, "list"});
        EXPECT_EQ(r.code, 0) << r.err.toStdString();
        return QJsonDocument::fromJson(r.out.toUtf8()).array();
    }
    // The status of the entered bill, which the landlord's payments of it set.
    QString entryStatus() { return scalar("SELECT xStatus FROM billentry WHERE xNo = 1").toString(); }
};

TEST_F(CliBook, PaymentsOfABillSetItsStatusUntilRemoved)
{
    // The status is given in lower case and stored as PARTIAL. Standard output is the new
    // payment's number.
    Result r = run({"paybill", "add", "--entry", "1", "--amount", "15", "--status", "partial", "--type", "cash"});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, "1\n");
    EXPECT_EQ(entryStatus(), "PARTIAL");
    ok({"paybill", "add", "--entry", "1", "--amount", "25", "--status", "PAID", "--type", "Credit Card", "--date",
        "2024-03-14"});
    EXPECT_EQ(entryStatus(), "PAID");

    QJsonArray rows = list("paybill");
    ASSERT_EQ(rows.size(), 2);
    const QJsonObject paid = rows[1].toObject();
    EXPECT_EQ(paid["xDate"].toString(), "2024-03-14");
    // A PAID payment given no --settled date is settled on the test's today, even though it is
    // dated 2024-03-14.
    EXPECT_EQ(paid["SettledDate"].toString(), "2024-03-15") << "PAID is settled today";
    EXPECT_EQ(paid["PayType"].toString(), "Credit Card");
    EXPECT_EQ(paid["BillID"].toString(), "WATER");
    EXPECT_EQ(paid["EntryNo"].toInt(), 1);
    EXPECT_EQ(paid["Amount"].toDouble(), 25);
    // The partial payment has no settled date.
    EXPECT_TRUE(rows[0].toObject()["SettledDate"].isNull());

    // Back to UNPAID clears the settled date; the bill follows.
    ok({"paybill", "edit", "2", "--status", "UNPAID"});
    rows = list("paybill");
    EXPECT_TRUE(rows[1].toObject()["SettledDate"].isNull());
    // The entry follows its payments: with payment 2 no longer PAID, payment 1 leaves it PARTIAL.
    EXPECT_EQ(entryStatus(), "PARTIAL");
    ok({"paybill", "edit", "2", "--status", "PAID", "--settled", "2024-03-01"});
    EXPECT_EQ(list("paybill")[1].toObject()["SettledDate"].toString(), "2024-03-01");
    ok({"paybill", "remove", "2"});
    // Removing the PAID payment leaves the partial one, so the entry stays PARTIAL. Removing that
    // too returns it to UNPAID.
    EXPECT_EQ(entryStatus(), "PARTIAL");
    ok({"paybill", "remove", "1"});
    EXPECT_EQ(entryStatus(), "UNPAID");
}

TEST_F(CliBook, RefusalsAndUsageErrorsWriteNothing)
{
    // Paying the full 40 marks entry 1 PAID, which the first case relies on.
    ok({"paybill", "add", "--entry", "1", "--amount", "40", "--status", "PAID", "--type", "Check"});
    ok({"issuer", "add", "City Water"});
    struct Case
    {
        QStringList words;
        int code;
        const char* err;
    };
    // Cases ending with 2 are usage errors, a missing --status or a payment number that is not a
    // number, and their message is not checked. Issuer names compare without regard to case, and
    // the refusal names the issuer as stored. An unknown bill type refuses the whole edit,
    // including --city.
    const Case cases[] = {
        {{"paybill", "add", "--entry", "1", "--amount", "5", "--status", "PAID", "--type", "Cash"},
         1,
         "Bill entry 1 is already paid\n"},
        {{"paybill", "add", "--entry", "7", "--amount", "5", "--status", "PAID", "--type", "Cash"},
         1,
         "Bill entry 7 does not exist\n"},
        {{"paybill", "edit", "1", "--type", "IOU"}, 1, "Pay Method must be Cash, Credit Card or Check\n"},
        {{"paybill", "edit", "1", "--amount", "-3"}, 1, "Amount must be higher than zero\n"},
        {{"paybill", "remove", "9"}, 1, "Bill payment 9 does not exist\n"},
        {{"paybill", "add", "--entry", "1", "--amount", "5", "--type", "Cash"}, 2, nullptr},
        {{"paybill", "edit", "x"}, 2, nullptr},
        {{"issuer", "add", " "}, 1, "Company Name field can not be empty\n"},
        {{"issuer", "add", "CITY WATER"}, 1, "A bill issuer named City Water already exists\n"},
        {{"issuer", "edit", "Gas"}, 1, "Bill issuer Gas does not exist\n"},
        {{"issuer", "delete", "Gas"}, 1, "Bill issuer Gas does not exist\n"},
        {{"issuer", "edit", "City Water", "--bills", "WATER,RENT", "--city", "X"},
         1,
         "Bill type RENT does not exist\n"},
    };
    // The snapshot joins every payment's fields and every issuer name, so any change by a case
    // would show.
    const QVariant before = scalar("SELECT (SELECT group_concat(xNo || xStatus || Amount || PayType) FROM PayBill)"
                                   " || (SELECT group_concat(CompanyName) FROM BillIssuer)");
    for (const Case& c : cases) {
        const Result r = run(c.words);
        EXPECT_EQ(r.code, c.code) << c.words.join(' ').toStdString();
        // A null err means only the exit code is checked.
        if (c.err)
            EXPECT_EQ(r.err, c.err);
    }
    EXPECT_EQ(scalar("SELECT (SELECT group_concat(xNo || xStatus || Amount || PayType) FROM PayBill)"
                     " || (SELECT group_concat(CompanyName) FROM BillIssuer)"),
              before);
}

TEST_F(CliBook, IssuersAreAddedEditedListedAndDeleted)
{
    ok({"issuer", "add", "Gas Co", "--city", "Springfield", "--phone", "555-0100", "--contact", "Jo", "--url",
        "gas.example"});
    ok({"issuer", "add", "Acme Power"});
    // The issuer is found by its name in lower case and renamed; fields not named keep their
    // values.
    ok({"issuer", "edit", "gas co", "--name", "Gas Company", "--zip", "12345"});
    QJsonArray rows = list("issuer");
    ASSERT_EQ(rows.size(), 2);
    // Issuers are listed by name.
    EXPECT_EQ(rows[0].toObject()["CompanyName"].toString(), "Acme Power");
    const QJsonObject gas = rows[1].toObject();
    EXPECT_EQ(gas["CompanyName"].toString(), "Gas Company");
    EXPECT_EQ(gas["City"].toString(), "Springfield");
    EXPECT_EQ(gas["Zip"].toString(), "12345");
    EXPECT_EQ(gas["ContactPerson"].toString(), "Jo");
    EXPECT_EQ(gas["URL"].toString(), "gas.example");
    ok({"issuer", "delete", "Acme Power"});
    EXPECT_EQ(list("issuer").size(), 1);

    // The bill types a company sends, and the sender of a bill being paid.
    ok({"issuer", "edit", "Gas Company", "--bills", "water"});
    EXPECT_EQ(list("issuer")[0].toObject()["Bills"].toArray(), QJsonArray{"WATER"});
    ok({"paybill", "add", "--entry", "1", "--amount", "40", "--status", "PAID", "--type", "Cash"});
    // The issuer of a bill payment is the company that sends that bill type.
    EXPECT_EQ(list("paybill")[0].toObject()["Issuer"].toString(), "Gas Company");
    // An empty --bills clears the company's bill types, so the payment has no issuer any more.
    ok({"issuer", "edit", "Gas Company", "--bills", ""});
    EXPECT_TRUE(list("paybill")[0].toObject()["Issuer"].isNull());
}

} // namespace

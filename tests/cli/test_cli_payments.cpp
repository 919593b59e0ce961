// haverlet-cli's commands for payments and entered bills, run in-process on a
// store in a temporary home folder.
#include "CliTest.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Fixture for the payment tests: each test starts from the tenant, rent, late fee and water bill
// that SetUp enters through the command line itself.
class CliPayments : public CliTest
{
protected:
    // The date given here is the day every run takes as today: the bill revised without a date in
    // EditingAndRemovingPaymentsAndEnteredBills stores 2024-03-15.
    CliPayments() : CliTest("2024-03-15") {}

    // Tenant A owes this month's rent of 100, posted on 1 March, with a late
    // fee of 25, and a water bill of 40.
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        // The rent has to be posted as of 1 March, so its command carries its own --home and
        // --today ahead of the words instead of going through ok; a failure names the command and
        // its error.
        const auto onFirst = [this](const QStringList& words) {
            const Result r = run(QStringList{"--home", home.path(), "--today", "2024-03-01"} + words, true);
            ASSERT_EQ(r.code, 0) << words.join(' ').toStdString() << ": " << r.err.toStdString();
        };
        ok({"tenant", "add", "A", "--first", "Ann"});
        onFirst({"private", "add", "A", "Rent", "--amount", "100", "--day", "1", "--latefee", "25"});
        ok({"billtype", "add", "WATER", "--desc", "Water"});
        ok({"billtype", "assign", "WATER", "A"});
        ok({"bill", "enter", "WATER", "--amount", "40", "--due", "2024-03-02"});
        ok({"recalc"});
    }
};

QJsonObject row(const QJsonValue& v)
{
    return v.toObject();
}

TEST_F(CliPayments, PayPrintsTheDivisionWithTheWaiversAndThePaymentNumber)
{
    // Worked numbers: 200 pays the rent's 100 and the water's 40, and waiving row 1 drops the
    // rent's fee of 25, so 200 - 100 - 40 = 60 is left over and becomes a third, deposit row with
    // no due date.
    const Result r = run({"pay", "A", "200", "--waive", "1", "--method", "check", "--check-no", "9", "--note", "March",
                          "--date", "2024-03-10"});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const QJsonObject result = QJsonDocument::fromJson(r.out.toUtf8()).object();
    // The first payment of the store gets number 1.
    EXPECT_EQ(result["xNo"].toInt(), 1);
    const QJsonArray rows = result["division"].toArray();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(row(rows[0])["BillID"].toString(), "Rent");
    EXPECT_EQ(row(rows[0])["Amount"].toDouble(), 100);
    EXPECT_EQ(row(rows[0])["LateFee"].toDouble(), 0);
    EXPECT_EQ(row(rows[0])["AmtPaid"].toDouble(), 100);
    EXPECT_EQ(row(rows[0])["LFPaid"].toDouble(), 0);
    // On the waived row the fee owed and paid are both 0 and RMLateFee reads "Yes".
    EXPECT_EQ(row(rows[0])["RMLateFee"].toString(), "Yes");
    EXPECT_EQ(row(rows[0])["DateDue"].toString(), "2024-03-01");
    EXPECT_EQ(row(rows[1])["BillID"].toString(), "WATER");
    EXPECT_EQ(row(rows[1])["AmtPaid"].toDouble(), 40);
    EXPECT_EQ(row(rows[2])["BillID"].toString(), "***Deposit***");
    EXPECT_EQ(row(rows[2])["Amount"].toDouble(), 60);
    EXPECT_TRUE(row(rows[2])["DateDue"].isNull());

    // The method typed as "check" is stored as "Check"; the four fields are joined into one string
    // so one query checks them all.
    EXPECT_EQ(scalar("SELECT Method || ' ' || CheckNo || ' ' || xNote || ' ' || xDate FROM payentry").toString(),
              "Check 9 March 2024-03-10");
    // The rent's fee of 25 is waived: the deposit holds 60 and nothing is owed.
    EXPECT_EQ(scalar("SELECT Balance FROM balance").toLongLong() / 100.0, 60);
    const QJsonArray waivers = QJsonDocument::fromJson(run({"waiver", "list", "--tenant", "A"}).out.toUtf8()).array();
    ASSERT_EQ(waivers.size(), 1);
    EXPECT_EQ(row(waivers[0])["Amount"].toDouble(), 25);
    EXPECT_EQ(row(waivers[0])["BillID"].toString(), "Rent");
    EXPECT_EQ(row(waivers[0])["DateDue"].toString(), "2024-03-01");
    EXPECT_EQ(row(waivers[0])["PayNo"].toInt(), 1);
    // A tenant with nothing waived, here one never added, lists an empty array.
    EXPECT_EQ(QJsonDocument::fromJson(run({"waiver", "list", "--tenant", "B"}).out.toUtf8()).array().size(), 0);
}

TEST_F(CliPayments, ADryRunWritesNothing)
{
    // The division is still worked out and printed, the 50 going to the rent's row, but no payment
    // number is given and neither payentry nor baldetail is written.
    const Result r = run({"pay", "A", "50", "--dry-run"});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const QJsonObject result = QJsonDocument::fromJson(r.out.toUtf8()).object();
    EXPECT_TRUE(result["xNo"].isNull());
    EXPECT_EQ(row(result["division"].toArray()[0])["AmtPaid"].toDouble(), 50);
    EXPECT_EQ(scalar("SELECT count(*) FROM payentry").toInt(), 0);
    EXPECT_EQ(scalar("SELECT total(AmtPaid) FROM baldetail").toLongLong() / 100.0, 0);
}

TEST_F(CliPayments, RefusalsAndUsageErrorsWriteNothing)
{
    // One real payment of 10 comes first, so the counts at the end show that no refused command
    // added or undid anything.
    ok({"pay", "A", "10"});
    struct Case
    {
        QStringList words;
        int code;
        QString err;
    };
    // Exit code 1 is a refusal with its message; 2 is a usage error such as a word where a number
    // belongs, and its empty expected text matches any message. --waive 3 is refused at 10 and at
    // 500 alike: with 500 the third row is the leftover deposit, as in the first test.
    const std::vector<Case> cases = {
        {{"pay", "", "10"}, 1, "Tenant ID can not be blank"},
        {{"pay", "Z", "10"}, 1, "Tenant ID Z does not exist"},
        {{"pay", "A", "0"}, 1, "Payment Amount must be higher than zero"},
        {{"pay", "A", "-3"}, 1, "Payment Amount must be higher than zero"},
        {{"pay", "A", "ten"}, 2, ""},
        {{"pay", "A", "10", "--waive", "3"}, 1, "Row 3 of the payment division is not a bill"},
        {{"pay", "A", "500", "--waive", "3"}, 1, "Row 3 of the payment division is not a bill"},
        {{"pay", "A", "10", "--method", "Card"}, 1, "Payment Method must be Cash or Check"},
        {{"payment", "edit", "1", "--amount", "0"}, 1, "Amount must be greater than zero"},
        {{"payment", "edit", "99", "--amount", "5"}, 1, "Payment 99 does not exist"},
        {{"payment", "remove", "99"}, 1, "Payment 99 does not exist"},
        {{"payment", "remove", "one"}, 2, ""},
        {{"bill", "revise", "99", "--amount", "5"}, 1, "Bill entry 99 does not exist"},
        {{"bill", "revise", "1", "--amount", "0"}, 1, "Bill Amount must be higher than zero"},
        {{"bill", "remove", "99"}, 1, "Bill entry 99 does not exist"},
    };
    for (const Case& c : cases) {
        const Result r = run(c.words);
        EXPECT_EQ(r.code, c.code) << c.words.join(' ').toStdString() << ": " << r.err.toStdString();
        EXPECT_TRUE(r.err.startsWith(c.err)) << r.err.toStdString();
        // A refused command prints nothing on standard output.
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
    }
    EXPECT_EQ(scalar("SELECT count(*) FROM payentry").toInt(), 1);
    EXPECT_EQ(scalar("SELECT total(AmtPaid) FROM baldetail").toLongLong() / 100.0, 10);
    EXPECT_EQ(scalar("SELECT count(*) FROM billentry").toInt(), 1);
    // No deposit row exists, so the refused payment of 500 left none behind.
    EXPECT_EQ(scalar("SELECT count(*) FROM deposit").toInt(), 0);
}

TEST_F(CliPayments, EditingAndRemovingPaymentsAndEnteredBills)
{
    ok({"pay", "A", "100"});
    ok({"payment", "edit", "1", "--discount", "20", "--note", "with discount"});
    // The discount of 20 counts as paid on top of the 100, so baldetail shows 120, while payentry
    // keeps Amount and Discount apart, in cents.
    EXPECT_EQ(scalar("SELECT total(AmtPaid) FROM baldetail").toLongLong() / 100.0, 120);
    EXPECT_EQ(scalar("SELECT Amount || ' ' || Discount || ' ' || xNote FROM payentry").toString(),
              "10000 2000 with discount");
    ok({"payment", "remove", "1"});
    EXPECT_EQ(scalar("SELECT count(*) FROM payentry").toInt(), 0);
    // Removing the payment takes all 120 out of baldetail again.
    EXPECT_EQ(scalar("SELECT total(AmtPaid) FROM baldetail").toLongLong() / 100.0, 0);

    // Unset values keep the stored ones; the new entry's number is printed.
    const Result r = run({"bill", "revise", "1", "--amount", "60"});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.out.trimmed(), "2");
    // The due date 2024-03-02 is kept from entry 1, the entry date is the fixture's today and 60
    // is stored as 6000 cents.
    EXPECT_EQ(scalar("SELECT Amount || ' ' || xDueDate || ' ' || xDate FROM billentry").toString(),
              "6000 2024-03-02 2024-03-15");
    EXPECT_EQ(scalar("SELECT Amount FROM baldetail WHERE BillID = 'WATER'").toLongLong() / 100.0, 60);
    ok({"bill", "remove", "2"});
    // Only one billentry row existed after the revision and removing entry 2 leaves none, so the
    // revision replaced entry 1 rather than adding beside it.
    EXPECT_EQ(scalar("SELECT count(*) FROM billentry").toInt(), 0);
    // Removing the entered bill also removes the tenant's WATER charge from baldetail.
    EXPECT_EQ(scalar("SELECT count(*) FROM baldetail WHERE BillID = 'WATER'").toInt(), 0);
}

} // namespace

// Every money option refuses a third decimal with the windows' words, and
// writes nothing; zeros after the cents are fine.
TEST_F(CliPayments, MoneyWithMoreThanTwoDecimalsIsRefused)
{
    const std::pair<QStringList, QString> cases[] = {
        {{"pay", "A", "10.005"}, "Payment Amount can have no more than two decimals"},
        {{"bill", "enter", "WATER", "--amount", "40.001", "--due", "2024-04-02"},
         "Bill Amount can have no more than two decimals"},
        {{"private", "add", "A", "Parking", "--amount", "0.125", "--day", "3"},
         "Amount can have no more than two decimals"},
        {{"private", "edit", "A", "Rent", "--latefee", "2.505"}, "Late Fee can have no more than two decimals"},
        {{"payment", "edit", "1", "--discount", "0.001"}, "Discount can have no more than two decimals"},
    };
    // 10.500 is accepted because only zeros follow the cents; stored as 1050 cents, it is also the
    // payment the discount case edits.
    ok({"pay", "A", "10.500"});
    for (const auto& [words, message] : cases) {
        const Result r = run(words);
        EXPECT_EQ(r.code, 1) << words.join(' ').toStdString();
        // Each refusal exits with 1 and its exact message, trimmed of the line end.
        EXPECT_EQ(r.err.trimmed(), message);
    }
    // A percentage is a rate and keeps its decimals.
    ok({"private", "edit", "A", "Rent", "--latefee", "2.505", "--pct", "yes"});
    EXPECT_EQ(scalar("SELECT count(*) FROM payentry").toInt(), 1);
    EXPECT_EQ(scalar("SELECT Amount FROM payentry").toLongLong() / 100.0, 10.5);
    // Still one private bill: the refused Parking was not added and the Rent edits changed the
    // existing row.
    EXPECT_EQ(scalar("SELECT count(*) FROM privatebill").toInt(), 1);
}

// A payment removed or corrected keeps the fees waived with it unless told
// to take them back.
TEST_F(CliPayments, WaiversStayUnlessTakenBack)
{
    ok({"pay", "A", "100", "--waive", "1"});
    // Waiving row 1 drops the rent's fee of 25 from its baldetail row.
    EXPECT_EQ(scalar("SELECT LateFee FROM baldetail WHERE BillID = 'Rent'").toLongLong() / 100.0, 0);
    ok({"payment", "edit", "1", "--amount", "90"});
    // Changing the amount alone keeps the waiver.
    EXPECT_EQ(scalar("SELECT count(*) FROM waiver").toInt(), 1);
    ok({"payment", "remove", "1", "--undo-waivers"});
    EXPECT_EQ(scalar("SELECT count(*) FROM waiver").toInt(), 0);
    // --undo-waivers brings the fee back as 2500 cents and the rent is no longer marked paid.
    EXPECT_EQ(scalar("SELECT LateFee || ' ' || Paid FROM baldetail WHERE BillID = 'Rent'").toString(), "2500 No");
    // With nothing paid, the balance is minus the whole charge: 100 rent, 25 fee and 40 water make
    // -165.
    EXPECT_EQ(scalar("SELECT Balance FROM balance").toLongLong() / 100.0, -100 - 25 - 40);
}

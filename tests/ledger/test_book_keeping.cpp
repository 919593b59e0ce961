// The landlord's book: the bill issuers, and the landlord's payments of
// entered bills with the entered bill's status following them.
#include "LedgerFixture.h"
#include "ledger/bills/BillEntryEditingWrites.h"
#include "ledger/bills/BillEntryWrites.h"
#include "ledger/bills/BillTypeWrites.h"
#include "ledger/bookkeeping/BillIssuerWrites.h"
#include "ledger/bookkeeping/PayBillWrites.h"
#include "ledger/common/Refusal.h"

#include <functional>

namespace {
const QDate Today(2026, 5, 10);
} // namespace

class BookKeeping : public LedgerTest
{
protected:
    qint64 addEntry(const QString& billId, double amount, const QString& status, const QDate& entered = Today)
    {
        return Statement(store(),
                         "INSERT INTO billentry(BillID, Amount, xDueDate, xDate, XMonth, XYear, xStatus)"
                         " VALUES(:b, :a, :dd, :dt, 6, 2026, :st)")
            .bind(":b", billId)
            .bind(":a", Money::nearest(amount))
            .bind(":dd", QDate(2026, 6, 1))
            .bind(":dt", entered)
            .bind(":st", status)
            .exec()
            .lastInsertId();
    }
    QString statusOf(qint64 entry) { return FindBillEntry(store(), entry)->xStatus; }
    std::vector<qint64> offered()
    {
        std::vector<qint64> numbers;
        for (const BillEntryRow& e : OfferedBillEntries(store()))
            numbers.push_back(e.xNo);
        return numbers;
    }
    // A payment of the entered bill as the window makes it: the bill taken, then the status chosen.
    PayBillRow payment(qint64 entry, const QString& status, double amount = 40)
    {
        PayBillRow row;
        row.xDate = Today;
        TakeBillEntry(row, *FindBillEntry(store(), entry));
        row.Amount = Money::nearest(amount);
        row.xStatus = status;
        row.SettledDate = SettledDateFor(status);
        row.PayType = "Cash";
        return row;
    }
    // The rows of PayBill and billentry as text, to show that nothing was written.
    QStringList books()
    {
        return rowsOf("SELECT xNo, xStatus, Amount, SettledDate, EntryNo FROM PayBill ORDER BY xNo", {2})
            + rowsOf("SELECT xNo, xStatus FROM billentry ORDER BY xNo");
    }
};

TEST_F(BookKeeping, APartialPaymentKeepsTheBillOfferedAndAPaidOneEndsIt)
{
    const qint64 older = addEntry("WATER", 90, "UNPAID", Today.addDays(-3));
    const qint64 bill = addEntry("ELEC", 120, "");
    const qint64 paid = addEntry("GAS", 50, "PAID");
    EXPECT_EQ(offered(), (std::vector<qint64>{bill, older})) << "newest first; paid bills are not offered";

    const qint64 first = SavePayBill(store(), payment(bill, "PARTIAL"));
    EXPECT_EQ(statusOf(bill), "PARTIAL");
    EXPECT_EQ(offered(), (std::vector<qint64>{bill, older}));
    EXPECT_FALSE(FindPayBill(store(), first)->SettledDate.isValid());

    const qint64 second = SavePayBill(store(), payment(bill, "PAID", 80));
    EXPECT_EQ(statusOf(bill), "PAID");
    EXPECT_EQ(offered(), (std::vector<qint64>{older}));
    const PayBillRow row = *FindPayBill(store(), second);
    EXPECT_EQ(row.SettledDate, Today);
    EXPECT_EQ(row.BillID, "ELEC");
    EXPECT_EQ(row.DateBill, Today);
    EXPECT_EQ(row.EntryNo, bill);
    // The bill a payment being edited pays is offered to it whatever its status.
    EXPECT_EQ(OfferedBillEntries(store(), paid).size(), 2u);
}

TEST_F(BookKeeping, TheEntryFollowsItsPaymentsThroughEditsAndRemovals)
{
    const qint64 bill = addEntry("ELEC", 120, "UNPAID");
    const qint64 other = addEntry("WATER", 90, "UNPAID");
    const qint64 partial = SavePayBill(store(), payment(bill, "PARTIAL"));
    const qint64 last = SavePayBill(store(), payment(bill, "PAID"));

    // Correcting the paying one to PARTIAL puts the bill back on offer.
    PayBillRow row = *FindPayBill(store(), last);
    row.xStatus = "PARTIAL";
    SavePayBill(store(), row);
    EXPECT_EQ(statusOf(bill), "PARTIAL");
    row.xStatus = "PAID";
    SavePayBill(store(), row);
    EXPECT_EQ(statusOf(bill), "PAID");

    // Removing the last payment leaves the status the remaining one gives.
    RemovePayBill(store(), last);
    EXPECT_EQ(statusOf(bill), "PARTIAL");
    // A payment moved to another bill: both bills follow.
    row = payment(other, "PAID");
    row.xNo = partial;
    SavePayBill(store(), row);
    EXPECT_EQ(statusOf(bill), "UNPAID");
    EXPECT_EQ(statusOf(other), "PAID");
    RemovePayBill(store(), partial);
    EXPECT_EQ(statusOf(other), "UNPAID");
    EXPECT_EQ(count("PayBill"), 0);
}

// Stored as it was, nothing is written and no entered bill changes, even one
// whose status was changed elsewhere meanwhile.
TEST_F(BookKeeping, SavingAnUnchangedPaymentWritesNothing)
{
    const qint64 bill = addEntry("ELEC", 120, "UNPAID");
    const qint64 xNo = SavePayBill(store(), payment(bill, "PARTIAL"));
    Statement(store(), "UPDATE billentry SET xStatus = 'UNPAID'").exec();
    const QStringList before = books();
    EXPECT_EQ(SavePayBill(store(), *FindPayBill(store(), xNo)), xNo);
    EXPECT_EQ(books(), before);
}

TEST_F(BookKeeping, RefusedPaymentsNameTheFieldAndWriteNothing)
{
    const qint64 bill = addEntry("ELEC", 120, "UNPAID");
    const qint64 paid = addEntry("GAS", 50, "PAID");
    SavePayBill(store(), payment(bill, "PARTIAL"));
    const QStringList before = books();

    struct Case
    {
        const char* name;
        std::function<void(PayBillRow&)> change;
        const char* message;
        const char* field;
    };
    const Case cases[] = {
        {"no bill", [](PayBillRow& r) { r.EntryNo.reset(); }, "Bill ID can not be blank", "BillID"},
        {"unknown bill", [](PayBillRow& r) { r.EntryNo = 99; }, "Bill entry 99 does not exist", "BillID"},
        {"paid bill", [&](PayBillRow& r) { r.EntryNo = paid; }, "Bill entry 2 is already paid", "BillID"},
        {"no amount", [](PayBillRow& r) { r.Amount = 0_m; }, "Amount must be higher than zero", "Amount"},
        {"status", [](PayBillRow& r) { r.xStatus = "DONE"; }, "Status must be UNPAID, PAID or PARTIAL", "xStatus"},
        {"pay type", [](PayBillRow& r) { r.PayType = "Gold"; }, "Pay Method must be Cash, Credit Card or Check",
         "PayType"},
        {"date", [](PayBillRow& r) { r.xDate = {}; }, "Date is not a valid date", "xDate"},
    };
    for (const Case& c : cases) {
        PayBillRow row = payment(bill, "PAID");
        c.change(row);
        try {
            SavePayBill(store(), row);
            ADD_FAILURE() << c.name << " was stored";
        } catch (const Refusal& r) {
            EXPECT_EQ(r.message(), c.message) << c.name;
            EXPECT_EQ(r.field(), c.field) << c.name;
        }
        EXPECT_EQ(books(), before) << c.name;
    }
    EXPECT_THROW(RemovePayBill(store(), 42), Refusal);
}

// Typed in any letter case, a status and a pay type are stored as their lists spell them.
TEST_F(BookKeeping, TypedStatusAndPayTypeAreStoredAsListed)
{
    const qint64 bill = addEntry("ELEC", 120, "UNPAID");
    PayBillRow row = payment(bill, " paid ");
    row.PayType = "credit card";
    const PayBillRow stored = *FindPayBill(store(), SavePayBill(store(), row));
    EXPECT_EQ(stored.xStatus, "PAID");
    EXPECT_EQ(stored.PayType, "Credit Card");
    EXPECT_EQ(statusOf(bill), "PAID");
}

// A row stored before payments kept their bill: edited without choosing a
// bill it stays unlinked and changes no entered bill; choosing one links it.
TEST_F(BookKeeping, UnlinkedPaymentsChangeNoBillUntilOneIsChosen)
{
    const qint64 bill = addEntry("ELEC", 120, "PARTIAL");
    Statement(store(),
              "INSERT INTO PayBill(xDate, DateBill, Amount, xStatus, PayType, BillID)"
              " VALUES('2026-05-01', '2026-05-01', 3000, 'PARTIAL', 'Cash', 'ELEC')")
        .exec();
    PayBillRow row = PayBills(store()).at(0);
    ASSERT_FALSE(row.EntryNo);
    row.xStatus = "PAID";
    SavePayBill(store(), row);
    EXPECT_EQ(statusOf(bill), "PARTIAL");
    RemovePayBill(store(), row.xNo);
    EXPECT_EQ(statusOf(bill), "PARTIAL");
}

// The payment of an entered bill removed since can still be corrected and removed.
TEST_F(BookKeeping, PaymentsOfARemovedBillStayCorrectable)
{
    const qint64 bill = addEntry("ELEC", 120, "UNPAID");
    const qint64 xNo = SavePayBill(store(), payment(bill, "PARTIAL"));
    RemoveBillEntry(store(), bill);
    PayBillRow row = *FindPayBill(store(), xNo);
    row.Amount = 45_m;
    SavePayBill(store(), row);
    EXPECT_EQ(FindPayBill(store(), xNo)->Amount, 45);
    EXPECT_EQ(FindPayBill(store(), xNo)->BillID, "ELEC");
    RemovePayBill(store(), xNo);
    EXPECT_EQ(count("PayBill"), 0);
}

TEST_F(BookKeeping, ARevisedBillKeepsItsPayments)
{
    tenant("A");
    BillTypeRow type{.xCode = "WATER"};
    type.xDesc = "Water";
    StoreBillType(store(), type, true);
    AssignTenant(store(), "WATER", "A");
    RecountSharers(store(), type);
    StoreBillType(store(), type, false);
    const qint64 entry = EnterGeneralBill(store(), {"WATER", 90_m, QDate(2026, 6, 1), "UNPAID"});
    const qint64 xNo = SavePayBill(store(), payment(entry, "PARTIAL"));

    const qint64 revised = ReviseBillEntry(store(), *FindBillEntry(store(), entry), 100_m, QDate(2026, 6, 1), Today);
    EXPECT_EQ(FindPayBill(store(), xNo)->EntryNo, revised);
    EXPECT_EQ(statusOf(revised), "PARTIAL");
    RemovePayBill(store(), xNo);
    EXPECT_EQ(statusOf(revised), "UNPAID");
}

TEST_F(BookKeeping, IssuersAreKeptUnderOneNameEach)
{
    BillIssuerRow water{"City Water", "1 Main St"};
    water.City = " Springfield ";
    EXPECT_EQ(StoreBillIssuer(store(), water).City, "Springfield");
    StoreBillIssuer(store(), {"Gas Co"});

    const std::pair<BillIssuerRow, const char*> refused[] = {
        {{"  "}, "Company Name field can not be empty"},
        {{"city water"}, "A bill issuer named City Water already exists"},
        {{QString(41, 'x')}, "Company Name can not be longer than 40 characters"},
    };
    for (const auto& [row, message] : refused) {
        try {
            StoreBillIssuer(store(), row);
            ADD_FAILURE() << row.CompanyName.toStdString() << " was stored";
        } catch (const Refusal& r) {
            EXPECT_EQ(r.message(), message);
            EXPECT_EQ(r.field(), "CompanyName");
        }
    }
    BillIssuerRow mail{"Post Co"};
    mail.Email = "billing at post.example";
    try {
        StoreBillIssuer(store(), mail);
        ADD_FAILURE() << "an e-mail that is not an address was stored";
    } catch (const Refusal& r) {
        EXPECT_EQ(r.message(), "Email billing at post.example is not an e-mail address");
        EXPECT_EQ(r.field(), "Email");
    }
    // Renaming onto another company is refused too; a company keeps its own name in another case.
    BillIssuerRow gas = *FindBillIssuer(store(), "gas co");
    gas.CompanyName = "City Water";
    EXPECT_THROW(StoreBillIssuer(store(), gas, "Gas Co"), Refusal);
    gas.CompanyName = "GAS CO";
    StoreBillIssuer(store(), gas, "Gas Co");

    DeleteBillIssuer(store(), "city water");
    std::vector<QString> names;
    for (const BillIssuerRow& r : BillIssuers(store()))
        names.push_back(r.CompanyName);
    EXPECT_EQ(names, std::vector<QString>{"GAS CO"});
}

// Each general bill type has at most one sender, which follows the company
// through a rename and is gone with the company or the type.
TEST_F(BookKeeping, ABillTypeNamesTheCompanyThatSendsIt)
{
    for (const char* code : {"WATER", "ELEC", "GAS"})
        Statement(store(), "INSERT INTO billtype(xCode, xDesc) VALUES(:c, :c)").bind(":c", code).exec();
    StoreBillIssuer(store(), {"City Water"}, {}, std::vector<QString>{"water", " GAS "});
    StoreBillIssuer(store(), {"Power Co"}, {}, std::vector<QString>{"ELEC", "GAS"});
    EXPECT_EQ(BillTypesIssuedBy(store(), "City Water"), std::vector<QString>{"WATER"}); // GAS moved on
    EXPECT_EQ(IssuerOfBillType(store(), "GAS")->CompanyName, "Power Co");
    EXPECT_EQ(
        BillTypeIssuers(store()),
        (std::vector<std::pair<QString, QString>>{{"ELEC", "Power Co"}, {"GAS", "Power Co"}, {"WATER", "City Water"}}));

    // An unknown code writes nothing, not even the company's other changes.
    BillIssuerRow power = *FindBillIssuer(store(), "Power Co");
    power.City = "Springfield";
    try {
        StoreBillIssuer(store(), power, "Power Co", std::vector<QString>{"ELEC", "RENT"});
        ADD_FAILURE() << "an unknown bill type was taken";
    } catch (const Refusal& r) {
        EXPECT_EQ(r.message(), "Bill type RENT does not exist");
    }
    EXPECT_EQ(FindBillIssuer(store(), "Power Co")->City, "");
    EXPECT_EQ(BillTypesIssuedBy(store(), "Power Co"), (std::vector<QString>{"ELEC", "GAS"}));

    // A rename keeps the types (no list given: they stay as they are).
    power.CompanyName = "Power & Light";
    StoreBillIssuer(store(), power, "Power Co");
    EXPECT_EQ(BillTypesIssuedBy(store(), "Power & Light"), (std::vector<QString>{"ELEC", "GAS"}));
    EXPECT_EQ(IssuerSummary(*IssuerOfBillType(store(), "ELEC")), "Power & Light, Springfield");

    DeleteBillType(store(), "ELEC");
    DeleteBillIssuer(store(), "City Water");
    EXPECT_FALSE(IssuerOfBillType(store(), "WATER"));
    EXPECT_EQ(rowsOf("SELECT xCode, CompanyName FROM BillTypeIssuer"), QStringList{"GAS Power & Light"});
}

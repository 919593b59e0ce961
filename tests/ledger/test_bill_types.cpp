#include "LedgerFixture.h"
#include "ledger/bills/BillTypeWrites.h"
#include "ledger/common/Refusal.h"
#include "ledger/tenants/PrivateBillWrites.h"
#include "store/Statement.h"

#include <functional>

using BillTypes = LedgerTest;

TEST_F(BillTypes, WizardChecksInOrder)
{
    BillTypeRow stored{.xCode = "WATER"};
    stored.xDesc = "Water";
    StoreBillType(store(), stored, true);
    struct Case
    {
        const char* code;
        const char* desc;
        const char* message;
    };
    const Case cases[] = {{" ", "x", "Bill ID CANNOT BE BLANK"},
                          {"GAS", " ", "Bill Description CANNOT BE BLANK"},
                          {"WATER", "x", "This Bill ID Exists - Please Select A New Name"}};
    for (const Case& c : cases) {
        BillTypeRow row{.xCode = c.code};
        row.xDesc = c.desc;
        try {
            CheckNewBillType(store(), row);
            ADD_FAILURE() << c.code;
        } catch (const Refusal& e) {
            EXPECT_EQ(e.message(), c.message);
        }
    }
    BillTypeRow noDesc{.xCode = "GAS"};
    EXPECT_THROW(StoreBillType(store(), noDesc, true), Refusal);
}

TEST_F(BillTypes, AssignmentWorkedExample)
{
    tenant("A");
    tenant("B");
    BillTypeRow row{.xCode = "WATER"};
    row.xDesc = "Water";
    StoreBillType(store(), row, true);
    EXPECT_EQ(*row.DivBy, 0);
    EXPECT_FALSE(row.Shared);

    EXPECT_TRUE(AssignTenant(store(), "WATER", "A"));
    RecountSharers(store(), row);
    EXPECT_EQ(*row.DivBy, 1);
    EXPECT_FALSE(row.Shared);
    AssignTenant(store(), "WATER", "B");
    RecountSharers(store(), row);
    EXPECT_EQ(*row.DivBy, 2);
    EXPECT_TRUE(row.Shared);
    EXPECT_FALSE(AssignTenant(store(), "WATER", "A"));
    EXPECT_FALSE(AssignTenant(store(), "WATER", "  "));
    StoreBillType(store(), row, false);
    EXPECT_EQ(*FindBillType(store(), "WATER")->DivBy, 2);
    EXPECT_TRUE(FindBillType(store(), "WATER")->Shared);

    // Removing B is stored at once, and so are the type's counts: a window
    // closed without storing the type leaves no divisor of sharers gone.
    UnassignTenant(store(), "WATER", "B");
    RecountSharers(store(), row);
    EXPECT_FALSE(row.Shared);
    EXPECT_EQ(count("tenantbill"), 1);
    EXPECT_EQ(*FindBillType(store(), "WATER")->DivBy, 1);
    EXPECT_FALSE(FindBillType(store(), "WATER")->Shared);
    AssignTenant(store(), "WATER", "B");
    EXPECT_EQ(*FindBillType(store(), "WATER")->DivBy, 2);
    EXPECT_TRUE(FindBillType(store(), "WATER")->Shared);
}

// A typo in the tenant box would be a sharer nobody pays for; an assignment
// kept from before (a deleted tenant's, or such a typo) still counts and can
// be removed, and removing one that is not there says so.
TEST_F(BillTypes, OnlyRegisteredTenantsAreAssigned)
{
    tenant("A");
    Statement(store(), "INSERT INTO tenantbill(BillID, TenantID) VALUES('WATER', 'Ghost')").exec();
    auto refusal = [&](const std::function<void()>& act) {
        try {
            act();
        } catch (const Refusal& e) {
            return e.message();
        }
        return QString();
    };
    EXPECT_EQ(refusal([&] { AssignTenant(store(), "WATER", "a"); }), "Tenant ID a does not exist");
    EXPECT_EQ(refusal([&] { UnassignTenant(store(), "WATER", "A"); }), "Tenant ID A is not assigned to WATER");
    EXPECT_TRUE(AssignTenant(store(), "WATER", "A"));
    BillTypeRow row{.xCode = "WATER"};
    RecountSharers(store(), row);
    EXPECT_EQ(*row.DivBy, 2) << "the kept row counts";
    UnassignTenant(store(), "WATER", "Ghost");
    EXPECT_EQ(AssignedTenants(store(), "WATER"), std::vector<QString>{"A"});
}

TEST_F(BillTypes, AssignAllAddsOnlyTheOthersAndDeleteKeepsItems)
{
    for (const char* id : {"C", "A", "B"})
        tenant(id);
    AssignTenant(store(), "WATER", "B");
    EXPECT_EQ(AssignAllTenants(store(), "WATER"), 2);
    EXPECT_EQ(AssignedTenants(store(), "WATER"), (std::vector<QString>{"B", "A", "C"}));

    BillTypeRow row{.xCode = "WATER"};
    row.xDesc = "Water";
    StoreBillType(store(), row, true);
    EXPECT_EQ(*row.DivBy, 3);
    addItem("A", "WATER", 30, 0, 0, 0, "No", date("2026-05-01"));
    Statement(store(), "INSERT INTO billentry(BillID, Amount) VALUES('WATER', 9000)").exec();
    DeleteBillType(store(), "WATER");
    EXPECT_EQ(count("billtype"), 0);
    EXPECT_EQ(count("tenantbill"), 0);
    EXPECT_EQ(count("baldetail"), 1);
    EXPECT_EQ(count("billentry"), 1);
}

TEST_F(BillTypes, DiscardingANewTypeRemovesOnlyWhatWasAddedForIt)
{
    for (const char* id : {"A", "B", "C"})
        tenant(id);
    AssignTenant(store(), "WATER", "A"); // there before the new type was started
    std::vector<QString> added;
    EXPECT_EQ(AssignAllTenants(store(), "WATER", &added), 2);
    EXPECT_EQ(added, (std::vector<QString>{"B", "C"}));
    DiscardNewBillType(store(), "WATER", added);
    EXPECT_EQ(AssignedTenants(store(), "WATER"), std::vector<QString>{"A"});

    // A code stored meanwhile is a stored type: its assignments stay.
    AssignTenant(store(), "GAS", "B");
    BillTypeRow gas{.xCode = "GAS"};
    gas.xDesc = "Gas";
    StoreBillType(store(), gas, true);
    DiscardNewBillType(store(), "GAS", {"B"});
    EXPECT_EQ(AssignedTenants(store(), "GAS"), std::vector<QString>{"B"});
}

// Books written by hand or by earlier versions hold other words than "Yes"
// and "No": each reads as the late-fee pass has always taken it (OnceLF is
// per day only when "No"), so a window shows, and stores back, what is charged.
TEST_F(BillTypes, OtherStoredWordsReadAsTheFeesAreCharged)
{
    tenant("A");
    BillTypeRow type{.xCode = "WATER", .xDesc = "Water"};
    StoreBillType(store(), type, true);
    InsertPrivateBill(store(), {.TenantID = "A", .BillID = "Rent", .Amount = Money::fromCents(10000), .DateDue = 1});
    const struct
    {
        std::optional<QString> word;
        bool onceLF;
        bool others;
    } cases[] = {{"Yes", true, true}, {"No", false, false}, {"yes", true, false},
                 {"Y", true, false},  {"", true, false},    {std::nullopt, true, false}};
    for (const auto& c : cases) {
        for (const char* column : {"OnceLF", "UsePct", "Shared", "ByDays", "CapPct"})
            Statement(store(), QString("UPDATE billtype SET %1 = :w").arg(column)).bind(":w", c.word).exec();
        for (const char* column : {"OnceLF", "UsePct", "CapPct"})
            Statement(store(), QString("UPDATE privatebill SET %1 = :w").arg(column)).bind(":w", c.word).exec();
        const BillTypeRow t = *FindBillType(store(), "WATER");
        const PrivateBillRow p = *FindPrivateBill(store(), "A", "Rent");
        const QString word = c.word.value_or("NULL");
        EXPECT_EQ(t.OnceLF, c.onceLF) << word.toStdString();
        EXPECT_EQ(p.OnceLF, c.onceLF) << word.toStdString();
        EXPECT_EQ((std::vector{t.UsePct, t.Shared, t.ByDays, t.CapPct, p.UsePct, p.CapPct}),
                  std::vector<bool>(6, c.others))
            << word.toStdString();
    }
}

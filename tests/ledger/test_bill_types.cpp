#include "LedgerFixture.h"
#include "ledger/BillTypes.h"
#include "ledger/Refusal.h"

#include <functional>

using BillTypes = LedgerTest;

TEST_F(BillTypes, WizardChecksInOrder)
{
    BillTypeRow stored = BillTypeRow::wizardDefaults("WATER");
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
        BillTypeRow row = BillTypeRow::wizardDefaults(c.code);
        row.xDesc = c.desc;
        try {
            CheckNewBillType(store(), row);
            ADD_FAILURE() << c.code;
        } catch (const Refusal& e) {
            EXPECT_EQ(e.message(), c.message);
        }
    }
    BillTypeRow noDesc = BillTypeRow::wizardDefaults("GAS");
    EXPECT_THROW(StoreBillType(store(), noDesc, true), Refusal);
}

TEST_F(BillTypes, AssignmentWorkedExample)
{
    tenant("A");
    tenant("B");
    BillTypeRow row = BillTypeRow::wizardDefaults("WATER");
    row.xDesc = "Water";
    StoreBillType(store(), row, true);
    EXPECT_EQ(*row.DivBy, 0);
    EXPECT_EQ(row.Shared, "");

    EXPECT_TRUE(AssignTenant(store(), "WATER", "A"));
    RecountSharers(store(), row);
    EXPECT_EQ(*row.DivBy, 1);
    EXPECT_EQ(row.Shared, "No");
    AssignTenant(store(), "WATER", "B");
    RecountSharers(store(), row);
    EXPECT_EQ(*row.DivBy, 2);
    EXPECT_EQ(row.Shared, "Yes");
    EXPECT_FALSE(AssignTenant(store(), "WATER", "A"));
    EXPECT_FALSE(AssignTenant(store(), "WATER", "  "));
    StoreBillType(store(), row, false);
    EXPECT_EQ(*FindBillType(store(), "WATER")->DivBy, 2);
    EXPECT_EQ(FindBillType(store(), "WATER")->Shared, "Yes");

    // Removing B is stored at once, and so are the type's counts: a window
    // closed without storing the type leaves no divisor of sharers gone.
    UnassignTenant(store(), "WATER", "B");
    RecountSharers(store(), row);
    EXPECT_EQ(row.Shared, "No");
    EXPECT_EQ(count("tenantbill"), 1);
    EXPECT_EQ(*FindBillType(store(), "WATER")->DivBy, 1);
    EXPECT_EQ(FindBillType(store(), "WATER")->Shared, "No");
    AssignTenant(store(), "WATER", "B");
    EXPECT_EQ(*FindBillType(store(), "WATER")->DivBy, 2);
    EXPECT_EQ(FindBillType(store(), "WATER")->Shared, "Yes");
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
    BillTypeRow row = BillTypeRow::wizardDefaults("WATER");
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

    BillTypeRow row = BillTypeRow::wizardDefaults("WATER");
    row.xDesc = "Water";
    StoreBillType(store(), row, true);
    EXPECT_EQ(*row.DivBy, 3);
    addItem("A", "WATER", 30, 0, 0, 0, "No", date("2026-05-01"));
    Statement(store(), "INSERT INTO billentry(BillID, Amount) VALUES('WATER', 90)").exec();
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
    BillTypeRow gas = BillTypeRow::wizardDefaults("GAS");
    gas.xDesc = "Gas";
    StoreBillType(store(), gas, true);
    DiscardNewBillType(store(), "GAS", {"B"});
    EXPECT_EQ(AssignedTenants(store(), "GAS"), std::vector<QString>{"B"});
}

#include "LedgerFixture.h"
#include "ledger/BillTypes.h"
#include "ledger/Refusal.h"

using Tenants = LedgerTest;

TEST_F(Tenants, WizardChecksInOrder)
{
    tenant("T1");
    struct Case
    {
        const char* id;
        const char* first;
        bool isNew;
        const char* message;
    };
    const Case cases[] = {
        {"  ", "Ann", true, "Tenant ID field can not be empty"},
        {"T2", " ", true, "First Name field can not be empty"},
        {"T1", "Ann", true, "Tenant ID was already taken, try to use another one"},
        {"T1", "Ann", false, nullptr},
        {"t1", "Ann", true, nullptr}, // letter case makes another tenant
    };
    for (const Case& c : cases) {
        TenantRow row;
        row.ID = c.id;
        row.FirstName = c.first;
        if (c.message) {
            try {
                CheckTenantNames(store(), row, c.isNew);
                ADD_FAILURE() << c.id;
            } catch (const Refusal& e) {
                EXPECT_EQ(e.message(), c.message);
            }
        } else {
            EXPECT_NO_THROW(CheckTenantNames(store(), row, c.isNew));
        }
    }
}

// The fast editor requires an ID and a Notify Day, and nothing else.
TEST_F(Tenants, FastEditorRequiresIdAndNotifyDay)
{
    auto refused = [](const QString& id, std::optional<int> days) {
        TenantRow row;
        row.ID = id;
        row.NotifyBefore = days;
        try {
            CheckTenantRequired(row);
        } catch (const Refusal& e) {
            return e.message();
        }
        return QString();
    };
    EXPECT_EQ(refused(" ", 3), "ID field can not be empty");
    EXPECT_EQ(refused("T1", std::nullopt), "Notify Day field can not be empty");
    EXPECT_EQ(refused("T1", 0), "");
}

TEST_F(Tenants, NewTenantGetsBalanceRowAndItsBillsPosted)
{
    TenantRow row;
    row.ID = "T1";
    row.FirstName = "Ann";
    row.NotifyBefore = 3;
    StoreTenant(store(), row, true, {{"", "Room", 450, 28}, {"", "Parking", 40, 28}});
    EXPECT_EQ(count("balance WHERE TenantID = 'T1'"), 1);
    EXPECT_EQ(count("privatebill WHERE TenantID = 'T1'"), 2);
    EXPECT_EQ(count("baldetail WHERE TenantID = 'T1'"), 2);
    EXPECT_EQ(storedBalance("T1"), -490);
    ASSERT_TRUE(FindTenant(store(), "T1"));
    EXPECT_EQ(*FindTenant(store(), "T1")->NotifyBefore, 3);

    // Storing the changed tenant again posts nothing twice.
    row.LastName = "Berg";
    StoreTenant(store(), row, false);
    EXPECT_EQ(count("baldetail"), 2);
    EXPECT_EQ(FindTenant(store(), "T1")->LastName, "Berg");
}

// A refused new tenant leaves no balance row and none of the bills typed with it.
TEST_F(Tenants, RefusedStoreWritesNothing)
{
    TenantRow tooLong;
    tooLong.ID = QString(21, 'x');
    EXPECT_THROW(StoreTenant(store(), tooLong, true), Refusal);

    TenantRow row;
    row.ID = "T1";
    EXPECT_THROW(StoreTenant(store(), row, true, {{"", "Room", 450, 28}, {"", "", 10, 3}}), Refusal);
    EXPECT_EQ(count("tenant"), 0);
    EXPECT_EQ(count("balance"), 0);
    EXPECT_EQ(count("privatebill"), 0);
    EXPECT_EQ(count("baldetail"), 0);
}

TEST_F(Tenants, DeleteRemovesBalanceBillsAndDepositButKeepsItemsAndAssignments)
{
    tenant("T1");
    tenant("T2");
    InsertPrivateBill(store(), {"T1", "Room", 450, 1});
    InsertPrivateBill(store(), {"T2", "Room", 450, 1});
    deposit("T1", 50);
    Statement(store(), "INSERT INTO payentry(TenantID, Amount) VALUES('T1', 10)").exec();
    AssignTenant(store(), "WATER", "T1");

    DeleteTenant(store(), "T1");
    EXPECT_FALSE(TenantExists(store(), "T1"));
    EXPECT_EQ(count("balance"), 1);
    EXPECT_EQ(count("privatebill"), 1);
    EXPECT_EQ(count("deposit"), 0);
    EXPECT_EQ(count("baldetail WHERE TenantID = 'T1'"), 1);
    EXPECT_EQ(count("payentry"), 1);
    EXPECT_EQ(count("tenantbill"), 1);
    EXPECT_THROW(DeleteTenant(store(), "T1"), Refusal);
}

// Deleting a tenant keeps its items, payments and assignments under its ID. A
// new tenant stored under that ID is refused unless told to take them over;
// then they are its own, in its balance too.
TEST_F(Tenants, ANewTenantTakesADeletedOnesHistoryOnlyWhenTold)
{
    tenant("T1");
    addItem("T1", "Room", 450, 50, 0, 0, "No", date("2026-04-01"));
    Statement(store(), "INSERT INTO tenantbill(BillID, TenantID) VALUES('WATER', 'T2')").exec(); // only assigned
    Statement(store(), "INSERT INTO payentry(TenantID, Amount) VALUES('T3', 10)").exec();        // only paid
    DeleteTenant(store(), "T1");
    TenantRow row;
    row.FirstName = "New";
    for (const char* id : {"T1", "T2", "T3"}) {
        row.ID = id;
        EXPECT_TRUE(HasKeptHistory(store(), id)) << id;
        try {
            StoreTenant(store(), row, true);
            ADD_FAILURE() << id;
        } catch (const KeptHistoryRefusal& e) {
            EXPECT_EQ(e.id(), id);
            EXPECT_EQ(TenantText::takeOverQuestion(e.id()),
                      QString("%1 was used by a deleted tenant whose bills and payments are kept. Give them to "
                              "this new tenant?")
                          .arg(id));
        }
    }
    EXPECT_EQ(count("tenant"), 0);
    EXPECT_EQ(count("balance"), 0);

    row.ID = "T1";
    StoreTenant(store(), row, true, {}, true);
    EXPECT_EQ(storedBalance("T1"), -400);
    row.ID = "T4";
    EXPECT_FALSE(HasKeptHistory(store(), "T4"));
    StoreTenant(store(), row, true);
    EXPECT_TRUE(TenantExists(store(), "T4"));
}

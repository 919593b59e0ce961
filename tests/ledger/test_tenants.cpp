#include "LedgerFixture.h"
#include "ledger/bank/PaymentMatcher.h"
#include "ledger/bills/BillTypes.h"
#include "ledger/common/Refusal.h"
#include "ledger/tenants/PrivateBillWrites.h"
#include "ledger/tenants/TenantWrites.h"

using Tenants = LedgerTest;

// One set of checks for every window and the command line, in order; the
// names step of the wizard runs the first of them.
TEST_F(Tenants, OneSetOfChecksInOrder)
{
    tenant("T1");
    struct Case
    {
        const char* id;
        const char* first;
        bool isNew;
        const char* message; // nullptr: accepted
        const char* notifyBy = "";
        std::optional<int> days = std::nullopt;
        const char* field = nullptr; // the column a refusal names
    };
    const Case cases[] = {
        {"  ", "Ann", true, "Tenant ID field can not be empty", "", {}, "ID"},
        {"ABCDEFGHIJKLMNOPQRSTU", "Ann", true, "Tenant ID can not be longer than 20 characters", "", {}, "ID"},
        {"A\tB", "Ann", true, "Tenant ID can not hold a line break or another control character"},
        {"T2", " ", true, "First Name field can not be empty", "", {}, "FirstName"},
        {"T2", "Annabelle-Marie-Josephine", true, nullptr}, // 25 characters fit
        {"T2", "Annabelle-Marie-Josephine!", true, "First Name can not be longer than 25 characters"},
        {"T1", "Ann", true, "Tenant ID was already taken, try to use another one", "", {}, "ID"},
        {" T1 ", "Ann", true, "Tenant ID was already taken, try to use another one"}, // IDs are trimmed
        {"T1", "Ann", false, nullptr},
        // Letter case makes another tenant, but not another payment reference.
        {"t1", "Ann", true, "Payment reference t1 is the reference of tenant T1", "", {}, "PayRef"},
        {"T2", "Ann", true, "Notify By must be one of E-mail, Printer, Printed", "Fax", {}, "NotifyBy"},
        {"T2", "Ann", true, nullptr, " printed "}, // the list's own spelling is stored
        {"T2", "Ann", true, nullptr, "Printer", 0},
        {"T2", "Ann", true, nullptr, "E-mail", 365},
        {"T2", "Ann", true, "Notify Day must be a whole number from 0 to 365", "", -1},
        {"T2", "Ann", true, "Notify Day must be a whole number from 0 to 365", "", 366, "NotifyBefore"},
        {"T9", "Ann", false, "Tenant ID T9 does not exist"},
    };
    for (const Case& c : cases) {
        TenantRow row;
        row.ID = c.id;
        row.FirstName = c.first;
        row.NotifyBy = c.notifyBy;
        row.NotifyBefore = c.days;
        try {
            CheckTenant(store(), row, c.isNew);
            EXPECT_EQ(c.message, nullptr) << c.id << " was accepted";
        } catch (const Refusal& e) {
            EXPECT_EQ(e.message(), c.message) << c.id;
            if (c.field) {
                EXPECT_EQ(e.field(), c.field) << c.id;
            }
        }
    }
}

// Stored as entered by a careless hand: spaces around, the choice in
// another letter case; a stored text the list lacks is kept while unchanged.
TEST_F(Tenants, StoredNormalizedAndOldNotificationKept)
{
    TenantRow row;
    row.ID = " R2 ";
    row.FirstName = " Ann ";
    row.NotifyBy = "e-mail";
    StoreTenant(store(), row, true);
    const std::optional<TenantRow> stored = FindTenant(store(), "R2");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->FirstName, "Ann");
    EXPECT_EQ(stored->NotifyBy, "E-mail");
    EXPECT_EQ(count("balance WHERE TenantID = 'R2'"), 1);

    Statement(store(), "UPDATE tenant SET NotifyBy = 'Phone' WHERE ID = 'R2'").exec();
    TenantRow edited = *FindTenant(store(), "R2");
    edited.LastName = "Berg";
    EXPECT_NO_THROW(StoreTenant(store(), edited, false));
    EXPECT_EQ(FindTenant(store(), "R2")->NotifyBy, "Phone");
    edited.NotifyBy = "Pigeon";
    EXPECT_THROW(StoreTenant(store(), edited, false), Refusal);
}

TEST_F(Tenants, NewTenantGetsBalanceRowAndItsBillsPosted)
{
    TenantRow row;
    row.ID = "T1";
    row.FirstName = "Ann";
    row.NotifyBefore = 3;
    StoreTenant(
        store(), row, true,
        {{.BillID = "Room", .Amount = 450_m, .DateDue = 28}, {.BillID = "Parking", .Amount = 40_m, .DateDue = 28}});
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
    row.FirstName = "Ann";
    EXPECT_THROW(
        StoreTenant(store(), row, true,
                    {{.BillID = "Room", .Amount = 450_m, .DateDue = 28}, {.BillID = "", .Amount = 10_m, .DateDue = 3}}),
        Refusal);
    EXPECT_EQ(count("tenant"), 0);
    EXPECT_EQ(count("balance"), 0);
    EXPECT_EQ(count("privatebill"), 0);
    EXPECT_EQ(count("baldetail"), 0);
}

// The money a deleted tenant held stays in the books with its items and
// payments; its share of later bills goes to the others.
TEST_F(Tenants, DeleteKeepsItemsPaymentsAndDepositAndEndsAssignments)
{
    tenant("T1");
    tenant("T2");
    tenant("T3");
    InsertPrivateBill(store(), {.TenantID = "T1", .BillID = "Room", .Amount = 450_m, .DateDue = 1});
    InsertPrivateBill(store(), {.TenantID = "T2", .BillID = "Room", .Amount = 450_m, .DateDue = 1});
    deposit("T1", 50);
    Statement(store(), "INSERT INTO payentry(TenantID, Amount) VALUES('T1', 1000)").exec();
    billType("WATER", {"T1", "T2", "T3"});
    billType("GAS", {"T1", "T2"});

    DeleteTenant(store(), "T1");
    EXPECT_FALSE(TenantExists(store(), "T1"));
    EXPECT_EQ(count("balance"), 2);
    EXPECT_EQ(count("privatebill"), 1);
    EXPECT_EQ(count("deposit WHERE TenantID = 'T1'"), 1);
    EXPECT_EQ(count("baldetail WHERE TenantID = 'T1'"), 1);
    EXPECT_EQ(count("payentry"), 1);
    EXPECT_EQ(count("tenantbill WHERE TenantID = 'T1'"), 0);
    EXPECT_EQ(*FindBillType(store(), "WATER")->DivBy, 2);
    EXPECT_TRUE(FindBillType(store(), "WATER")->Shared);
    EXPECT_EQ(*FindBillType(store(), "GAS")->DivBy, 1);
    EXPECT_FALSE(FindBillType(store(), "GAS")->Shared);
    EXPECT_TRUE(HasKeptHistory(store(), "T1"));
    EXPECT_THROW(DeleteTenant(store(), "T1"), Refusal);
}

// What a tenant owes on open items, fees included, and holds in deposit:
// what the question before a deletion names.
TEST_F(Tenants, PositionNamesWhatIsOwedAndHeld)
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    tenant("H12-R3");
    addItem("H12-R3", "Rent", 100, 0, 20);
    addItem("H12-R3", "Old", 50, 50, 0, 0, "Yes");
    deposit("H12-R3", 50);
    const TenantPosition p = PositionOf(store(), "H12-R3");
    EXPECT_EQ(p.owes, 120_m);
    EXPECT_EQ(p.holds, 50_m);
    EXPECT_EQ(TenantText::deleteQuestion("H12-R3", p),
              "H12-R3 owes $120.00 and holds $50.00 in deposit. Delete the tenant?");
    EXPECT_EQ(TenantText::position("X", {0_m, 5_m}), "X holds $5.00 in deposit");
    EXPECT_EQ(TenantText::position("X", {5_m, 0_m}), "X owes $5.00");
    EXPECT_TRUE(TenantText::position("X", {}).isEmpty());
    QLocale::setDefault(saved);
}

// Deleting a tenant keeps its items, payments and assignments under its ID. A
// new tenant stored under that ID is refused unless told to take them over;
// then they are its own, in its balance too.
TEST_F(Tenants, ANewTenantTakesADeletedOnesHistoryOnlyWhenTold)
{
    tenant("T1");
    addItem("T1", "Room", 450, 50, 0, 0, "No", date("2026-04-01"));
    Statement(store(), "INSERT INTO tenantbill(BillID, TenantID) VALUES('WATER', 'T2')").exec(); // only assigned
    Statement(store(), "INSERT INTO payentry(TenantID, Amount) VALUES('T3', 1000)").exec();      // only paid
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

// A payment reference is no other tenant's reference or ID, in any letter
// case, and a tenant's ID no other tenant's reference. Books kept before
// may hold such a pair ("ab1" and "AB1"): each keeps its reference while it
// stays, and a statement that quotes it proposes neither.
TEST_F(Tenants, APaymentReferenceIsNoOtherTenantsInAnyLetterCase)
{
    tenant("T02");
    tenant("ab1");
    Statement(store(), "UPDATE tenant SET PayRef = 'LEE-7' WHERE ID = 'T02'").exec();
    struct Case
    {
        const char* id;
        const char* payRef;
        const char* message; // nullptr: accepted
    };
    const Case cases[] = {
        {"N1", "T02", "Payment reference T02 is the ID of tenant T02"},
        {"N1", "t02", "Payment reference T02 is the ID of tenant T02"},
        {"N1", "lee-7", "Payment reference LEE-7 is the reference of tenant T02"},
        {"N1", "Ab1", "Payment reference AB1 is the reference of tenant ab1"},
        {"AB1", "", "Payment reference AB1 is the reference of tenant ab1"}, // its ID serves
        {"Lee-7", "Z9", "Tenant ID Lee-7 is the payment reference of tenant T02"},
        {"AB1", "Z9", "Tenant ID AB1 is the payment reference of tenant ab1"},
        {"N1", "", nullptr},
        {"N1", "Z9", nullptr},
        {"T02", "t02", nullptr}, // its own ID
        {"ab1", "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " " + c.payRef);
        TenantRow row;
        row.ID = c.id;
        row.FirstName = "Ann";
        row.PayRef = c.payRef;
        try {
            CheckPaymentReference(store(), row);
            EXPECT_EQ(c.message, nullptr) << "accepted";
        } catch (const Refusal& e) {
            EXPECT_EQ(e.message(), c.message);
            EXPECT_EQ(e.field(), "PayRef");
        }
    }

    // A pair kept from before: both keep their references while they stay.
    Statement(store(), "INSERT INTO tenant(ID, FirstName) VALUES('AB1', 'Old')").exec();
    Statement(store(), "INSERT INTO balance(TenantID, Balance) VALUES('AB1', 0)").exec();
    for (const char* id : {"ab1", "AB1"}) {
        TenantRow row = *FindTenant(store(), id);
        row.Email = "kept@example.com";
        EXPECT_NO_THROW(StoreTenant(store(), row, false)) << id;
    }
    const PaymentMatcher matcher(store());
    for (const char* quoted : {"ab1", "AB1", "aB1"}) {
        StatementLine line;
        line.amount = Money::fromCents(100);
        line.reference = quoted;
        EXPECT_EQ(matcher.match(line).TenantID, "") << quoted;
        line.reference.clear();
        line.description = QString("Rent %1").arg(quoted);
        EXPECT_EQ(matcher.match(line).TenantID, "") << quoted;
    }
    StatementLine other;
    other.amount = Money::fromCents(100);
    other.reference = "Lee-7";
    EXPECT_EQ(matcher.match(other).TenantID, "T02");
}

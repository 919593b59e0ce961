// Properties and their units: the one property every book starts with, the
// refusals that keep tenants and bill types somewhere, and reports narrowed
// to one property.
#include "LedgerFixture.h"
#include "ledger/common/Refusal.h"
#include "ledger/properties/PropertyWrites.h"
#include "ledger/reports/ReportData.h"
#include "ledger/reports/TenantBill.h"

#include <functional>

// Adds a two-property layout and a refusal check that proves nothing was written.
class PropertyBooks : public LedgerTest
{
protected:
    // "My property" with A and B, "Oak Street" with "Flat 1" (C) and "Flat 2".
    void twoProperties()
    {
        // A and B are added while only one property exists, so each lands in property 1. C, added
        // once Oak Street exists, is placed by hand into Flat 1.
        tenant("A");
        tenant("B");
        // The xNo of each stored row is kept for placing units and tenants.
        oak = StoreProperty(store(), {0, "Oak Street", "4 Oak Street"}).xNo;
        flat1 = StoreUnit(store(), {0, oak, "Flat 1"}).xNo;
        StoreUnit(store(), {0, oak, "Flat 2"});
        tenant("C");
        PlaceTenant(store(), "C", {oak, flat1});
    }
    // Snapshots every property, unit and tenant row, requires the action to throw a Refusal with
    // exactly this message, then compares the snapshot, so a refusal that wrote part of its change
    // still fails. Any other exception escapes and fails the test.
    void expectRefused(const std::function<void()>& action, const QString& message)
    {
        const auto books = [this] {
            return rowsOf("SELECT xNo, Name FROM property ORDER BY xNo")
                + rowsOf("SELECT xNo, Name FROM unit ORDER BY xNo")
                + rowsOf("SELECT ID, PropertyNo, UnitNo FROM tenant ORDER BY ID");
        };
        const QStringList before = books();
        try {
            action();
            // Reached only when the action returned normally.
            ADD_FAILURE() << "not refused: " << message.toStdString();
        } catch (const Refusal& r) {
            EXPECT_EQ(r.message(), message);
        }
        EXPECT_EQ(books(), before) << message.toStdString();
    }
    qint64 oak = 0, flat1 = 0;
};

TEST_F(PropertyBooks, NewBooksHoldOnePropertyThatEveryTenantLivesIn)
{
    // New books start with property 1, "My property", with no address.
    ASSERT_EQ(Properties(store()).size(), 1u);
    EXPECT_EQ(Properties(store()).front(), (PropertyRow{1, "My property", ""}));
    tenant("A");
    // With one property, a new tenant is placed in it; unit 0 means no unit.
    EXPECT_EQ(PlaceOf(store(), "A"), (TenantPlace{1, 0}));
    // With a second property a new tenant is placed by whoever adds it.
    StoreProperty(store(), {0, "Oak Street", ""});
    tenant("B");
    // With two properties, B gets property 0 and unit 0: no place until one is chosen.
    EXPECT_EQ(PlaceOf(store(), "B"), (TenantPlace{0, 0}));
}

TEST_F(PropertyBooks, RefusalsNameWhatIsInTheWayAndWriteNothing)
{
    twoProperties();
    // WATER is tied to property 1, so deleting that property later runs into this rule.
    billType("WATER", {"A"});
    SetBillTypeProperty(store(), "WATER", 1);
    const struct
    {
        std::function<void()> action;
        QString message;
    } cases[] = {
        {[&] {
             StoreProperty(store(), {0, "  ", ""});
         },
         "Property Name can not be empty"},
        {[&] {
             // Names compare without case, and the message quotes the stored spelling.
             StoreProperty(store(), {0, "oak street", ""});
         },
         "A property named Oak Street already exists"},
        {[&] {
             // 41 characters, one over the limit.
             StoreProperty(store(), {0, QString(41, 'x'), ""});
         },
         "Property Name can not be longer than 40 characters"},
        {[&] {
             StoreUnit(store(), {0, oak, "flat 2"});
         },
         "Oak Street already has a unit named Flat 2"},
        {[&] {
             // A unit with property 0 is refused.
             StoreUnit(store(), {0, 0, "Room 9"});
         },
         "Choose the property of the unit"},
        {[&] { DeleteUnit(store(), flat1); }, "Flat 1 of Oak Street is the home of tenant C: move them first"},
        {[&] { DeleteProperty(store(), oak); },
         "Oak Street is the home of tenant C: move them to another property first"},
        {[&] { DeleteProperty(store(), 1); },
         "My property is the home of tenants A, B: move them to another property first"},
        {[&] {
             // flat1 belongs to Oak Street, not to property 1.
             PlaceTenant(store(), "A", {1, flat1});
         },
         "My property has no such unit"},
        {[&] { UnitNamed(store(), "Flat 3"); }, "Unit Flat 3 does not exist"},
    };
    // Each case sees the same books, since none of them may write.
    for (const auto& c : cases)
        expectRefused(c.action, c.message);

    // Emptied of tenants, a property still refuses while a bill type is its own.
    PlaceTenant(store(), "A", {oak, 0});
    PlaceTenant(store(), "B", {oak, 0});
    expectRefused([&] { DeleteProperty(store(), 1); },
                  "Bill types of My property (WATER) must first go to another property");
    // Property 0 unties WATER, which then serves every property, so property 1 can go.
    SetBillTypeProperty(store(), "WATER", 0);
    DeleteProperty(store(), 1);
    // Oak Street is now the last property.
    expectRefused([&] { DeleteProperty(store(), oak); },
                  "Oak Street is the only property: the books keep at least one");
}

// A property whose expenses or payments of entered bills count in the tax
// form's figures is not deleted until they go to another property.
TEST_F(PropertyBooks, APropertyWithExpensesOrPaidBillsIsKept)
{
    oak = StoreProperty(store(), {0, "Oak Street", ""}).xNo;
    Statement(store(),
              "INSERT INTO expense(xDate, Payee, Amount, PropertyNo, CategoryNo) VALUES('2026-05-02',"
              " 'Acme', 12000, :p, 1)")
        .bind(":p", oak)
        .exec();
    Statement(store(), "INSERT INTO PayBill(xDate, Amount, BillID, PropertyNo) VALUES('2026-05-02', 9000, 'WATER', :p)")
        .bind(":p", oak)
        .exec();
    // The number in brackets counts the expense rows still on Oak Street.
    expectRefused([&] { DeleteProperty(store(), oak); },
                  "Expenses of Oak Street (1) must first go to another property");
    // With the expenses moved to property 1, the bill payment is the next tie.
    Statement(store(), "UPDATE expense SET PropertyNo = 1").exec();
    expectRefused([&] { DeleteProperty(store(), oak); },
                  "Payments of entered bills of Oak Street (1) must first go to another property");
    // A payment with no property no longer ties Oak Street.
    Statement(store(), "UPDATE PayBill SET PropertyNo = NULL").exec();
    DeleteProperty(store(), oak);
    EXPECT_FALSE(FindProperty(store(), oak));
}

TEST_F(PropertyBooks, AUnitNameIsFoundInItsPropertyOrRefusedWhenTwoHaveIt)
{
    twoProperties();
    // Flat 1 now exists in both properties.
    StoreUnit(store(), {0, 1, "Flat 1"});
    // Unit names compare without case, as property names do.
    EXPECT_EQ(UnitNamed(store(), "flat 2").PropertyNo, oak);
    EXPECT_EQ(UnitNamed(store(), "Flat 1", "oak street").xNo, flat1);
    // Without the property the name is ambiguous, and both properties are listed.
    expectRefused([&] { UnitNamed(store(), "Flat 1"); },
                  "Unit Flat 1 is in more than one property (My property, Oak Street): name the property too");
    // Deleting a property takes its units with it.
    PlaceTenant(store(), "C", {1, 0});
    DeleteProperty(store(), oak);
    // Oak Street's two units went with it; property 1's Flat 1 remains.
    EXPECT_EQ(count("unit"), 1);
}

TEST_F(PropertyBooks, ReportsNarrowToOnePropertysTenantsAndBillTypes)
{
    twoProperties();
    // A and C pay in May; B pays nothing.
    pay("A", 50_m);
    pay("C", 70_m);
    // WATER has no property of its own and serves all three tenants; GAS is tied to Oak Street.
    billType("WATER", {"A", "B", "C"});
    billType("GAS", {"C"});
    SetBillTypeProperty(store(), "GAS", oak);
    Statement(store(),
              "INSERT INTO billentry(BillID, Amount, xDate, xDueDate) VALUES('WATER', 3000, '2026-05-02',"
              " '2026-05-20'), ('GAS', 40, '2026-05-03', '2026-05-20')")
        .exec();
    // May 2026 alone, as both the first and the last month.
    const ReportPeriod may{5, 2026, 5, 2026};
    const auto tenants = [](const auto& lines) {
        QStringList ids;
        for (const auto& l : lines)
            ids << l.TenantID;
        return ids.join(' ');
    };
    // With no property given, the report lists everyone who paid; with Oak Street, only C.
    EXPECT_EQ(tenants(ReadPaymentHistory(store(), may)), "A C");
    EXPECT_EQ(tenants(ReadPaymentHistory(store(), may, oak)), "C");
    // The tenant bills of property 1 list A and B; those of Oak Street list C.
    EXPECT_EQ(tenants(ReadTenantBills(store(), 1)), "A B");
    EXPECT_EQ(tenants(ReadTenantBills(store(), oak)), "C");
    QStringList bills;
    for (const BillEntryLine& l : ReadBillEntries(store(), may, 1))
        bills << l.BillID;
    EXPECT_EQ(bills.join(' '), "WATER") << "a type serving every property is in each";
    // Oak Street's entries are WATER and GAS.
    EXPECT_EQ(ReadBillEntries(store(), may, oak).size(), 2u);
}

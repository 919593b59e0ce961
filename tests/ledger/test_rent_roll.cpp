// The rent roll: every tenant's lease, rent in force, deposit held, credit
// and balance; and the leases that end soon.
#include "LedgerFixture.h"
#include "ledger/deposit/SecurityDepositWrites.h"
#include "ledger/reports/RentRoll.h"
#include "ledger/tenants/RentChangeWrites.h"

class RentRoll : public LedgerTest
{
protected:
    void moves(const char* id, const char* in, const char* out)
    {
        Statement(store(), "UPDATE tenant SET MoveIn = :i, MoveOut = :o WHERE ID = :id")
            .bind(":i", date(in))
            .bind(":o", date(out))
            .bind(":id", QString(id))
            .exec();
    }
};

// A1 pays 100 a month, 120 from June; B2 moved out in April and holds a
// credit; C3 moves in on 20 May. May and June as each reads them.
TEST_F(RentRoll, EachTenantWithTheRentInForceTheDepositHeldAndTheBalance)
{
    tenant("A1", "Ann", {"Rent", "Parking"});
    tenant("B2", "Bob", {"Rent"});
    tenant("C3", "Cy", {"Rent"});
    moves("B2", "2025-01-01", "2026-04-30");
    moves("C3", "2026-05-20", "");
    ChangeRentFrom(store(), "A1", "Rent", 120_m, date("2026-06-01"));
    ReceiveSecurityDeposit(store(), "A1", 500_m, date("2026-05-01"));
    deposit("B2", 30);

    const struct
    {
        const char* month;
        std::vector<Money> rents; // A1, B2, C3
    } cases[] = {{"2026-05-10", {200_m, 0_m, 100_m}}, {"2026-06-30", {220_m, 0_m, 100_m}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.month);
        const std::vector<RentRollLine> roll = ReadRentRoll(store(), date(c.month));
        ASSERT_EQ(roll.size(), 3u);
        for (size_t i = 0; i < roll.size(); ++i)
            EXPECT_EQ(roll[i].rent, c.rents[i]) << roll[i].TenantID.toStdString();
    }
    const std::vector<RentRollLine> roll = ReadRentRoll(store(), date("2026-05-10"));
    EXPECT_EQ(roll[0].TenantID, "A1");
    EXPECT_EQ(roll[0].Property, "My property");
    EXPECT_EQ(roll[0].depositHeld, 500_m);
    EXPECT_EQ(roll[0].balanceDue, Money::nearest(-storedBalance("A1")));
    EXPECT_EQ(roll[1].MoveOut, date("2026-04-30"));
    EXPECT_EQ(roll[1].credit, 30_m);
    EXPECT_EQ(roll[2].MoveIn, date("2026-05-20"));
    EXPECT_TRUE(ReadRentRoll(store(), date("2026-05-10"), 99).empty()) << "no tenant lives in property 99";
}

// From today through 60 days on, by move-out date; not before, not after.
TEST_F(RentRoll, LeasesEndingAreThoseMovingOutWithinTheDaysAhead)
{
    const std::pair<const char*, const char*> tenants[] = {
        {"GONE", "2026-05-09"}, {"LAST", "2026-07-09"}, {"TODAY", "2026-05-10"}, {"LATER", "2026-07-10"}};
    for (const auto& [id, out] : tenants) {
        tenant(id);
        moves(id, "2025-01-01", out);
    }
    tenant("STAYS");
    QStringList ids;
    for (const LeaseEnding& l : LeasesEnding(store(), date("2026-05-10")))
        ids << l.TenantID;
    EXPECT_EQ(ids, (QStringList{"TODAY", "LAST"}));
}

// Stores made by earlier schema versions (tests/store/fixtures), opened by
// this version: upgraded in place, what they held as it was, and the rules
// for what they stored before the upgrade.
#include "LedgerFixture.h"
#include "LedgerWalk.h"
#include "ledger/bank/PaymentMatcher.h"
#include "ledger/bills/BillEntryEditingWrites.h"
#include "ledger/bills/BillEntryWrites.h"
#include "ledger/bookkeeping/PayBillWrites.h"
#include "ledger/deposit/BalanceWrites.h"
#include "ledger/deposit/SecurityDepositWrites.h"
#include "ledger/properties/Properties.h"
#include "ledger/recalculation/StartupWrites.h"
#include "ledger/reports/ReportData.h"
#include "ledger/reports/TenantBill.h"
#include "ledger/settings/MailSettings.h"
#include "ledger/settings/Protection.h"
#include "ledger/settings/Settings.h"
#include "ledger/versions/RowVersionWrites.h"
#include "store/Clock.h"
#include "store/Schema.h"
#include "store/SecretHash.h"
#include "store/Statement.h"
#include "store/TaxForms.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>

class Upgrade : public LedgerTest
{
protected:
    explicit Upgrade(const char* fixture = "haverlet-v1.db") : LedgerTest(QDate(2026, 4, 2))
    {
        QDir().mkpath(QFileInfo(storeFile()).path());
        if (!QFile::copy(QString(HAVERLET_FIXTURES "/") + fixture, storeFile()))
            throw std::runtime_error("no fixture");
        QFile::setPermissions(storeFile(), QFile::ReadOwner | QFile::WriteOwner);
    }
    // Every tenant's stored balance against the ledger's definition of it.
    void expectBalancesAsDefined()
    {
        Statement q(store(), "SELECT TenantID, Balance FROM balance");
        q.exec();
        while (q.next())
            EXPECT_NEAR(q.money(1).toDouble(), definedBalance(q.text(0)), 1e-9) << q.text(0).toStdString();
    }
};

TEST_F(Upgrade, AVersionOneStoreIsUpgradedInPlace)
{
    EXPECT_EQ(scalar("PRAGMA user_version").toInt(), Schema::Version);
    EXPECT_EQ(count("pragma_table_info('baldetail') WHERE name = 'EntryNo'"), 1);
    EXPECT_EQ(count("baldetail WHERE EntryNo IS NOT NULL"), 0) << "items stored before carry no entry";
    EXPECT_EQ(count("sqlite_master WHERE name = 'baldetail_Money'"), 0);
    EXPECT_EQ(count("pragma_index_info('baldetail_TenantID')"), 5);
    EXPECT_EQ(count("pragma_index_info('tenantbill_TenantID')"), 1);
    EXPECT_EQ(count("baldetail"), 69);
    EXPECT_EQ(count("billentry"), 8);
    expectBalancesAsDefined();
}

// Entries 7 and 8 (INTERNET, both due 15 April) were stored before items
// carried their entry's number: nothing tells their items apart, so removing
// either removes both, as it always did, and refunds what was paid on them.
// A bill entered now is removed alone.
TEST_F(Upgrade, EntriesStoredBeforeKeepTheRuleOfTypeAndDueDate)
{
    RemoveBillEntry(store(), 7);
    EXPECT_EQ(count("billentry WHERE BillID = 'INTERNET'"), 0);
    EXPECT_EQ(count("baldetail WHERE BillID = 'INTERNET'"), 0);
    EXPECT_EQ(count("billentry"), 6);
    EXPECT_EQ(count("baldetail"), 57);
    // H001-R2 had paid both its items; the others nothing.
    EXPECT_EQ(scalar("SELECT group_concat(TenantID || ' ' || Debit) FROM deposit WHERE xDesc = 'Bill : INTERNET was"
                     " removed'")
                  .toString(),
              "H001-R2 1000,H001-R2 1500");
    expectBalancesAsDefined();

    const qint64 entry = EnterGeneralBill(store(), {"INTERNET", 60_m, {2026, 5, 15}, ""});
    EXPECT_EQ(count("baldetail WHERE EntryNo = " + QString::number(entry)), 6);
    const qint64 other = EnterGeneralBill(store(), {"WATER", 120_m, {2026, 5, 15}, ""});
    RemoveBillEntry(store(), entry);
    EXPECT_EQ(count("baldetail WHERE BillID = 'INTERNET'"), 0);
    EXPECT_EQ(count("baldetail WHERE EntryNo = " + QString::number(other)), 6);
}

// The books end in March; started in June, every tenant's bills are charged
// for April, May and June.
TEST_F(Upgrade, SkippedMonthsAreChargedAtStartUp)
{
    Clock::setToday({2026, 6, 2});
    RunStartupRecalculations(store());
    EXPECT_EQ(count("baldetail WHERE BillID IN ('Rent', 'Parking') AND DateDue >= '2026-04-01'"), 7 * 3);
    EXPECT_EQ(scalar("SELECT group_concat(DateDue) FROM baldetail WHERE TenantID = 'H001-R5' AND BillID = 'Parking'"
                     " AND DateDue >= '2026-04-01'")
                  .toString(),
              "2026-04-05,2026-05-05,2026-06-05");
    expectBalancesAsDefined();
    RunStartupRecalculations(store());
    EXPECT_EQ(count("baldetail"), 69 + 21);
}

// Every earlier version's file gains the link of a landlord's payment to its
// entered bill.
// Puts a copy of a kept fixture where `books` keep their store, writable
// as the program leaves its files, to be opened (and so upgraded) next.
static bool PlaceFixture(TestBooks& books, const QString& name)
{
    QDir().mkpath(QFileInfo(books.storeFile()).path());
    if (!QFile::copy(QString(HAVERLET_FIXTURES "/") + name, books.storeFile()))
        return false;
    return QFile::setPermissions(books.storeFile(), QFile::ReadOwner | QFile::WriteOwner);
}

TEST(UpgradeEveryVersion, PaymentsOfEnteredBillsGainTheirLink)
{
    for (const char* fixture : {"haverlet-v1.db", "haverlet-v2.db", "haverlet-v3.db"}) {
        TestBooks books;
        ASSERT_TRUE(PlaceFixture(books, fixture)) << fixture;
        EXPECT_EQ(books.scalar("PRAGMA user_version").toInt(), Schema::Version) << fixture;
        EXPECT_EQ(books.count("pragma_table_info('PayBill') WHERE name = 'EntryNo'"), 1) << fixture;
        EXPECT_EQ(books.count("pragma_index_info('PayBill_EntryNo')"), 1) << fixture;
        EXPECT_EQ(books.count("sqlite_master WHERE name = 'smtpauth'"), 1) << fixture;
    }
}

// Every earlier version's file: the lock's passwords and the reminder's answer
// it kept in clear become their hashes, and no clear copy is left anywhere in
// the file; the lock and the reminder still open with them. The SMTP password
// stays in the books (said so) until a secret store takes it.
TEST(UpgradeEveryVersion, SecretsKeptInClearAreHashed)
{
    const QStringList fixtures = QDir(HAVERLET_FIXTURES).entryList({"haverlet-v*.db"}, QDir::Files);
    ASSERT_FALSE(fixtures.isEmpty());
    for (const QString& fixture : fixtures) {
        SCOPED_TRACE(fixture.toStdString());
        TestBooks books;
        ASSERT_TRUE(PlaceFixture(books, fixture));
        const std::optional<UserRow> user = FindUser(books.store());
        const MailSettings mail = LoadMailSettings(books.store());
        QByteArray hashes;
        if (user)
            for (const QString& secret : {user->firstpass, user->secondpass, user->passkey}) {
                EXPECT_TRUE(secret.isEmpty() || SecretHash::isHash(secret)) << secret.toStdString();
                hashes += secret.toLatin1();
            }
        if (fixture == "haverlet-v4.db") {
            ASSERT_TRUE(user);
            EXPECT_TRUE(PasswordUnlocks(*user, "lockpw4"));
            EXPECT_TRUE(PasswordUnlocks(*user, "backuppw4"));
            EXPECT_TRUE(AnswerMatches(*user, "Rex"));
            EXPECT_EQ(mail.SmtpPassword, "mailpw4");
            EXPECT_FALSE(mail.PasswordInKeychain);
        }
        books.closeStore();
        QByteArray bytes;
        for (const QFileInfo& f : QDir(QFileInfo(books.storeFile()).path()).entryInfoList(QDir::Files)) {
            QFile file(f.filePath());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            bytes += file.readAll();
        }
        // A short secret may turn up inside a salted hash by chance; only there.
        for (const char* secret : {"lockpw4", "backuppw4", "Rex"})
            EXPECT_EQ(bytes.count(secret), hashes.count(secret)) << secret;
    }
}

// Payments stored before have no link and change no bill; new ones follow theirs.
class UpgradeFromThree : public Upgrade
{
protected:
    UpgradeFromThree() : Upgrade("haverlet-v3.db") {}
};

TEST_F(UpgradeFromThree, StoredPaymentsStayAndNewOnesFollowTheirBill)
{
    EXPECT_EQ(count("BillIssuer WHERE CompanyName = 'City Water'"), 1);
    PayBillRow old = *FindPayBill(store(), 1);
    EXPECT_FALSE(old.EntryNo);
    EXPECT_EQ(old.BillID, "WATER");
    EXPECT_EQ(old.Amount, 50);

    // Editing the stored payment without choosing its bill changes no bill.
    old.xStatus = "PAID";
    SavePayBill(store(), old);
    EXPECT_EQ(FindBillEntry(store(), 9)->xStatus, "PARTIAL");

    PayBillRow now;
    now.xDate = Clock::today();
    TakeBillEntry(now, *FindBillEntry(store(), 10));
    now.xStatus = "PAID";
    now.PayType = "Check";
    const qint64 xNo = SavePayBill(store(), now);
    EXPECT_EQ(xNo, 2);
    EXPECT_EQ(FindBillEntry(store(), 10)->xStatus, "PAID");
    RemovePayBill(store(), xNo);
    EXPECT_EQ(FindBillEntry(store(), 10)->xStatus, "UNPAID");
}

// Books kept in unrounded money, of every earlier version, come out in whole
// cents with every tenant's balance its payments less its charges to the
// cent, every divided bill's shares adding up to it, no item closed with
// anything unpaid and every type dividing by its number of sharers: the
// checks the random walks make after every step.
TEST(UpgradeEveryVersion, BooksComeOutInWholeCentsAndAddUp)
{
    const QStringList fixtures = QDir(HAVERLET_FIXTURES).entryList({"haverlet-v*.db"}, QDir::Files);
    ASSERT_GE(fixtures.size(), 6);
    for (const QString& name : fixtures) {
        const std::string fixture = name.toStdString();
        TestBooks books(QDate(2026, 4, 2));
        ASSERT_TRUE(PlaceFixture(books, name)) << fixture;
        LedgerWalk walk(books.store(), 1, QDate(2026, 4, 2));
        EXPECT_EQ(walk.check(), "") << fixture;
        // And they stay so as the books go on.
        EXPECT_EQ(walk.walk(60), "") << fixture;
    }
}

// The layout version a kept fixture was made at: haverlet-v7.db is 7.
static int FixtureVersion(const QString& name)
{
    return name.section('-', 1).section('.', 0, 0).mid(1).toInt();
}

// Every earlier version's bills gain late-fee limits that change nothing: no
// grace, no cap; no item counts a grace from its posting. Its tenants lived
// there from before and stay, its types divide equally and its entries
// cover their due date's month; no private bill has changed its amount.
TEST(UpgradeEveryVersion, BillsAndTenantsGainSettingsThatChangeNothing)
{
    const QStringList fixtures = QDir(HAVERLET_FIXTURES).entryList({"haverlet-v*.db"}, QDir::Files);
    ASSERT_GE(fixtures.size(), 6);
    for (const QString& name : fixtures) {
        if (FixtureVersion(name) >= 8)
            continue; // made with these settings already
        SCOPED_TRACE(name.toStdString());
        TestBooks books(QDate(2026, 4, 2));
        ASSERT_TRUE(PlaceFixture(books, name));
        for (const char* table : {"privatebill", "billtype"}) {
            EXPECT_GT(books.count(table), 0) << table;
            EXPECT_EQ(
                books.count(QString("%1 WHERE GraceDays = 0 AND LateFeeCap IS NULL AND CapPct = 'No'").arg(table)),
                books.count(table))
                << table;
        }
        EXPECT_EQ(books.count("baldetail WHERE GraceFrom IS NOT NULL"), 0);
        EXPECT_EQ(books.count("tenant WHERE MoveIn IS NOT NULL OR MoveOut IS NOT NULL"), 0);
        EXPECT_EQ(books.count("billtype WHERE ByDays = 'No'"), books.count("billtype"));
        EXPECT_EQ(books.count("billentry WHERE xFrom IS NOT NULL OR xTo IS NOT NULL"), 0);
        EXPECT_EQ(books.count("rentchange"), 0);
        const std::optional<BillTypeRow> type = FindBillType(books.store(), "WATER");
        ASSERT_TRUE(type);
        EXPECT_EQ(type->GraceDays, 0);
        EXPECT_FALSE(type->LateFeeCap);
    }
}

// Books kept before properties existed hold one, "My property", that every
// tenant lives in and every bill type serves: narrowed to it, the reports
// read what they read for the whole books.
TEST(UpgradeEveryVersion, EverythingLivesInOneProperty)
{
    const QStringList fixtures = QDir(HAVERLET_FIXTURES).entryList({"haverlet-v*.db"}, QDir::Files);
    ASSERT_GE(fixtures.size(), 6);
    for (const QString& name : fixtures) {
        if (FixtureVersion(name) >= 11)
            continue; // made with properties already
        const std::string fixture = name.toStdString();
        TestBooks books(QDate(2026, 4, 2));
        ASSERT_TRUE(PlaceFixture(books, name)) << fixture;
        ASSERT_EQ(Properties(books.store()), (std::vector<PropertyRow>{{1, "My property", ""}})) << fixture;
        EXPECT_GT(books.count("tenant"), 0) << fixture;
        EXPECT_EQ(books.count("tenant WHERE PropertyNo IS NOT 1 OR UnitNo IS NOT NULL"), 0) << fixture;
        EXPECT_EQ(books.count("billtype WHERE PropertyNo IS NOT NULL"), 0) << fixture;
        EXPECT_EQ(books.count("unit"), 0) << fixture;
        const ReportPeriod all{1, 2000, 12, 2030};
        EXPECT_EQ(ReadTenantBills(books.store(), 1).size(), ReadTenantBills(books.store()).size()) << fixture;
        EXPECT_EQ(ReadPaymentHistory(books.store(), all, 1).size(), ReadPaymentHistory(books.store(), all).size())
            << fixture;
        EXPECT_EQ(ReadBillEntries(books.store(), all, 1).size(), ReadBillEntries(books.store(), all).size()) << fixture;
        // The expense categories are the form's lines; payments of entered
        // bills wait for theirs.
        EXPECT_EQ(books.count("category"), 15) << fixture;
        EXPECT_EQ(books.count("category WHERE TaxLine = 17 AND Name = 'Utilities'"), 1) << fixture;
        EXPECT_EQ(books.count("PayBill WHERE CategoryNo IS NOT NULL OR PropertyNo IS NOT NULL"), 0) << fixture;
        // The gallery offers the statement of the year and the form's summary.
        EXPECT_EQ(books.count("report WHERE ReportCode IN ('INCEXP', 'SCHEDE')"), 2) << fixture;
        // A tenant added now lives there too.
        books.tenant("NEW1");
        EXPECT_EQ(PlaceOf(books.store(), "NEW1"), (TenantPlace{1, 0})) << fixture;
    }
}

// Books kept before they named their currency keep showing the one they
// showed: the region's in force when they are first opened (dollars for the
// C locale), and name no bank account. Each expense category goes on the
// German form's line its US line leads to.
TEST(UpgradeEveryVersion, BooksNameTheCurrencyTheyShowedAndCategoriesAGermanLine)
{
    const QStringList fixtures = QDir(HAVERLET_FIXTURES).entryList({"haverlet-v*.db"}, QDir::Files);
    ASSERT_GE(fixtures.size(), 6);
    const QLocale saved;
    for (const QString& name : fixtures) {
        SCOPED_TRACE(name.toStdString());
        // The newest kept books are first opened by a desk in Germany.
        const bool german = name == "haverlet-v17.db";
        QLocale::setDefault(german ? QLocale("de_DE") : QLocale::c());
        TestBooks books(QDate(2026, 4, 2));
        ASSERT_TRUE(PlaceFixture(books, name));
        books.store(); // opened, and so upgraded, at that desk
        QLocale::setDefault(saved);
        EXPECT_EQ(books.count(QString("optional WHERE Currency = '%1'").arg(german ? "EUR" : "USD")),
                  books.count("optional"));
        EXPECT_EQ(books.count("optional WHERE IBAN IS NOT NULL OR BIC IS NOT NULL"), 0);
        EXPECT_EQ(books.count("category WHERE AnlageVLine IS NULL"), 0);
        EXPECT_EQ(books.scalar("SELECT AnlageVLine FROM category WHERE Name = 'Repairs'").toInt(),
                  int(AnlageV::Maintenance));
        EXPECT_EQ(books.scalar("SELECT AnlageVLine FROM category WHERE Name = 'Utilities'").toInt(),
                  int(AnlageV::Water));
        EXPECT_EQ(books.scalar("SELECT AnlageVLine FROM category WHERE Name = 'Advertising'").toInt(),
                  int(AnlageV::OtherCosts));
    }
}

// Books kept before bank statements were read: no tenant has a payment
// reference of its own, so each is found by its ID; nothing was imported.
TEST(UpgradeEveryVersion, StoredTenantsAreFoundByTheirIdsInAStatement)
{
    const QStringList fixtures = QDir(HAVERLET_FIXTURES).entryList({"haverlet-v*.db"}, QDir::Files);
    ASSERT_GE(fixtures.size(), 6);
    for (const QString& name : fixtures) {
        if (FixtureVersion(name) >= 17)
            continue; // made with statements imported
        const std::string fixture = name.toStdString();
        TestBooks books(QDate(2026, 4, 2));
        ASSERT_TRUE(PlaceFixture(books, name)) << fixture;
        EXPECT_EQ(books.count("tenant WHERE IFNULL(PayRef, '') <> ''"), 0) << fixture;
        EXPECT_EQ(books.count("bankmapping") + books.count("bankline") + books.count("bankpayer"), 0) << fixture;
        const QString id = books.scalar("SELECT min(ID) FROM tenant").toString();
        ASSERT_FALSE(id.isEmpty()) << fixture;
        StatementLine line;
        line.amount = Money::fromCents(100);
        line.description = "Rent " + id;
        EXPECT_EQ(PaymentMatcher(books.store()).match(line).TenantID, id) << fixture;
    }
}

// Every kept version's books hold no security deposit, take the default days
// to return one, and offer its statement and the rent roll; a deposit then
// works as in new books.
TEST(UpgradeEveryVersion, BooksOfEveryVersionHoldAndReturnSecurityDeposits)
{
    const QStringList fixtures = QDir(HAVERLET_FIXTURES).entryList({"haverlet-v*.db"}, QDir::Files);
    ASSERT_GE(fixtures.size(), 6);
    for (const QString& name : fixtures) {
        SCOPED_TRACE(name.toStdString());
        TestBooks books(QDate(2026, 4, 2));
        ASSERT_TRUE(PlaceFixture(books, name));
        // Books made since deposits were kept have some of their own.
        EXPECT_EQ(SecurityDeposits(books.store()).empty(), FixtureVersion(name) < 14);
        EXPECT_EQ(DepositReturnDays(books.store()), 30);
        EXPECT_EQ(books.count("report WHERE ReportCode IN ('SECDEP', 'RENTROLL')"), 2);
        const QString tenant = books.scalar("SELECT min(ID) FROM tenant").toString();
        ReceiveSecurityDeposit(books.store(), tenant, 100_m, QDate(2026, 4, 1));
        EXPECT_EQ(ReturnSecurityDeposit(books.store(), tenant, {{"Cleaning", 30_m}}, QDate(2026, 4, 2)).refund, 70_m);
        EXPECT_EQ(books.storedBalance(tenant), books.definedBalance(tenant));
    }
}

// An assignment kept from a tenant deleted under an earlier version ends
// with the upgrade: the type's next bill goes to its tenants alone.
TEST(UpgradeEveryVersion, AssignmentsOfDeletedTenantsEnd)
{
    TestBooks books;
    ASSERT_TRUE(PlaceFixture(books, "haverlet-v4.db"));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "before");
        db.setDatabaseName(books.storeFile());
        ASSERT_TRUE(db.open());
        QSqlQuery(db).exec("INSERT INTO tenantbill (BillID, TenantID) VALUES ('SPLIT3', 'GONE')");
        db.close();
    }
    QSqlDatabase::removeDatabase("before");
    EXPECT_EQ(books.count("tenantbill WHERE TenantID = 'GONE'"), 0);
    EXPECT_EQ(*FindBillType(books.store(), "SPLIT3")->DivBy, 2);
}

class UpgradeFromFour : public Upgrade
{
protected:
    UpgradeFromFour() : Upgrade("haverlet-v4.db") {}
};

// What version 4 got wrong, put right: a fee left unpaid on a closed item is
// owed on an open one, a waived fee that was never waived is owed too, the
// shares of 100 among three are 33.34, 33.33 and 33.33, and the type that
// lost a sharer divides by two.
TEST_F(UpgradeFromFour, ClosedFeesOpenSharesAddUpAndTypesDivideByTheirSharers)
{
    for (const qint64 xNo : {39, 46}) {
        const ItemRow owed = item(xNo);
        EXPECT_EQ(owed.Paid, "No") << xNo;
        EXPECT_EQ(owed.AmtPaid, owed.Amount) << xNo;
        EXPECT_GT(owed.LateFee, owed.LFPaid) << xNo;
    }
    EXPECT_EQ(item(39).LateFee, 50);
    EXPECT_EQ(item(46).LateFee, 5);
    EXPECT_EQ(scalar("SELECT group_concat(TenantID || ' ' || Amount, ', ') FROM (SELECT * FROM baldetail"
                     " WHERE xNo BETWEEN 89 AND 91 ORDER BY TenantID)")
                  .toString(),
              "H001-R2 3334, H001-R3 3333, H001-R4 3333");
    EXPECT_EQ(*FindBillType(store(), "SPLIT3")->DivBy, 2);
    // Its next bill is divided among the two it has.
    EnterGeneralBill(store(), {"SPLIT3", 100_m, QDate(2026, 5, 20), ""});
    EXPECT_EQ(count("baldetail WHERE BillID = 'SPLIT3' AND DateDue = '2026-05-20' AND Amount = 5000"), 2);
    EXPECT_EQ(count("waiver"), 0);
    // H001-R6 had paid 3 cents more than its rounded bills and deposit hold.
    EXPECT_EQ(scalar("SELECT group_concat(TenantID || ' ' || Credit || ' ' || Debit) FROM deposit"
                     " WHERE xDesc = 'Rounding to whole cents'")
                  .toString(),
              "H001-R6 0 3");
    expectBalancesAsDefined();
}

// Every kept version's tenants, bill types and payments gain a row version:
// 0, by no one, until a change raises it; a change from that version goes
// through, one from an older is refused.
TEST(UpgradeEveryVersion, TenantsBillTypesAndPaymentsGainARowVersion)
{
    const QStringList fixtures = QDir(HAVERLET_FIXTURES).entryList({"haverlet-v*.db"}, QDir::Files);
    ASSERT_GE(fixtures.size(), 6);
    const struct
    {
        const char* table;
        VersionedTable kind;
        const char* firstKey;
    } tables[] = {{"tenant", VersionedTable::Tenant, "SELECT min(ID) FROM tenant"},
                  {"billtype", VersionedTable::BillType, "SELECT min(xCode) FROM billtype"},
                  {"payentry", VersionedTable::Payment, "SELECT min(xNo) FROM payentry"}};
    for (const QString& name : fixtures) {
        if (FixtureVersion(name) >= 17)
            continue; // made with row versions
        SCOPED_TRACE(name.toStdString());
        TestBooks books(QDate(2026, 4, 2));
        ASSERT_TRUE(PlaceFixture(books, name));
        for (const auto& t : tables) {
            SCOPED_TRACE(t.table);
            ASSERT_GT(books.count(t.table), 0);
            EXPECT_EQ(books.count(
                          QString("%1 WHERE RowVersion = 0 AND ChangedBy IS NULL AND ChangedAt IS NULL").arg(t.table)),
                      books.count(t.table));
            const QVariant key = books.scalar(t.firstKey);
            EXPECT_EQ(StampRow(books.store(), t.kind, key, 0), 1);
            EXPECT_THROW(StampRow(books.store(), t.kind, key, 0), RowChangedRefusal);
            EXPECT_EQ(ReadRowStamp(books.store(), t.kind, key).version, 1);
        }
    }
}

// Every kept version's payments gain the day they were entered, so that the
// latest payment of each tenant stays where it was when it is counted again
// from them (as recalc does, and the removal of a payment).
TEST(UpgradeEveryVersion, TheLatestPaymentsStayWhenCountedFromThePayments)
{
    const QStringList fixtures = QDir(HAVERLET_FIXTURES).entryList({"haverlet-v*.db"}, QDir::Files);
    ASSERT_GE(fixtures.size(), 6);
    for (const QString& name : fixtures) {
        SCOPED_TRACE(name.toStdString());
        TestBooks books(QDate(2026, 4, 2));
        ASSERT_TRUE(PlaceFixture(books, name));
        const QString latest = "SELECT group_concat(TenantID || ' ' || ifnull(LatestPayment, '-'), ', ')"
                               " FROM (SELECT * FROM balance ORDER BY TenantID)";
        const QString before = books.scalar(latest).toString();
        EXPECT_GT(books.count("balance WHERE LatestPayment IS NOT NULL"), 0);
        RecalculateLatestPayments(books.store());
        EXPECT_EQ(books.scalar(latest).toString(), before);
    }
}

// Every kept version's books compare a payment reference with the other
// tenants' IDs in any letter case, by an index of their own.
TEST(UpgradeEveryVersion, PaymentReferencesMeetTheIdsInAnyLetterCase)
{
    const QStringList fixtures = QDir(HAVERLET_FIXTURES).entryList({"haverlet-v*.db"}, QDir::Files);
    ASSERT_GE(fixtures.size(), 6);
    for (const QString& name : fixtures) {
        SCOPED_TRACE(name.toStdString());
        TestBooks books(QDate(2026, 4, 2));
        ASSERT_TRUE(PlaceFixture(books, name));
        EXPECT_EQ(books.count("sqlite_master WHERE type = 'index' AND name = 'tenant_upper_ID'"), 1);
        Statement plan(books.store(), "EXPLAIN QUERY PLAN SELECT ID FROM tenant WHERE upper(ID) = upper('x')");
        plan.exec();
        ASSERT_TRUE(plan.next());
        EXPECT_TRUE(plan.text(3).contains("tenant_upper_ID")) << plan.text(3).toStdString();
        const QString id = books.scalar("SELECT min(ID) FROM tenant").toString();
        TenantRow row;
        row.ID = "NEW-REF";
        row.FirstName = "Ann";
        row.PayRef = id.toLower();
        EXPECT_THROW(CheckPaymentReference(books.store(), row), Refusal);
        row.PayRef = "NO-ONE";
        EXPECT_NO_THROW(CheckPaymentReference(books.store(), row));
    }
}

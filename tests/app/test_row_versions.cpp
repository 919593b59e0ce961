// Two people editing the same tenant, bill type or payment: the second save,
// made from a row read before the first was stored, is refused with who
// changed it and when, and writes nothing. Two desks are two stores on the
// same books (the same file, or two connections to the same database).
#include "LedgerFixture.h"
#include "MoneyLiteral.h"
#include "app/ConflictRetry.h"
#include "app/actions/BillActions.h"
#include "app/actions/PaymentActions.h"
#include "app/actions/PropertyActions.h"
#include "app/actions/TenantActions.h"
#include "ledger/common/Dates.h"
#include "ledger/versions/RowVersions.h"
#include "store/ServerStore.h"

#include <pwd.h>
#include <unistd.h>

namespace {

class RowVersions : public LedgerTest
{
public:
    // A stored payment of a tenant with rent: its number.
    qint64 storedPayment()
    {
        tenant("P1", "Pat", {"Rent"});
        return pay("P1", 40_m);
    }

protected:
    // Who the books record as the person making a change here.
    QString person()
    {
        if (OnServer(store()))
            return scalar("SELECT CAST(session_user AS TEXT)").toString();
        const passwd* pw = getpwuid(geteuid());
        return QString::fromLocal8Bit(pw->pw_name);
    }
};

// One kind of row, as a desk reads it and saves a change of it.
struct Kind
{
    const char* name;
    VersionedTable table;
    // The row's key, made in the books; and a save of a changed text from
    // the row version `version` (empty: the row as stored now).
    std::function<QVariant(RowVersions&, Store&)> make;
    std::function<void(Store&, const QVariant& key, const QString& text, std::optional<qint64> version)> save;
    std::function<QString(Store&, const QVariant& key)> text;
};

std::vector<Kind> kinds()
{
    return {
        {"tenant", VersionedTable::Tenant,
         [](RowVersions&, Store& s) {
             TenantRow row;
             row.ID = "A1";
             row.FirstName = "Ann";
             Books::AddTenant(s, row);
             return QVariant("A1");
         },
         [](Store& s, const QVariant& key, const QString& text, std::optional<qint64> version) {
             Books::TenantChanges changes;
             changes.FirstName = text;
             changes.Version = version;
             Books::ChangeTenantAt(s, key.toString(), changes, std::nullopt);
         },
         [](Store& s, const QVariant& key) {
             return Statement(s, "SELECT FirstName FROM tenant WHERE ID = :k").bind(":k", key).scalar().toString();
         }},
        {"bill type", VersionedTable::BillType,
         [](RowVersions&, Store& s) {
             BillTypeRow row{.xCode = "WATER"};
             row.xDesc = "Water";
             Books::AddBillType(s, row);
             return QVariant("WATER");
         },
         [](Store& s, const QVariant& key, const QString& text, std::optional<qint64> version) {
             Books::BillTypeChanges changes;
             changes.xDesc = text;
             changes.Version = version;
             Books::ChangeBillTypeAt(s, key.toString(), changes, std::nullopt);
         },
         [](Store& s, const QVariant& key) {
             return Statement(s, "SELECT xDesc FROM billtype WHERE xCode = :k").bind(":k", key).scalar().toString();
         }},
        {"payment", VersionedTable::Payment, [](RowVersions& books, Store&) { return QVariant(books.storedPayment()); },
         [](Store& s, const QVariant& key, const QString& text, std::optional<qint64> version) {
             Books::PaymentChanges changes;
             changes.xNote = text;
             changes.Version = version;
             Books::ChangePayment(s, key.toLongLong(), changes, Waived::Keep);
         },
         [](Store& s, const QVariant& key) {
             return Statement(s, "SELECT xNote FROM payentry WHERE xNo = :k").bind(":k", key).scalar().toString();
         }},
    };
}

} // namespace

// Desk A reads a row, desk B stores a change of it, A saves from what it
// read: refused with B's name and time, and B's change stands. A change
// made from the version now stored goes through and raises it.
TEST_F(RowVersions, ASaveFromARowChangedMeanwhileIsRefusedWithWhoAndWhen)
{
    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        const QVariant key = kind.make(*this, store());
        Store other(storeFile());

        const RowStamp readByA = ReadRowStamp(store(), kind.table, key);
        const RowStamp readByB = ReadRowStamp(other, kind.table, key);
        ASSERT_EQ(readByA.version, readByB.version);
        kind.save(other, key, "by B", readByB.version);

        const RowStamp now = ReadRowStamp(store(), kind.table, key);
        EXPECT_EQ(now.version, readByA.version + 1);
        EXPECT_EQ(now.changedBy, person());
        EXPECT_LE(qAbs(now.changedAt.secsTo(Clock::now())), 60);
        try {
            kind.save(store(), key, "by A", readByA.version);
            ADD_FAILURE() << "a save from a stale row was taken";
        } catch (const RowChangedRefusal& e) {
            EXPECT_EQ(e.message(),
                      QString("changed by %1 at %2; reload").arg(person(), DateText::shownWithTime(now.changedAt)));
        }
        EXPECT_EQ(kind.text(store(), key), "by B");
        EXPECT_EQ(ReadRowStamp(store(), kind.table, key).version, now.version);

        // Reloaded, A's save goes through.
        kind.save(store(), key, "by A", now.version);
        EXPECT_EQ(kind.text(other, key), "by A");
        EXPECT_EQ(ReadRowStamp(other, kind.table, key).version, now.version + 1);
    }
}

// The command line reads and writes in one unit of work and changes only the
// values it is given: it names no version, never conflicts with itself, and
// still raises the version, so a window holding the row before it is refused.
TEST_F(RowVersions, AChangeWithoutAVersionAppliesToTheRowAsItIsAndRaisesIt)
{
    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        const QVariant key = kind.make(*this, store());
        const qint64 before = ReadRowStamp(store(), kind.table, key).version;
        kind.save(store(), key, "first", std::nullopt);
        kind.save(store(), key, "second", std::nullopt);
        EXPECT_EQ(kind.text(store(), key), "second");
        EXPECT_EQ(ReadRowStamp(store(), kind.table, key).version, before + 2);
        EXPECT_THROW(kind.save(store(), key, "stale", before), RowChangedRefusal);
    }
}

// A unit of work that loses to another's at the same moment runs again, a
// bounded number of times, then says so; other failures are not retried.
TEST_F(RowVersions, ClashesAreRetriedABoundedNumberOfTimes)
{
    int runs = 0;
    ConflictRetry::run(store(), [&] {
        if (++runs < 3)
            throw ConflictError("clash");
    });
    EXPECT_EQ(runs, 3);

    runs = 0;
    try {
        ConflictRetry::run(store(), [&] {
            ++runs;
            throw ConflictError("clash");
        });
        ADD_FAILURE() << "no error after every attempt clashed";
    } catch (const ConflictError&) {
        ADD_FAILURE() << "the clash itself escaped";
    } catch (const StoreError& e) {
        // The address whole, even where it holds "%2F" (a server's socket folder).
        EXPECT_EQ(e.message(),
                  "The books on the server " + store().filePath()
                      + " were changed by others at the same moment 5 times running. Nothing was saved:"
                        " please try again.");
    }
    EXPECT_EQ(runs, ConflictRetry::Attempts);

    runs = 0;
    EXPECT_THROW(ConflictRetry::run(store(),
                                    [&] {
                                        ++runs;
                                        throw Refusal("no");
                                    }),
                 Refusal);
    EXPECT_EQ(runs, 1);
}

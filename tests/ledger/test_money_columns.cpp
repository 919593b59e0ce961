// Money kept as INTEGER cents: books of the layout before kept it in units
// of the currency (REAL on a file, NUMERIC on a server).
#include "LayoutRewind.h"
#include "LedgerFixture.h"
#include "ledger/deposit/DepositWrites.h"
#include "store/MoneyUpgrade.h"
#include "store/ServerStore.h"
#include "store/Statement.h"
#include "store/UnitOfWork.h"

class MoneyColumns : public LedgerTest
{
protected:
    QStringList money()
    {
        return rowsOf("SELECT TenantID, Amount, AmtPaid, LateFee, LFPaid FROM baldetail ORDER BY xNo", {1, 2, 3, 4})
            + rowsOf("SELECT Amount, Discount FROM payentry ORDER BY xNo", {0, 1})
            + rowsOf("SELECT xDesc, Credit, Debit, Balance FROM deposit ORDER BY xNo", {1, 2, 3})
            + rowsOf("SELECT Balance FROM balance", {0});
    }
    qint64 indexes()
    {
        return scalar(OnServer(store()) ? "SELECT count(*) FROM pg_indexes WHERE schemaname = current_schema()"
                                        : "SELECT count(*) FROM sqlite_schema WHERE type = 'index'")
            .toLongLong();
    }
};

// Upgraded, every amount is the same to the cent and read as an integer;
// the tables keep their indexes and never give a key again, and a file keeps
// no pages of the old tables; the step run once more changes nothing.
TEST_F(MoneyColumns, BooksInUnitsAreKeptInCentsAfterTheUpgrade)
{
    tenant("A", "Ann", {"Rent"});
    pay("A", Money::fromCents(3333));
    AppendDepositMovement(store(), "A", "gone", ZeroMoney, Money::fromCents(1));
    const qint64 gone = scalar("SELECT max(xNo) FROM deposit").toLongLong();
    Statement(store(), "DELETE FROM deposit WHERE xNo = :x", Writes{"deposit"}).bind(":x", gone).exec();
    const QStringList before = money();
    const qint64 indexesBefore = indexes();

    RewindLayout(24, OnServer(store()), [this](const QString& sql) { store().exec(sql); });
    EXPECT_EQ(scalar("SELECT Amount FROM payentry").toDouble(), 33.33);
    closeStore();

    EXPECT_EQ(store().schemaVersion(), Schema::Version);
    if (!OnServer(store()))
        EXPECT_EQ(scalar("PRAGMA freelist_count").toLongLong(), 0) << "the file is written compact";
    EXPECT_EQ(money(), before);
    const QVariant paid = scalar("SELECT Amount FROM payentry");
    EXPECT_EQ(paid.typeId(), QMetaType::LongLong);
    EXPECT_EQ(paid.toLongLong(), 3333);
    EXPECT_EQ(indexes(), indexesBefore);
    AppendDepositMovement(store(), "A", "new", ZeroMoney, Money::fromCents(1));
    EXPECT_GT(scalar("SELECT max(xNo) FROM deposit").toLongLong(), gone);

    const QStringList upgraded = money();
    {
        UnitOfWork unit(store());
        StoreMoneyInCents(store());
        unit.commit();
    }
    EXPECT_EQ(money(), upgraded);
}

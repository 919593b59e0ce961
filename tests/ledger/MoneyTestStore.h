/*
 * Sets up tenant ledgers by writing SQL straight into the baldetail, deposit and balance tables,
 * and reads rows back as ItemRow and DepositRow. definedBalance recomputes a balance from deposits
 * and items, so a test can compare it with what storedBalance reads. Every helper goes through
 * s(), so SetUp must have made the store first.
 */
#pragma once
// A store in a temporary folder with today pinned, and the few helpers the
// tests of money movements need to lay out a tenant's ledger directly.
#include "ledger/Deposit.h"
#include "ledger/Tenants.h"
#include "store/Clock.h"
#include "store/Statement.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// One baldetail row, in the order item() selects it. The zero defaults are what a missing item
// returns.
struct ItemRow
{
    QString BillID;
    double Amount = 0;
    double AmtPaid = 0;
    double LateFee = 0;
    double LFPaid = 0;
    QString Paid;
    QString TenantID;
    QDate DateDue;
};

// One deposit movement, as deposits() lists it.
struct DepositRow
{
    QString xDesc;
    double Credit = 0;
    double Debit = 0;
    double Balance = 0;
    QDate xDate;
};

class MoneyTest : public ::testing::Test
{
protected:
    // addItem's default due date is ten days before this, 2024-03-05.
    static inline const QDate Today{2024, 3, 15};

    // The clock is pinned before the store is made, so every write in the test sees the same day.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        Clock::setToday(Today);
        store = std::make_unique<Store>(dir.filePath("haverlet.db"));
    }
    // Closes the store, then gives Clock an empty date in place of the pinned one.
    void TearDown() override
    {
        store.reset();
        Clock::setToday({});
    }

    Store& s() { return *store; }

    // A tenant whose first name is its ID.
    void addTenant(const QString& id)
    {
        TenantRow row;
        row.ID = id;
        row.FirstName = id;
        StoreTenant(s(), row, true);
    }

    // An item as it stands after earlier postings and payments.
    qint64 addItem(const QString& tenant, const QString& billId, double amount, double amtPaid = 0, double lateFee = 0,
                   double lfPaid = 0, const QString& paid = "No", QDate due = {})
    {
        // Shared is always 'No'. The returned insert id is the xNo that item() looks up. For
        // example, addItem("A", "R", 100, 40) leaves 60 owed.
        return Statement(s(),
                         "INSERT INTO baldetail(BillID, Amount, Shared, DateDue, LateFee, Paid, TenantID,"
                         " AmtPaid, LFPaid) VALUES(:b, :a, 'No', :dd, :lf, :pd, :t, :ap, :lp)")
            .bind(":b", billId)
            .bind(":a", amount)
            .bind(":dd", due.isValid() ? due : Today.addDays(-10))
            .bind(":lf", lateFee)
            .bind(":pd", paid)
            .bind(":t", tenant)
            .bind(":ap", amtPaid)
            .bind(":lp", lfPaid)
            .exec()
            .lastInsertId();
    }

    // Uses the ledger's own deposit append, with the description "earlier payment".
    void addDeposit(const QString& tenant, double amount)
    {
        AppendDepositMovement(s(), tenant, "earlier payment", 0, amount);
    }

    // UPDATE only, so a tenant with no balance row is left without one.
    void setStoredBalance(const QString& tenant, double balance)
    {
        Statement(s(), "UPDATE balance SET Balance = :b WHERE TenantID = :t")
            .bind(":b", balance)
            .bind(":t", tenant)
            .exec();
    }

    // ADD_FAILURE records the failure but lets the test go on with a zeroed row.
    ItemRow item(qint64 xNo)
    {
        Statement q(s(),
                    "SELECT BillID, Amount, AmtPaid, LateFee, LFPaid, Paid, TenantID, DateDue FROM baldetail"
                    " WHERE xNo = :x");
        q.bind(":x", xNo).exec();
        if (!q.next()) {
            ADD_FAILURE() << "no item " << xNo;
            return {};
        }
        return {q.text(0), q.number(1), q.number(2), q.number(3), q.number(4), q.text(5), q.text(6), q.date(7)};
    }

    // Rows come back in xNo order, the order they were written.
    std::vector<DepositRow> deposits(const QString& tenant)
    {
        Statement q(s(), "SELECT xDesc, Credit, Debit, Balance, xDate FROM deposit WHERE TenantID = :t ORDER BY xNo");
        q.bind(":t", tenant).exec();
        std::vector<DepositRow> rows;
        while (q.next())
            rows.push_back({q.text(0), q.number(1), q.number(2), q.number(3), q.date(4)});
        return rows;
    }

    double storedBalance(const QString& tenant)
    {
        return Statement(s(), "SELECT Balance FROM balance WHERE TenantID = :t").bind(":t", tenant).scalar().toDouble();
    }

    // The balance as the ledger defines it: deposit + paid − charged.
    double definedBalance(const QString& tenant)
    {
        // SQLite's total() gives 0.0 over no rows, so a tenant without items adds nothing. Worked
        // example: deposit 40, item 100 paid 100 with fee 10 unpaid, item 50 paid 20 gives (120 −
        // 150) + (0 − 10) = −40, plus 40, which is 0.
        const double charges = Statement(s(),
                                         "SELECT (total(AmtPaid) - total(Amount)) + (total(LFPaid) - total(LateFee))"
                                         " FROM baldetail WHERE TenantID = :t")
                                   .bind(":t", tenant)
                                   .scalar()
                                   .toDouble();
        return DepositBalance(s(), tenant) + charges;
    }

    // The name is pasted into the SQL, so a caller may pass "deposit WHERE TenantID = 'B'".
    qint64 count(const QString& table) { return Statement(s(), "SELECT count(*) FROM " + table).scalar().toLongLong(); }

    // dir is declared before store, so store is destroyed first, before its folder goes.
    QTemporaryDir dir;
    std::unique_ptr<Store> store;
};

#pragma once
// The books of one test: a home folder of its own (removed afterwards), the
// program's date pinned while they live, the store opened on first use, and
// the helpers that lay out and read a tenant's ledger directly. One fixture
// for the ledger, data-module and window tests (TenantBooks.h for the windows):
//
//     class Payments : public ::testing::Test, protected TestBooks {};   // ledger (or LedgerTest)
//     TestBooks books; TDM dm(books.storeFile());                        // a store the code under test makes
#include "MoneyLiteral.h"
#include "ledger/bills/BillTypeWrites.h"
#include "ledger/deposit/DepositWrites.h"
#include "ledger/payments/PaymentDivisionWrites.h"
#include "ledger/tenants/PrivateBills.h"
#include "ledger/tenants/TenantWrites.h"
#include "store/Clock.h"
#include "store/SecretHash.h"
#include "store/Statement.h"

#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <vector>

// Texts in failure messages as text.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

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

struct DepositRow
{
    QString xDesc;
    double Credit = 0;
    double Debit = 0;
    double Balance = 0;
    QDate xDate;
};

class TestBooks
{
public:
    // `today`, when given, is the program's date until the books go.
    explicit TestBooks(const QDate& today = {}) : m_pinned(today.isValid())
    {
        // The tests set passwords by the hundred: the program's costs would take minutes.
        SecretHash::useLowestCostForTests();
        if (!home.isValid())
            throw std::runtime_error("no temporary folder");
        if (m_pinned)
            Clock::setToday(today);
    }
    virtual ~TestBooks()
    {
        m_store.reset();
        if (!m_database.isEmpty() && server().drop)
            server().drop(m_database);
        if (m_pinned)
            Clock::setToday({});
    }

    // Where the tests of a program keep their books on a server instead of
    // files: set by the program's environment (LedgerFixture.h), unset for files.
    struct ServerBooks
    {
        std::function<QString()> create;          // a new empty database: its address
        std::function<void(const QString&)> drop; // by address
    };
    static ServerBooks& server()
    {
        static ServerBooks books;
        return books;
    }
    static bool onServer() { return bool(server().create); }
    TestBooks(const TestBooks&) = delete;
    TestBooks& operator=(const TestBooks&) = delete;

    QTemporaryDir home;
    // The books: the store file in the home folder, or the test's own database on the server.
    QString storeFile() const
    {
        if (!onServer())
            return Store::fileIn(home.path());
        if (m_database.isEmpty())
            m_database = server().create();
        return m_database;
    }
    // The books' store, opened on first use.
    virtual Store& store()
    {
        if (!m_store)
            m_store = std::make_unique<Store>(storeFile());
        return *m_store;
    }

    // Closes the store, so its files can be read or replaced; the next use opens it again.
    void closeStore() { m_store.reset(); }

    static void setToday(const char* iso) { Clock::setToday(date(iso)); }
    static QDate date(const char* iso) { return QDate::fromString(iso, Qt::ISODate); }

    QVariant scalar(const QString& sql) { return Statement(store(), sql).scalar(); }
    double number(const QString& sql) { return scalar(sql).toDouble(); }
    // The rows of `sql`, each its columns joined by a space, the columns
    // numbered in `money` as amounts ("30.00"): the same text on a file and
    // on a server, whatever either engine makes of a number in text.
    QStringList rowsOf(const QString& sql, std::initializer_list<int> money = {})
    {
        Statement q(store(), sql);
        q.exec();
        QStringList rows;
        while (q.next()) {
            QStringList columns;
            for (int c = 0; c < q.columnCount(); ++c)
                columns << (std::find(money.begin(), money.end(), c) != money.end() ? q.money(c).toPlainString()
                                                                                    : q.text(c));
            rows << columns.join(' ');
        }
        return rows;
    }
    // count("baldetail WHERE Paid = 'No'")
    qint64 count(const QString& tableAndWhere) { return scalar("SELECT count(*) FROM " + tableAndWhere).toLongLong(); }

    // A stored tenant; `bills` are private bills of 100 due on the 5th, stored with it (and so posted).
    void tenant(const QString& id, const QString& first = "Ann", const QStringList& bills = {})
    {
        TenantRow row;
        row.ID = id;
        row.FirstName = first;
        row.NotifyBefore = 2;
        std::vector<PrivateBillRow> kept;
        for (const QString& bill : bills)
            kept.push_back({.BillID = bill, .Amount = Money::fromCents(10000), .DateDue = 5});
        StoreTenant(store(), row, true, kept);
        changed();
    }
    // A stored general bill type "<code> bill" shared by `tenants`, as the
    // general-bill wizard leaves it (no late fee; Shared from two sharers on).
    void billType(const QString& code, const QStringList& tenants)
    {
        for (const QString& id : tenants)
            AssignTenant(store(), code, id);
        BillTypeRow row{.xCode = code};
        row.xDesc = code + " bill";
        RecountSharers(store(), row);
        StoreBillType(store(), row, true);
        changed();
    }
    QStringList billsOf(const QString& id)
    {
        QStringList names;
        for (const PrivateBillRow& bill : PrivateBillsOf(store(), id))
            names << bill.BillID;
        return names;
    }

    // An item as earlier postings and payments left it, written directly (the
    // stored balance is not touched); due ten days ago unless given. Returns its xNo.
    qint64 addItem(const QString& tenant, const QString& billId, double amount, double amtPaid = 0, double lateFee = 0,
                   double lfPaid = 0, const QString& paid = "No", const QDate& due = {})
    {
        return Statement(store(),
                         "INSERT INTO baldetail(BillID, Amount, Shared, DateDue, LateFee, Paid, TenantID,"
                         " AmtPaid, LFPaid) VALUES(:b, :a, 'No', :dd, :lf, :pd, :t, :ap, :lp)")
            .bind(":b", billId)
            .bind(":a", Money::nearest(amount))
            .bind(":dd", due.isValid() ? due : Clock::today().addDays(-10))
            .bind(":lf", Money::nearest(lateFee))
            .bind(":pd", paid)
            .bind(":t", tenant)
            .bind(":ap", Money::nearest(amtPaid))
            .bind(":lp", Money::nearest(lfPaid))
            .exec()
            .lastInsertId();
    }
    ItemRow item(qint64 xNo)
    {
        Statement q(store(),
                    "SELECT BillID, Amount, AmtPaid, LateFee, LFPaid, Paid, TenantID, DateDue FROM baldetail"
                    " WHERE xNo = :x");
        q.bind(":x", xNo).exec();
        if (!q.next())
            throw std::runtime_error("no item " + std::to_string(xNo));
        return {q.text(0),
                q.money(1).toDouble(),
                q.money(2).toDouble(),
                q.money(3).toDouble(),
                q.money(4).toDouble(),
                q.text(5),
                q.text(6),
                q.date(7)};
    }

    // Money a payment left in the tenant's deposit: the movement, and the
    // stored balance raised by it.
    void deposit(const QString& tenant, double amount)
    {
        AppendDepositMovement(store(), tenant, "earlier payment", ZeroMoney, Money::nearest(amount));
        Statement(store(), "UPDATE balance SET Balance = Balance + :d WHERE TenantID = :id")
            .bind(":id", tenant)
            .bind(":d", Money::nearest(amount))
            .exec();
    }
    std::vector<DepositRow> deposits(const QString& tenant)
    {
        Statement q(store(),
                    "SELECT xDesc, Credit, Debit, Balance, xDate FROM deposit WHERE TenantID = :t ORDER BY xNo");
        q.bind(":t", tenant).exec();
        std::vector<DepositRow> rows;
        while (q.next())
            rows.push_back({q.text(0), q.money(1).toDouble(), q.money(2).toDouble(), q.money(3).toDouble(), q.date(4)});
        return rows;
    }

    // A payment of today posted as the payment wizard posts it, with "Remove
    // Late Fee" ticked on the rows of the bills `waiving` names (their unpaid
    // fees are waived). Returns its xNo.
    qint64 pay(const QString& tenant, Money amount, const QStringList& waiving = {})
    {
        PaymentDivision division = DividePayment(store(), tenant, amount);
        for (size_t row = 0; row < division.rows.size(); ++row)
            if (!division.rows[row].isDeposit() && waiving.contains(division.rows[row].BillID))
                RemoveLateFee(division, int(row));
        PayEntryRow payment;
        payment.TenantID = tenant;
        payment.xDate = Clock::today();
        payment.Amount = amount;
        const qint64 xNo = PostPaymentDivision(store(), payment, division);
        changed();
        return xNo;
    }

    void setStoredBalance(const QString& tenant, double balance)
    {
        Statement(store(), "UPDATE balance SET Balance = :b WHERE TenantID = :t")
            .bind(":b", Money::nearest(balance))
            .bind(":t", tenant)
            .exec();
    }
    double storedBalance(const QString& tenant)
    {
        return Money::fromStored(
                   Statement(store(), "SELECT Balance FROM balance WHERE TenantID = :t").bind(":t", tenant).scalar())
            .toDouble();
    }
    // The balance as the ledger defines it, deposit + paid − charged, added up
    // here in whole cents from the rows themselves.
    double definedBalance(const QString& tenant)
    {
        Statement q(store(), "SELECT AmtPaid, Amount, LFPaid, LateFee FROM baldetail WHERE TenantID = :t");
        q.bind(":t", tenant).exec();
        Money balance = DepositBalance(store(), tenant);
        while (q.next())
            for (int c = 0; c < 4; ++c)
                balance += c % 2 == 0 ? q.money(c) : -q.money(c);
        return balance.toDouble();
    }

protected:
    // Books behind a data module re-read its lists.
    virtual void changed() {}

private:
    bool m_pinned;
    mutable QString m_database; // on a server
    std::unique_ptr<Store> m_store;
};

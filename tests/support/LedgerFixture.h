#pragma once
#include "ledger/BillTypes.h"
#include "ledger/PrivateBills.h"
#include "ledger/Tenants.h"
#include "store/Clock.h"
#include "store/Statement.h"
#include "store/Store.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

// Texts in failure messages as text.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// A fresh store in a temporary home folder, today pinned to a fixed day.
class LedgerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        setToday("2026-05-10");
        store = std::make_unique<Store>(Store::fileIn(home.path()));
    }
    void TearDown() override { Clock::setToday({}); }

    static void setToday(const char* iso) { Clock::setToday(QDate::fromString(iso, Qt::ISODate)); }
    static QDate date(const char* iso) { return QDate::fromString(iso, Qt::ISODate); }

    QVariant scalar(const QString& sql) { return Statement(*store, sql).scalar(); }
    double number(const QString& sql) { return scalar(sql).toDouble(); }
    qint64 count(const QString& table) { return scalar("SELECT count(*) FROM " + table).toLongLong(); }

    // A stored tenant with no private bills.
    void tenant(const QString& id)
    {
        TenantRow row;
        row.ID = id;
        row.FirstName = "First " + id;
        StoreTenant(*store, row, true);
    }
    // A deposit movement written directly, as a payment would leave it.
    void deposit(const QString& tenant, double debit)
    {
        Statement(*store,
                  "INSERT INTO deposit(TenantID, xDate, xDesc, Credit, Debit, Balance)"
                  " SELECT :id, '2026-01-01', 'test', 0, :d,"
                  " coalesce((SELECT Balance FROM deposit WHERE TenantID = :id ORDER BY xNo DESC LIMIT 1), 0) + :d")
            .bind(":id", tenant)
            .bind(":d", debit)
            .exec();
        Statement(*store, "UPDATE balance SET Balance = Balance + :d WHERE TenantID = :id")
            .bind(":id", tenant)
            .bind(":d", debit)
            .exec();
    }
    // An item written directly; returns its xNo.
    qint64 item(const QString& tenant, const QString& bill, double amount, const char* due, double amtPaid = 0,
                const char* paid = "No", double lateFee = 0, double lfPaid = 0)
    {
        return Statement(*store,
                         "INSERT INTO baldetail(BillID, Amount, Shared, DateDue, LateFee, Paid, TenantID,"
                         " AmtPaid, LFPaid) VALUES(:b, :a, 'No', :d, :lf, :p, :t, :ap, :lp)")
            .bind(":b", bill)
            .bind(":a", amount)
            .bind(":d", date(due))
            .bind(":lf", lateFee)
            .bind(":p", paid)
            .bind(":t", tenant)
            .bind(":ap", amtPaid)
            .bind(":lp", lfPaid)
            .exec()
            .lastInsertId();
    }
    double balanceOf(const QString& tenant)
    {
        return Statement(*store, "SELECT Balance FROM balance WHERE TenantID = :id")
            .bind(":id", tenant)
            .scalar()
            .toDouble();
    }
    QVariant itemField(qint64 xNo, const QString& column)
    {
        return Statement(*store, "SELECT " + column + " FROM baldetail WHERE xNo = :x").bind(":x", xNo).scalar();
    }

    QTemporaryDir home;
    std::unique_ptr<Store> store;
};

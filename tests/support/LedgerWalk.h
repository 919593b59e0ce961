#pragma once
// A random walk over the ledger's operations — tenants added, deleted and
// taken over; private bills; bill types with their sharers; bills entered,
// revised and removed; payments with waivers, corrections and removals; days
// and months passing with start-ups — checking after every step that the
// books add up. The checks read the rows themselves and add them up here, in
// whole cents, without the ledger's own balance code. Used short by the
// tests and long by the benchmarks; the same seed walks the same way.
#include "ledger/bills/BillEntryEditingWrites.h"
#include "ledger/bills/BillEntryWrites.h"
#include "ledger/bills/BillTypeWrites.h"
#include "ledger/common/Refusal.h"
#include "ledger/payments/OpenItems.h"
#include "ledger/payments/PaymentCorrectionWrites.h"
#include "ledger/payments/PaymentDivisionWrites.h"
#include "ledger/recalculation/LateFeeWrites.h"
#include "ledger/recalculation/StartupWrites.h"
#include "ledger/tenants/PrivateBillWrites.h"
#include "ledger/tenants/TenantWrites.h"
#include "store/Clock.h"
#include "store/Statement.h"

#include <QHash>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <vector>

class LedgerWalk
{
public:
    LedgerWalk(Store& store, quint32 seed, const QDate& start) : m_store(store), m_random(seed), m_today(start)
    {
        Clock::setToday(m_today);
        // Items of books kept before the walk: when they were posted is not known.
        for (const QString& xNo : column("SELECT xNo FROM baldetail"))
            m_posted.emplace(xNo.toLongLong(), QDate());
    }

    // Walks `steps` steps; returns the first fault found (what broke, after
    // which step), or an empty text when the books added up throughout.
    QString walk(int steps)
    {
        for (int step = 1; step <= steps; ++step) {
            const int op = pick(0, int(operations().size()) - 1);
            const QString before = fingerprint();
            bool refused = false;
            try {
                (this->*operations()[op].run)();
            } catch (const Refusal&) {
                refused = true;
            }
            ++m_done[operations()[op].name];
            QString fault = refused && fingerprint() != before ? QString("a refusal wrote to the books") : check();
            if (!fault.isEmpty())
                return QString("step %1 (%2, seed walk on %3): %4")
                    .arg(step)
                    .arg(operations()[op].name, m_today.toString(Qt::ISODate), fault);
        }
        return {};
    }

    // How often each operation ran.
    const std::map<QString, int>& done() const { return m_done; }

    // What the books must be after every step; empty when they are.
    QString check()
    {
        for (const auto& [table, column] : moneyColumns) {
            const qint64 off = Statement(m_store,
                                         QString("SELECT count(*) FROM %1 WHERE %2 IS NOT NULL"
                                                 " AND %2 <> round(%2)")
                                             .arg(table, column))
                                   .scalar()
                                   .toLongLong();
            if (off > 0)
                return QString("%1 %2.%3 values are not whole cents").arg(off).arg(table, column);
        }
        if (QString fault = checkItems(); !fault.isEmpty())
            return fault;
        if (QString fault = checkFeesStart(); !fault.isEmpty())
            return fault;
        if (QString fault = checkEntries(); !fault.isEmpty())
            return fault;
        if (QString fault = checkDeposits(); !fault.isEmpty())
            return fault;
        if (QString fault = checkTenants(); !fault.isEmpty())
            return fault;
        const qint64 stale = Statement(m_store,
                                       "SELECT count(*) FROM billtype WHERE coalesce(DivBy, 0) <>"
                                       " (SELECT count(*) FROM tenantbill WHERE BillID = billtype.xCode)")
                                 .scalar()
                                 .toLongLong();
        if (stale > 0)
            return QString("%1 bill types divide by another number than they have sharers").arg(stale);
        return {};
    }

private:
    using Operation = void (LedgerWalk::*)();
    struct Named
    {
        QString name;
        Operation run;
    };

    static inline const std::vector<std::pair<QString, QString>> moneyColumns = {
        {"baldetail", "Amount"},  {"baldetail", "AmtPaid"}, {"baldetail", "LateFee"}, {"baldetail", "LFPaid"},
        {"deposit", "Credit"},    {"deposit", "Debit"},     {"deposit", "Balance"},   {"payentry", "Amount"},
        {"payentry", "Discount"}, {"billentry", "Amount"},  {"balance", "Balance"},   {"privatebill", "Amount"},
        {"waiver", "Amount"}};

    static const std::vector<Named>& operations()
    {
        static const std::vector<Named> all = {
            {"tenant added", &LedgerWalk::addTenant},
            {"tenant deleted", &LedgerWalk::deleteTenant},
            {"private bill added", &LedgerWalk::addPrivateBill},
            {"private bill changed", &LedgerWalk::changePrivateBill},
            {"private bill deleted", &LedgerWalk::deletePrivateBill},
            {"bill type added", &LedgerWalk::addBillType},
            {"sharer assigned", &LedgerWalk::assign},
            {"sharer removed", &LedgerWalk::unassign},
            {"bill entered", &LedgerWalk::enterBill},
            {"bill entered", &LedgerWalk::enterBill},
            {"bill revised", &LedgerWalk::reviseBill},
            {"bill removed", &LedgerWalk::removeBill},
            {"payment", &LedgerWalk::pay},
            {"payment", &LedgerWalk::pay},
            {"payment", &LedgerWalk::pay},
            {"payment corrected", &LedgerWalk::editPayment},
            {"payment removed", &LedgerWalk::removePayment},
            {"days pass", &LedgerWalk::daysPass},
            {"days pass", &LedgerWalk::daysPass},
            {"re-calculate", &LedgerWalk::recalculate},
        };
        return all;
    }

    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
    bool chance(int percent) { return pick(1, 100) <= percent; }
    Money cents(int low, int high) { return Money::fromCents(pick(low, high)); }

    QStringList column(const QString& sql)
    {
        Statement q(m_store, sql);
        q.exec();
        QStringList values;
        while (q.next())
            values << q.text(0);
        return values;
    }
    QString any(const QStringList& values) { return values.isEmpty() ? QString() : values[pick(0, values.size() - 1)]; }
    QString anyTenant() { return any(column("SELECT ID FROM tenant ORDER BY ID")); }

    // A late fee: an amount in cents, or a percentage with its decimals.
    // A rate and whether it is a percentage.
    std::pair<double, bool> lateFee()
    {
        if (chance(30))
            return {0, false};
        return chance(50) ? std::pair{cents(1, 2500).toDouble(), false} : std::pair{pick(1, 100) / 10.0, true};
    }

    // The operations. Each may be refused; a refusal must write nothing.

    void addTenant()
    {
        TenantRow row;
        row.ID = QString("T%1").arg(pick(1, 7));
        row.FirstName = "Walk";
        std::vector<PrivateBillRow> bills;
        if (chance(50)) {
            PrivateBillRow rent;
            rent.BillID = "Rent";
            rent.Amount = cents(100, 150000);
            rent.DateDue = pick(1, 28);
            std::tie(rent.Latefee, rent.UsePct) = lateFee();
            rent.OnceLF = chance(50);
            bills.push_back(rent);
        }
        // An ID with a deleted tenant's history takes it over.
        StoreTenant(m_store, row, true, bills, true);
    }

    void deleteTenant() { DeleteTenant(m_store, anyTenant()); }

    void addPrivateBill()
    {
        PrivateBillRow bill;
        bill.TenantID = anyTenant();
        bill.BillID = any({"Rent", "Parking", "Storage"});
        bill.Amount = cents(1, 90000);
        bill.DateDue = pick(1, 28);
        std::tie(bill.Latefee, bill.UsePct) = lateFee();
        bill.OnceLF = chance(50);
        AddPrivateBill(m_store, bill);
    }

    void changePrivateBill()
    {
        const QString tenant = anyTenant();
        const std::vector<PrivateBillRow> bills = PrivateBillsOf(m_store, tenant);
        if (bills.empty())
            return;
        PrivateBillRow bill = bills[size_t(pick(0, int(bills.size()) - 1))];
        const QString name = bill.BillID;
        bill.Amount = cents(1, 90000);
        if (chance(30))
            std::tie(bill.Latefee, bill.UsePct) = lateFee();
        UpdatePrivateBill(m_store, name, bill);
    }

    void deletePrivateBill()
    {
        const QString tenant = anyTenant();
        const std::vector<PrivateBillRow> bills = PrivateBillsOf(m_store, tenant);
        if (!bills.empty())
            DeletePrivateBill(m_store, tenant, bills[size_t(pick(0, int(bills.size()) - 1))].BillID);
    }

    void addBillType()
    {
        BillTypeRow row{.xCode = QString("B%1").arg(pick(1, 4))};
        row.xDesc = "Walk bill";
        double fee = 0;
        std::tie(fee, row.UsePct) = lateFee();
        row.LateFee = fee;
        row.OnceLF = chance(50);
        CheckNewBillType(m_store, row);
        StoreBillType(m_store, row, true);
        for (int n = pick(0, 4); n > 0; --n)
            AssignTenant(m_store, row.xCode, anyTenant());
        RecountSharers(m_store, row);
        if (chance(20))
            row.Shared = false; // each sharer charged the whole bill
        StoreBillType(m_store, row, false);
    }

    QString anyType() { return any(column("SELECT xCode FROM billtype ORDER BY xCode")); }

    void assign() { AssignTenant(m_store, anyType(), anyTenant()); }

    void unassign()
    {
        const QString code = anyType();
        const QString tenant = any(column("SELECT TenantID FROM tenantbill ORDER BY rowid"));
        if (!code.isEmpty() && !tenant.isEmpty())
            UnassignTenant(m_store, code, tenant);
    }

    void enterBill()
    {
        BillEntryInput entry;
        entry.BillID = anyType();
        entry.Amount = chance(30) ? Money::fromCents(pick(1, 300) * 100) : cents(1, 100000);
        entry.xDueDate = m_today.addDays(pick(-20, 20));
        EnterGeneralBill(m_store, entry);
    }

    qint64 anyNumber(const char* table)
    {
        const QString xNo = any(column(QString("SELECT xNo FROM %1 ORDER BY xNo").arg(table)));
        return xNo.isEmpty() ? 0 : xNo.toLongLong();
    }

    void reviseBill()
    {
        if (const std::optional<BillEntryRow> entry = FindBillEntry(m_store, anyNumber("billentry")))
            ReviseBillEntry(m_store, *entry, cents(1, 100000), entry->xDueDate.addDays(pick(-5, 5)), m_today);
    }

    void removeBill()
    {
        if (const qint64 xNo = anyNumber("billentry"))
            RemoveBillEntry(m_store, xNo);
    }

    void pay()
    {
        PayEntryRow payment;
        payment.TenantID = anyTenant();
        payment.xDate = m_today;
        if (payment.TenantID.isEmpty())
            return;
        Money owed;
        for (const OpenItem& item : OpenItemsOf(m_store, payment.TenantID))
            owed += item.outstanding() + item.outstandingFee();
        // Often exactly what is owed, or the first item's amount; sometimes anything.
        payment.Amount = owed.isPositive() && chance(40) ? owed : cents(1, 120000);
        PaymentDivision division = DividePayment(m_store, payment.TenantID, payment.Amount);
        for (size_t row = 0; row < division.rows.size(); ++row)
            if (!division.rows[row].isDeposit() && division.rows[row].LateFee.isPositive() && chance(30))
                RemoveLateFee(division, int(row));
        PostPaymentDivision(m_store, payment, division);
    }

    Waived anyWaived() { return chance(50) ? Waived::TakeBack : Waived::Keep; }

    void editPayment()
    {
        std::optional<PayEntryRow> payment = FindPayment(m_store, anyNumber("payentry"));
        if (!payment)
            return;
        if (chance(70))
            payment->Amount = cents(1, 120000);
        if (chance(40))
            payment->Discount = cents(0, 5000);
        UpdatePayment(m_store, *payment, anyWaived());
    }

    void removePayment()
    {
        if (const qint64 xNo = anyNumber("payentry"))
            RemovePayment(m_store, xNo, anyWaived());
    }

    void daysPass()
    {
        m_today = m_today.addDays(pick(1, 40));
        Clock::setToday(m_today);
        RunStartupRecalculations(m_store);
    }

    void recalculate() { RecalculateLateFees(m_store); }

    // The checks.

    // What a refusal must leave as it was.
    QString fingerprint()
    {
        QStringList parts;
        for (const char* table : {"tenant", "balance", "privatebill", "billtype", "tenantbill", "billentry",
                                  "baldetail", "deposit", "payentry", "waiver"})
            parts << Statement(m_store, QString("SELECT count(*) FROM %1").arg(table)).scalar().toString();
        parts << Statement(m_store,
                           "SELECT total(Amount) || '/' || total(AmtPaid) || '/' || total(LateFee) || '/' || "
                           "total(LFPaid) || '/' || group_concat(Paid, '') FROM baldetail")
                     .scalar()
                     .toString();
        parts << Statement(m_store, "SELECT group_concat(Balance) FROM balance").scalar().toString();
        parts << Statement(m_store, "SELECT group_concat(DivBy || Shared) FROM billtype").scalar().toString();
        return parts.join('|');
    }

    static qint64 centsOf(const Statement& q, int column) { return q.money(column).cents(); }

    QString checkItems()
    {
        Statement q(m_store, "SELECT xNo, Amount, AmtPaid, LateFee, LFPaid, Paid FROM baldetail");
        q.exec();
        while (q.next()) {
            const qint64 amount = centsOf(q, 1), paid = centsOf(q, 2), fee = centsOf(q, 3), feePaid = centsOf(q, 4);
            if (paid < 0 || paid > amount || feePaid < 0 || feePaid > fee)
                return QString("item %1 is paid %2 of %3 and %4 of its fee %5")
                    .arg(q.integer(0))
                    .arg(paid)
                    .arg(amount)
                    .arg(feePaid)
                    .arg(fee);
            if (q.text(5) == "Yes" && (paid < amount || feePaid < fee))
                return QString("item %1 is closed with something unpaid").arg(q.integer(0));
        }
        return {};
    }

    // No item owes a late fee for a day before it was posted: a fee counts
    // from the later of its due day and the day it was posted (an entered
    // bill's items: the day the bill was entered; other items: the day the
    // walk first saw them; those of books kept before the walk are not known).
    QString checkFeesStart()
    {
        Statement q(m_store,
                    "SELECT d.xNo, d.DateDue, d.LateFee, e.xDate FROM baldetail d"
                    " LEFT JOIN billentry e ON e.xNo = d.EntryNo");
        q.exec();
        while (q.next()) {
            const QDate seen = m_posted.try_emplace(q.integer(0), m_today).first->second;
            if (!seen.isValid())
                continue;
            const QDate posted = q.value(3).isNull() ? seen : q.date(3);
            const QDate from = std::max(q.date(1), posted);
            if (centsOf(q, 2) != 0 && m_today <= from)
                return QString("item %1 owes a late fee of %2 on %3, before its fee counts from %4")
                    .arg(q.integer(0))
                    .arg(centsOf(q, 2))
                    .arg(m_today.toString(Qt::ISODate), from.toString(Qt::ISODate));
        }
        return {};
    }

    // Each entry's items: shares that add up to the bill, or each the whole bill.
    QString checkEntries()
    {
        Statement entries(m_store, "SELECT xNo, Amount FROM billentry");
        entries.exec();
        while (entries.next()) {
            const qint64 amount = centsOf(entries, 1);
            Statement items(m_store, "SELECT Amount, Shared FROM baldetail WHERE EntryNo = :x");
            items.bind(":x", entries.integer(0)).exec();
            qint64 shares = 0;
            bool shared = false, whole = true, any = false;
            while (items.next()) {
                any = true;
                shares += centsOf(items, 0);
                shared = shared || items.text(1) == "Yes";
                whole = whole && centsOf(items, 0) == amount;
            }
            if (any && (shared ? shares != amount : !whole))
                return QString("the items of entry %1 do not add up to its %2 (%3)")
                    .arg(entries.integer(0))
                    .arg(amount)
                    .arg(shares);
        }
        return {};
    }

    QString checkDeposits()
    {
        Statement q(m_store, "SELECT TenantID, Debit, Credit, Balance, xNo FROM deposit ORDER BY TenantID, xNo");
        q.exec();
        QString tenant;
        qint64 running = 0;
        while (q.next()) {
            if (q.text(0) != tenant) {
                tenant = q.text(0);
                running = 0;
            }
            running += centsOf(q, 1) - centsOf(q, 2);
            if (running != centsOf(q, 3) || running < 0)
                return QString("deposit row %1 of %2 does not continue its ledger").arg(q.integer(4)).arg(tenant);
        }
        return {};
    }

    // For every tenant, from the rows: charges (amounts and fees after
    // waivers) − payments (amount and discount, and security deposits applied) = −balance, and what its open
    // items owe less its deposit is that too. (A "Rounding to whole cents"
    // row of books kept before whole cents is deposit money like any other:
    // it made this hold for them, so it counts inside the balance.)
    QString checkTenants()
    {
        QHash<QString, qint64> charged, owed, paid, deposit;
        Statement items(m_store, "SELECT TenantID, Amount, AmtPaid, LateFee, LFPaid, Paid FROM baldetail");
        items.exec();
        while (items.next()) {
            charged[items.text(0)] += centsOf(items, 1) + centsOf(items, 3);
            if (items.text(5) == "No")
                owed[items.text(0)] += centsOf(items, 1) - centsOf(items, 2) + centsOf(items, 3) - centsOf(items, 4);
        }
        Statement payments(m_store, "SELECT TenantID, Amount, Discount FROM payentry");
        payments.exec();
        while (payments.next())
            paid[payments.text(0)] += centsOf(payments, 1) + centsOf(payments, 2);
        // A security deposit returned paid its deductions with what was held
        // and not refunded: money in, as a payment is.
        QHash<QString, qint64> held;
        Statement securityDeposits(m_store, "SELECT TenantID, Kind, Amount FROM secdeposit ORDER BY xNo");
        securityDeposits.exec();
        while (securityDeposits.next()) {
            const QString id = securityDeposits.text(0);
            if (securityDeposits.text(1) == "Received")
                held[id] += centsOf(securityDeposits, 2);
            else if (securityDeposits.text(1) == "Refund") {
                paid[id] += held.value(id) - centsOf(securityDeposits, 2);
                held[id] = 0;
            }
        }
        Statement deposits(m_store, "SELECT TenantID, Balance FROM deposit ORDER BY xNo");
        deposits.exec();
        while (deposits.next())
            deposit[deposits.text(0)] = centsOf(deposits, 1);
        Statement balances(m_store, "SELECT t.ID, b.Balance FROM tenant t LEFT JOIN balance b ON b.TenantID = t.ID");
        balances.exec();
        while (balances.next()) {
            const QString id = balances.text(0);
            if (balances.value(1).isNull())
                return QString("tenant %1 has no balance").arg(id);
            const qint64 balance = centsOf(balances, 1);
            if (charged.value(id) - paid.value(id) != -balance)
                return QString("%1: charges %2 - payments %3 is not -balance %4")
                    .arg(id)
                    .arg(charged.value(id))
                    .arg(paid.value(id))
                    .arg(balance);
            if (owed.value(id) - deposit.value(id) != -balance)
                return QString("%1: open items %2 less deposit %3 is not -balance %4")
                    .arg(id)
                    .arg(owed.value(id))
                    .arg(deposit.value(id))
                    .arg(balance);
        }
        return {};
    }

    Store& m_store;
    std::mt19937 m_random;
    QDate m_today;
    std::map<QString, int> m_done;
    std::map<qint64, QDate> m_posted; // the day each item was first seen
};

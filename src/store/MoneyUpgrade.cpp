#include "MoneyUpgrade.h"

#include "Clock.h"
#include "Statement.h"
#include "StoredMoney.h"

#include <cmath>
#include <vector>

using namespace StoredMoney;

namespace {

// A REAL money column to its nearest cent, in place.
QString toCent(const char* column)
{
    return QString("\"%1\" = round(\"%1\" * 100) / 100.0").arg(column);
}

void roundSimpleColumns(Store& store)
{
    for (const QString& sql : {"UPDATE payentry SET " + toCent("Amount") + ", " + toCent("Discount"),
                               "UPDATE billentry SET " + toCent("Amount"), "UPDATE PayBill SET " + toCent("Amount"),
                               "UPDATE optional SET " + toCent("avgcost"),
                               // A percentage is a rate and keeps its decimals; an amount is money.
                               "UPDATE privatebill SET " + toCent("Amount")
                                   + ", Latefee = CASE WHEN UsePct = 'Yes' THEN Latefee"
                                     " ELSE round(Latefee * 100) / 100.0 END",
                               QString("UPDATE billtype SET LateFee = CASE WHEN UsePct = 'Yes' THEN LateFee"
                                       " ELSE round(LateFee * 100) / 100.0 END")})
        store.exec(sql);
}

// Items in whole cents, in one pass over them: the shares of a divided bill
// (its entry's, or for items stored before they carried one, those of its
// type and due date) divided again from their rounded sum when they were
// equal shares; what was paid of each; whether it is open.
void roundItems(Store& store)
{
    // The cents are named apart from the columns: SQLite names are not case sensitive.
    store.exec("CREATE TEMP TABLE item_cents AS"
               " WITH g AS (SELECT xNo, TenantID, coalesce(Amount, 0) AS oldAmount, coalesce(AmtPaid, 0) AS oldPaid,"
               "   coalesce(LateFee, 0) AS oldFee, coalesce(LFPaid, 0) AS oldFeePaid,"
               "   CASE WHEN Shared = 'Yes' THEN coalesce('e' || EntryNo, 'b' || BillID || '|' || DateDue) END AS grp"
               "  FROM baldetail),"
               " s AS (SELECT *, count(*) OVER w AS n, CAST(round(sum(oldAmount) OVER w * 100) AS INTEGER) AS total,"
               "   max(oldAmount) OVER w - min(oldAmount) OVER w AS spread,"
               "   row_number() OVER (PARTITION BY grp ORDER BY TenantID, xNo) AS rn"
               "  FROM g WINDOW w AS (PARTITION BY grp)),"
               " a AS (SELECT *, CASE WHEN grp IS NOT NULL AND spread < 1e-9 THEN total / n + (rn <= total % n)"
               "   ELSE CAST(round(oldAmount * 100) AS INTEGER) END AS newAmount,"
               "   CAST(round(oldFee * 100) AS INTEGER) AS newFee FROM s)"
               " SELECT xNo, newAmount, newFee,"
               "  CASE WHEN abs(oldAmount - oldPaid) < 0.005 THEN newAmount"
               "   ELSE max(0, min(CAST(round(oldPaid * 100) AS INTEGER), newAmount)) END AS newPaid,"
               "  CASE WHEN abs(oldFee - oldFeePaid) < 0.005 THEN newFee"
               "   ELSE max(0, min(CAST(round(oldFeePaid * 100) AS INTEGER), newFee)) END AS newFeePaid"
               " FROM a");
    const QString paid = "CASE WHEN c.newPaid >= c.newAmount AND c.newFeePaid >= c.newFee THEN 'Yes' ELSE 'No' END";
    store.exec("UPDATE baldetail SET Amount = c.newAmount / 100.0, AmtPaid = c.newPaid / 100.0,"
               " LateFee = c.newFee / 100.0, LFPaid = c.newFeePaid / 100.0, Paid = "
               + paid
               + " FROM temp.item_cents c WHERE baldetail.xNo = c.xNo"
                 " AND (Amount IS NOT c.newAmount / 100.0 OR AmtPaid IS NOT c.newPaid / 100.0"
                 "  OR LateFee IS NOT c.newFee / 100.0 OR LFPaid IS NOT c.newFeePaid / 100.0 OR Paid IS NOT "
               + paid + ")");
    store.exec("DROP TABLE temp.item_cents");
}

// Each tenant's deposit rows to the cent, the running balance added up again
// from them; a credit never takes more than the balance holds.
void roundDeposits(Store& store)
{
    Statement rows(store, "SELECT xNo, TenantID, Debit, Credit, Balance FROM deposit ORDER BY TenantID, xNo");
    Statement write(store, "UPDATE deposit SET Debit = :db, Credit = :cr, Balance = :bal WHERE xNo = :xno",
                    Writes{"deposit"});
    rows.exec();
    QString tenant;
    qint64 balance = 0;
    while (rows.next()) {
        if (rows.text(1) != tenant) {
            tenant = rows.text(1);
            balance = 0;
        }
        const qint64 debit = rows.money(2).cents();
        qint64 credit = rows.money(3).cents();
        if (credit > balance + debit)
            credit = std::max<qint64>(balance + debit, 0);
        balance += debit - credit;
        // The stored values as they are, not to the cent: only a row that changes is written.
        if (double(debit) / 100 != rows.number(2) || double(credit) / 100 != rows.number(3)
            || double(balance) / 100 != rows.number(4))
            write.bind(":db", Money::fromCents(debit))
                .bind(":cr", Money::fromCents(credit))
                .bind(":bal", Money::fromCents(balance))
                .bind(":xno", rows.integer(0))
                .exec();
    }
}

// What the ledger holds of a tenant's payments, on its items and in its
// deposit, against what the tenant paid; the difference is one deposit
// movement. A difference the deposit cannot give is taken from what was
// paid on the items, newest first.
void correctPositions(Store& store)
{
    struct Gap
    {
        QString tenant;
        qint64 cents;
        qint64 held;
    };
    std::vector<Gap> gaps;
    Statement q(store,
                QString("SELECT t.ID,"
                        " coalesce((SELECT sum(%1 + %2) FROM payentry p WHERE p.TenantID = t.ID), 0)"
                        " - coalesce((SELECT sum(%3 + %4) FROM baldetail b WHERE b.TenantID = t.ID), 0),"
                        " coalesce((SELECT %5 FROM deposit d WHERE d.TenantID = t.ID ORDER BY d.xNo DESC LIMIT 1), 0)"
                        " FROM tenant t")
                    .arg(centsOr0("p.Amount"), centsOr0("p.Discount"), centsOr0("b.AmtPaid"), centsOr0("b.LFPaid"),
                         cents("d.Balance")));
    q.exec();
    while (q.next()) {
        const qint64 held = q.integer(2);
        if (q.integer(1) != held)
            gaps.push_back({q.text(0), q.integer(1) - held, held});
    }

    Statement insert(store,
                     "INSERT INTO deposit(TenantID, xDate, xDesc, Credit, Debit, Balance)"
                     " VALUES(:id, :dt, :des, :cr, :db, :bal)",
                     Writes{"deposit"});
    for (const Gap& gap : gaps) {
        const qint64 credit = gap.cents < 0 ? std::min(-gap.cents, gap.held) : 0;
        const qint64 debit = gap.cents > 0 ? gap.cents : 0;
        if (credit > 0 || debit > 0)
            insert.bind(":id", gap.tenant)
                .bind(":dt", Clock::today())
                .bind(":des", RoundingToCentsText)
                .bind(":cr", Money::fromCents(credit))
                .bind(":db", Money::fromCents(debit))
                .bind(":bal", Money::fromCents(gap.held + debit - credit))
                .exec();
        qint64 rest = gap.cents < 0 ? -gap.cents - credit : 0;
        if (rest == 0)
            continue;
        Statement items(store,
                        "SELECT xNo, AmtPaid, LFPaid FROM baldetail WHERE TenantID = :id"
                        " AND (AmtPaid > 0 OR LFPaid > 0) ORDER BY xNo DESC");
        items.bind(":id", gap.tenant).exec();
        Statement lower(store, "UPDATE baldetail SET AmtPaid = :amt, LFPaid = :lf, Paid = 'No' WHERE xNo = :xno",
                        Writes{"baldetail"});
        while (rest > 0 && items.next()) {
            qint64 paid = items.money(1).cents();
            qint64 feePaid = items.money(2).cents();
            const qint64 fromPaid = std::min(paid, rest);
            paid -= fromPaid;
            rest -= fromPaid;
            const qint64 fromFee = std::min(feePaid, rest);
            feePaid -= fromFee;
            rest -= fromFee;
            lower.bind(":amt", Money::fromCents(paid))
                .bind(":lf", Money::fromCents(feePaid))
                .bind(":xno", items.integer(0))
                .exec();
        }
    }
}

} // namespace

void BringMoneyToWholeCents(Store& store)
{
    roundSimpleColumns(store);
    roundItems(store);
    roundDeposits(store);
    correctPositions(store);
    // Assignments left by tenants deleted before deleting ended them would
    // give shares of every later bill to nobody.
    store.exec("DELETE FROM tenantbill WHERE TenantID NOT IN (SELECT ID FROM tenant)");
    // A type divides by as many as it has sharers. Whether it is divided at
    // all (Shared) is the landlord's choice and stays.
    store.exec("UPDATE billtype SET DivBy = (SELECT count(*) FROM tenantbill WHERE BillID = billtype.xCode)");
    store.exec("UPDATE balance SET Balance = " + fromCents(balanceCents("balance.TenantID")));
}

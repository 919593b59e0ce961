#include "MoneyUpgrade.h"

#include "Clock.h"
#include "ServerRoles.h"
#include "ServerStore.h"
#include "Statement.h"
#include "Words.h"

#include <QRegularExpression>
#include <cmath>
#include <vector>

namespace {

// Books of this age keep money in REAL columns, in whole units of the
// currency, not cents: the step reads and writes them so, and works in
// INTEGER cents inside SQL, so that sums are exact however many rows they cover.

// A money column (or expression) as INTEGER cents; NULL stays NULL.
QString cents(const QString& column)
{
    return QString("CAST(round((%1) * 100) AS INTEGER)").arg(column);
}

// The same, with NULL as 0.
QString centsOr0(const QString& column)
{
    return QString("coalesce(%1, 0)").arg(cents(column));
}

// A REAL column's value to the cent.
Money stored(const Statement& row, int i)
{
    return Money::nearest(row.number(i));
}

// Cents as such a column keeps them.
double storedForm(qint64 cents)
{
    return double(cents) / 100;
}

// A tenant's balance in cents from its newest deposit row and its items, as
// the balances were added up then.
QString balanceCents(const QString& tenant)
{
    const QString item = QString("%1 - %2 + %3 - %4")
                             .arg(centsOr0("b.AmtPaid"), centsOr0("b.Amount"), centsOr0("b.LFPaid"),
                                  centsOr0("b.LateFee"));
    return QString("(coalesce((SELECT %1 FROM deposit d WHERE d.TenantID = (%2) ORDER BY d.xNo DESC LIMIT 1), 0)"
                   " + coalesce((SELECT sum(%3) FROM baldetail b WHERE b.TenantID = (%2)), 0))")
        .arg(cents("d.Balance"), tenant, item);
}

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
        const qint64 debit = stored(rows, 2).cents();
        qint64 credit = stored(rows, 3).cents();
        if (credit > balance + debit)
            credit = std::max<qint64>(balance + debit, 0);
        balance += debit - credit;
        // The stored values as they are, not to the cent: only a row that changes is written.
        if (double(debit) / 100 != rows.number(2) || double(credit) / 100 != rows.number(3)
            || double(balance) / 100 != rows.number(4))
            write.bind(":db", storedForm(debit))
                .bind(":cr", storedForm(credit))
                .bind(":bal", storedForm(balance))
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
                .bind(":cr", storedForm(credit))
                .bind(":db", storedForm(debit))
                .bind(":bal", storedForm(gap.held + debit - credit))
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
            qint64 paid = stored(items, 1).cents();
            qint64 feePaid = stored(items, 2).cents();
            const qint64 fromPaid = std::min(paid, rest);
            paid -= fromPaid;
            rest -= fromPaid;
            const qint64 fromFee = std::min(feePaid, rest);
            feePaid -= fromFee;
            rest -= fromFee;
            lower.bind(":amt", storedForm(paid)).bind(":lf", storedForm(feePaid)).bind(":xno", items.integer(0)).exec();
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
    store.exec("UPDATE balance SET Balance = (" + balanceCents("balance.TenantID") + ") / 100.0");
}

const std::vector<std::pair<QString, QStringList>>& MoneyColumnsInCents()
{
    static const std::vector<std::pair<QString, QStringList>> columns = {
        {"privatebill", {"Amount"}},
        {"billentry", {"Amount"}},
        {"baldetail", {"Amount", "LateFee", "AmtPaid", "LFPaid"}},
        {"balance", {"Balance"}},
        {"deposit", {"Credit", "Debit", "Balance"}},
        {"payentry", {"Amount", "Discount"}},
        {"PayBill", {"Amount"}},
        {"optional", {"avgcost"}},
        {"waiver", {"Amount"}},
        {"rentchange", {"Amount"}},
        {"expense", {"Amount"}},
        {"secdeposit", {"Amount"}},
        {"bankline", {"Amount"}},
    };
    return columns;
}

namespace {

QString quoted(const QString& name)
{
    return '"' + name + '"';
}

QString inCents(const QString& column)
{
    return QString("CAST(round(%1 * 100) AS BIGINT)").arg(column);
}

void retypeOnServer(Store& store, const QString& table, const QStringList& money)
{
    QStringList changes;
    for (const QString& column : money) {
        const QString name = column.toLower();
        const QString type = Statement(store,
                                       "SELECT data_type FROM information_schema.columns"
                                       " WHERE table_schema = current_schema() AND table_name = :t"
                                       " AND column_name = :c")
                                 .bind(":t", table.toLower())
                                 .bind(":c", name)
                                 .scalar()
                                 .toString();
        if (type == "numeric")
            changes << QString("ALTER COLUMN %1 TYPE BIGINT USING %2").arg(name, inCents(name));
    }
    if (!changes.isEmpty())
        store.exec(QString("ALTER TABLE %1 %2").arg(table.toLower(), changes.join(", ")));
}

QString unexpectedLayout(const QString& table)
{
    return Words::tr("The table %1 of these books is not laid out as expected, so they can not be upgraded.")
        .arg(table);
}

void rebuildInFile(Store& store, const QString& table, const QStringList& money)
{
    Statement columns(store, "SELECT name, type FROM pragma_table_info(:t) ORDER BY cid");
    columns.bind(":t", table).exec();
    QStringList names, values, retyped;
    while (columns.next()) {
        const QString name = columns.text(0);
        const bool cents = money.contains(name) && columns.text(1).compare("REAL", Qt::CaseInsensitive) == 0;
        names << quoted(name);
        values << (cents ? inCents(quoted(name)) : quoted(name));
        if (cents)
            retyped << name;
    }
    if (retyped.isEmpty())
        return;
    QString create = Statement(store, "SELECT sql FROM sqlite_schema WHERE type = 'table' AND name = :t")
                         .bind(":t", table)
                         .scalar()
                         .toString();
    for (const QString& name : retyped) {
        const QRegularExpression declared(QString("(\"%1\"\\s+)REAL\\b").arg(name),
                                          QRegularExpression::CaseInsensitiveOption);
        if (!create.contains(declared))
            throw StoreError(unexpectedLayout(table));
        create.replace(declared, "\\1INTEGER");
    }
    const QRegularExpression head(QString("^CREATE TABLE\\s+\"?%1\"?\\s*\\(").arg(table),
                                  QRegularExpression::CaseInsensitiveOption);
    if (!create.contains(head))
        throw StoreError(unexpectedLayout(table));
    const QString copy = table + "_cents";
    create.replace(head, QString("CREATE TABLE %1 (").arg(quoted(copy)));

    QStringList indexes;
    Statement index(store, "SELECT sql FROM sqlite_schema WHERE type = 'index' AND tbl_name = :t AND sql IS NOT NULL");
    index.bind(":t", table).exec();
    while (index.next())
        indexes << index.text(0);
    const QVariant nextKey =
        Statement(store, "SELECT seq FROM sqlite_sequence WHERE name = :t").bind(":t", table).scalar();

    store.exec(create);
    store.exec(QString("INSERT INTO %1 (%2) SELECT %3 FROM %4")
                   .arg(quoted(copy), names.join(", "), values.join(", "), quoted(table)));
    store.exec("DROP TABLE " + quoted(table));
    store.exec(QString("ALTER TABLE %1 RENAME TO %2").arg(quoted(copy), quoted(table)));
    for (const QString& sql : indexes)
        store.exec(sql);
    // A key once given is never given again, rows deleted or not.
    if (!nextKey.isNull()) {
        store.exec(QString("DELETE FROM sqlite_sequence WHERE name = '%1'").arg(table));
        store.exec(
            QString("INSERT INTO sqlite_sequence (name, seq) VALUES ('%1', %2)").arg(table).arg(nextKey.toLongLong()));
    }
}

} // namespace

void StoreMoneyInCents(Store& store)
{
    const bool server = OnServer(store);
    for (const auto& [table, money] : MoneyColumnsInCents())
        server ? retypeOnServer(store, table, money) : rebuildInFile(store, table, money);
    if (server)
        RegrantServerRoles(store);
}

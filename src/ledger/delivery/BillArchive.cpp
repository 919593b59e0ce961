/*
 * Stores, reads and deletes the rows of BillArchive. Each write runs through a Statement marked as
 * writing BillArchive; the one-row tick and delete open their own unit of work, refuse an xNo that
 * matches no row and commit only after that check. Period reads and deletes share one condition on
 * xDate, bound with the text bounds of ArchivePeriodBounds, which works only because moments are
 * kept as fixed-width ISO text. A new row takes its number from NextBillArchiveNumber unless the
 * caller passes one.
 */
#include "BillArchive.h"
#include "BillArchiveWrites.h"

#include "ledger/common/Refusal.h"
#include "store/ServerStore.h"
#include "store/SqlDialect.h"
#include "store/Statement.h"
#include "store/UnitOfWork.h"
#include "store/Words.h"

namespace {

// Moments are stored as ISO text to the second, so they compare as text.
QString momentText(const QDateTime& moment)
{
    return moment.toString("yyyy-MM-ddTHH:mm:ss");
}

// Half-open: `from` included, `until` excluded. A bare day text is a prefix of every moment on
// that day, so it sorts below all of them; `until` as the day after `to` therefore keeps every
// moment of `to`.
const char* const periodCondition = " WHERE xDate >= :from AND xDate < :until";

Statement& bindPeriod(Statement& q, const ArchivePeriod& period)
{
    // The bounds are bound as text, so the database compares them with xDate as text, not as
    // dates.
    const auto [from, until] = ArchivePeriodBounds(period);
    return q.bind(":from", from).bind(":until", until);
}

ArchivedBill rowOf(const Statement& q)
{
    // Column order is that of the SELECTs here: xNo, xDate, Content, Checked. Any nonzero Checked
    // reads as ticked; an xDate that is not ISO gives an invalid QDateTime.
    return {q.integer(0), QDateTime::fromString(q.text(1), Qt::ISODate), q.text(2), q.integer(3) != 0};
}

QString unknownRow(qint64 xNo)
{
    return Words::tr("Archived bill %1 does not exist").arg(xNo);
}

} // namespace

qint64 AppendBillArchive(Store& store, const QDateTime& delivered, const QString& content)
{
    // The number is taken first and given to the insert, so both overloads store through one
    // statement.
    return AppendBillArchive(store, delivered, content, NextBillArchiveNumber(store));
}

qint64 AppendBillArchive(Store& store, const QDateTime& delivered, const QString& content, qint64 number)
{
    // Every new row starts unticked; the result is the key the insert reports.
    return Statement(store, "INSERT INTO BillArchive(xNo, xDate, Content, Checked) VALUES(:n, :d, :c, 0)",
                     Writes{"BillArchive"})
        .bind(":n", number)
        .bind(":d", momentText(delivered))
        .bind(":c", content)
        .exec()
        .lastInsertId();
}

// Example: the engine's sequence says 12 while max(xNo) is 9 (rows 10 to 12 deleted): 13. A table
// never written gives coalesce 0 on both sides: 1.
qint64 NextBillArchiveNumber(Store& store)
{
    // The sequence remembers numbers of deleted rows, so none is given twice.
    return Statement(store,
                     "SELECT "
                         + SqlDialect::greatest(
                             EngineOf(store),
                             "coalesce(" + SqlDialect::lastKeyGiven(EngineOf(store), "BillArchive", "xNo") + ", 0)",
                             "coalesce((SELECT max(xNo) FROM BillArchive), 0)")
                         + " + 1")
        .scalar()
        .toLongLong();
}

QString ArchivePeriodRest()
{
    // periodCondition begins with a space, so this yields "FROM BillArchive WHERE ... ORDER BY
    // xNo": oldest by number, not by moment.
    return QString("FROM BillArchive%1 ORDER BY xNo").arg(periodCondition);
}

std::pair<QString, QString> ArchivePeriodBounds(const ArchivePeriod& period)
{
    // Through the end of the "to" day: up to the start of the day after it.
    // A "from" after "to" gives bounds that no moment lies between. An end
    // left open compares below (or above) every stored moment.
    const QDate after = period.to.isValid() ? period.to.addDays(1) : QDate();
    // "" sorts below every stored moment and "~" above every digit, so each stands for an open
    // end. A `to` on the last day of year 9999 has no four-digit day after it, so it is open too.
    return {period.from.isValid() ? period.from.toString(Qt::ISODate) : QString(""),
            after.isValid() && after.year() <= 9999 ? after.toString(Qt::ISODate) : QString("~")};
}

std::vector<ArchivedBill> ReadBillArchive(Store& store, const ArchivePeriod& period)
{
    Statement q(store, "SELECT xNo, xDate, Content, Checked " + ArchivePeriodRest());
    bindPeriod(q, period).exec();
    std::vector<ArchivedBill> rows;
    while (q.next())
        rows.push_back(rowOf(q));
    return rows;
}

ArchivedBill FindArchivedBill(Store& store, qint64 xNo)
{
    Statement q(store, "SELECT xNo, xDate, Content, Checked FROM BillArchive WHERE xNo = :n");
    q.bind(":n", xNo).exec();
    if (!q.next())
        throw Refusal(unknownRow(xNo));
    return rowOf(q);
}

void SetArchiveChecked(Store& store, qint64 xNo, bool checked)
{
    // Throwing before commit leaves the unit uncommitted, so a refused tick writes nothing.
    UnitOfWork unit(store);
    if (Statement(store, "UPDATE BillArchive SET Checked = :c WHERE xNo = :n", Writes{"BillArchive"})
            .bind(":c", checked ? 1 : 0)
            .bind(":n", xNo)
            .exec()
            .rowsAffected()
        == 0)
        throw Refusal(unknownRow(xNo));
    unit.commit();
}

int DeleteArchivedBill(Store& store, qint64 xNo)
{
    UnitOfWork unit(store);
    const int deleted = Statement(store, "DELETE FROM BillArchive WHERE xNo = :n", Writes{"BillArchive"})
                            .bind(":n", xNo)
                            .exec()
                            .rowsAffected();
    // Checked after the delete but before commit, so an unknown xNo is refused with nothing
    // removed.
    if (deleted == 0)
        throw Refusal(unknownRow(xNo));
    unit.commit();
    return deleted;
}

int DeleteArchivePeriod(Store& store, const ArchivePeriod& period, bool checkedOnly)
{
    UnitOfWork unit(store);
    // Unlike the one-row delete, a period holding no rows is not refused: it returns 0.
    Statement q(store,
                QString("DELETE FROM BillArchive%1%2").arg(periodCondition, checkedOnly ? " AND Checked <> 0" : ""),
                Writes{"BillArchive"});
    const int deleted = bindPeriod(q, period).exec().rowsAffected();
    unit.commit();
    return deleted;
}

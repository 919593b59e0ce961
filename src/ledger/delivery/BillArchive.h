#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>
#include <vector>

class Store;

// The archive of delivered bills (`BillArchive`): one row per bill, appended
// when it went out, read and deleted by period.
struct ArchivedBill
{
    qint64 xNo = 0;
    QDateTime xDate;
    QString Content; // the bill as HTML
    bool Checked = false;
};

// The number the next archived bill takes: one past the highest ever given,
// so a deleted row's number is not given again, and a bill that failed to
// go takes none.
qint64 NextBillArchiveNumber(Store& store);

// A period of the archive: from the start of `from` through the end of `to`.
// A period whose `from` is after its `to` holds nothing; an invalid date
// leaves its end open.
struct ArchivePeriod
{
    QDate from;
    QDate to;
};

// What follows the columns (xNo, xDate, Content, Checked) in the statement
// of the rows of a period, oldest first, with the parameters ":from" and
// ":until" (bind them with ArchivePeriodBounds): for the shared list.
QString ArchivePeriodRest();
std::pair<QString, QString> ArchivePeriodBounds(const ArchivePeriod& period);

std::vector<ArchivedBill> ReadBillArchive(Store& store, const ArchivePeriod& period);
// Refuses an xNo no longer stored.
ArchivedBill FindArchivedBill(Store& store, qint64 xNo);

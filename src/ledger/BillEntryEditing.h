#pragma once
#include <QDate>
#include <QString>
#include <optional>

class Store;

// A stored `billentry` row.
struct BillEntryRow
{
    qint64 xNo = 0;
    QString BillID;
    double Amount = 0;
    QDate xDueDate;
    QDate xDate;
    int XMonth = 0;
    int XYear = 0;
    QString xStatus;
};

std::optional<BillEntryRow> FindBillEntry(Store& store, qint64 xNo);

// Removes an entered bill: every entry of the bill type with this due date and
// all their items (an item does not tell which entry it came from). What a
// tenant had paid on an item, amount and late fee, goes back into the tenant's
// deposit ("Bill : <code> was removed") when the tenant's stored balance is 0
// or more; a tenant who owes keeps no refund. Then the balances of the
// tenants who had items of the bill are recalculated.
void RemoveBillEntry(Store& store, const QString& billId, const QDate& dueDate);

// Corrects an entered bill by removing it (refunds reach the deposits first),
// dividing it again with the new amount and due date among the tenants
// assigned to the type now (the deposits pay the new items at once), and
// writing a new entry with the new values that keeps the former xStatus.
// One unit of work; returns the new entry's xNo. The new items start without
// late fees until the next late-fee pass.
qint64 ReviseBillEntry(Store& store, const BillEntryRow& stored, double amount, const QDate& dueDate,
                       const QDate& entryDate);

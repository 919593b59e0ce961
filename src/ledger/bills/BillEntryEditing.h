#pragma once
#include "ledger/common/Money.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

class Statement;
class Store;

// A stored `billentry` row.
struct BillEntryRow
{
    qint64 xNo = 0;
    QString BillID;
    Money Amount;
    QDate xDueDate;
    QDate xDate;
    int XMonth = 0;
    int XYear = 0;
    QString xStatus;
};

// The billentry columns a BillEntryRow holds, for "SELECT <these> FROM
// billentry ...", and the row read from them.
extern const char* const BillEntryColumns;
BillEntryRow BillEntryRowFrom(const Statement& q);

std::optional<BillEntryRow> FindBillEntry(Store& store, qint64 xNo);
// The entries whose entry date lies from `from` to `to` (both included), in
// the order entered: the entered-bills page's period.
std::vector<BillEntryRow> BillEntriesEnteredIn(Store& store, const QDate& from, const QDate& to);

// Removes an entered bill with its items. What a tenant had paid on an item,
// amount and late fee, goes back into the tenant's deposit ("Bill : <code> was
// removed"). Items carry the number of their entry; items stored before they
// did are found by bill type and due date, and then every entry of that type
// and due date whose items carry no number is removed with them. The
// balances of the tenants who had items of the entry are recalculated.
void RemoveBillEntry(Store& store, qint64 entryNo);

// Corrects an entered bill by removing it (RemoveBillEntry: refunds reach the deposits first),
// dividing it again with the new amount and due date among the tenants
// assigned to the type now (the deposits pay the new items at once), and
// writing a new entry with the new values that keeps the former xStatus.
// One unit of work; returns the new entry's xNo. The new items start without
// late fees until the next late-fee pass; what was waived of a tenant's fee
// stays waived on the tenant's new item.
qint64 ReviseBillEntry(Store& store, const BillEntryRow& stored, Money amount, const QDate& dueDate,
                       const QDate& entryDate);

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

#pragma once
#include "ledger/bills/BillEntryEditing.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class Store;

// The landlord's payment of an entered general bill to its issuer: a
// `PayBill` row. A payment keeps the number of the entered bill it pays
// (EntryNo), and the bill's own status (`billentry.xStatus`) follows its
// payments. Rows stored before payments kept the number have none: they
// name only the bill type and change no entered bill.
struct PayBillRow
{
    qint64 xNo = 0; // 0 for a new row
    QDate xDate;    // the day of the record
    QDate DateBill; // the entry date of the bill paid
    Money Amount;
    QString xStatus;
    QDate SettledDate;
    QString PayType;
    QString BillID;
    std::optional<qint64> EntryNo;

    bool operator==(const PayBillRow&) const = default;
};

// "UNPAID", "PAID", "PARTIAL": a payment's status and the entered bill's.
const QStringList& PayBillStatuses();
// "Cash", "Credit Card", "Check".
const QStringList& PayTypes();

std::optional<PayBillRow> FindPayBill(Store& store, qint64 xNo);
std::vector<PayBillRow> PayBills(Store& store); // by xNo

// The entered bills a payment may be for: those whose status is "UNPAID",
// "PARTIAL" or none, newest first; `alsoEntry` (the bill a payment being
// edited pays) is among them whatever its status.
std::vector<BillEntryRow> OfferedBillEntries(Store& store, std::optional<qint64> alsoEntry = {});

// Choosing an entered bill for a payment: the bill's entry date, status,
// amount and type, and its number as the link.
void TakeBillEntry(PayBillRow& row, const BillEntryRow& entry);
// The settled date that goes with a newly chosen status: today for "PAID",
// none for any other.
QDate SettledDateFor(const QString& status);

// An entered bill's status from its payments: "PAID" when one of them says
// so, else "PARTIAL" when one does, else "UNPAID". Payments made in parts
// and corrected in any order so never leave a paid bill on offer.
QString EntryStatusFromPayments(Store& store, qint64 entryNo);

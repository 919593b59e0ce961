#pragma once
#include "ledger/common/Money.h"

#include <QDate>
#include <QString>
#include <vector>

class Store;

// A late fee waived with a payment ("Remove Late Fee"): whose, when, how
// much, on which item and with which payment. The item's fee was lowered by
// the amount; the row is the landlord's record of it.
struct WaiverRow
{
    qint64 xNo = 0;
    QString TenantID;
    QDate xDate; // the day it was waived
    Money Amount;
    qint64 ItemNo = 0; // baldetail.xNo
    QString BillID;    // the item's, kept should the item be removed later
    QDate DateDue;
    qint64 PayNo = 0; // payentry.xNo, kept after the payment is removed
};

namespace WaiverText {
QString takeBackQuestion();
}

// The waivers, in the order made; only those of `tenantId` when one is given.
std::vector<WaiverRow> Waivers(Store& store, const QString& tenantId = {});
// How many waivers were made with the payment.
int WaiverCount(Store& store, qint64 payNo);

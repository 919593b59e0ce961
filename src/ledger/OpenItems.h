#pragma once
#include <QDate>
#include <QString>
#include <vector>

class Store;

// An open item of a tenant as the payments see it.
struct OpenItem
{
    qint64 xNo = 0;
    QString BillID;
    double Amount = 0, AmtPaid = 0, LateFee = 0, LFPaid = 0;
    QDate DateDue;

    double outstanding() const { return Amount - AmtPaid; }
    double outstandingFee() const { return LateFee - LFPaid; }
};

// The tenant's open items, oldest first (by xNo). An item on which nothing
// is outstanding, amount and late fee both settled, is not listed.
std::vector<OpenItem> OpenItemsOf(Store& store, const QString& tenantId);

// What money gives one open item. Its outstanding amount is paid first; its
// outstanding late fee only from money beyond the item's whole outstanding
// total (so money equal to it leaves the fee and moves on). Settled parts
// count as 0 and money below half a cent gives nothing. Lowers `money` by
// what is given. New payments and raised ones both divide by this rule; they
// differ only in when an item closes.
struct ItemPayment
{
    double amount = 0;
    double fee = 0;
};
ItemPayment PayItem(double outstanding, double outstandingFee, double& money);

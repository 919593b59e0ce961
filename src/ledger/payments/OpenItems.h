#pragma once
#include "ledger/common/Money.h"

#include <QDate>
#include <QString>
#include <vector>

class Store;

// An open item of a tenant as the payments see it.
struct OpenItem
{
    qint64 xNo = 0;
    QString BillID;
    Money Amount, AmtPaid, LateFee, LFPaid;
    QDate DateDue;

    Money outstanding() const { return Amount - AmtPaid; }
    Money outstandingFee() const { return LateFee - LFPaid; }
};

// The tenant's open items, oldest first (by xNo). An item on which nothing
// is outstanding, amount and late fee both paid, is not listed.
std::vector<OpenItem> OpenItemsOf(Store& store, const QString& tenantId);

// What money gives one open item. Its outstanding amount is paid first; its
// outstanding late fee only when the money left after the amount covers the
// whole fee (a fee is never paid in part). Lowers `money` by what is given.
// New payments and raised ones both divide by this rule.
struct ItemPayment
{
    Money amount;
    Money fee;
};
ItemPayment PayItem(Money outstanding, Money outstandingFee, Money& money);

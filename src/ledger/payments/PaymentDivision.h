#pragma once
#include "ledger/common/Money.h"

#include <QDate>
#include <QString>
#include <vector>

class Store;

// A payment: the values of a `payentry` row. xNo is 0 until it is stored.
struct PayEntryRow
{
    qint64 xNo = 0;
    QString TenantID;
    QDate xDate;
    Money Amount;
    Money Discount;
    QString Method = "Cash"; // "Cash" or "Check"
    QString CheckNo;
    QString xNote;
};

// The description of the row that carries what a payment leaves for the deposit.
inline const QString DepositRowText = "***Deposit***";

// One row of a payment division: an open item, or the deposit row.
struct PayDivisionRow
{
    QString BillID;         // the item's bill, or DepositRowText
    Money Amount;           // outstanding amount before the payment; the deposit row: what goes to the deposit
    Money LateFee;          // outstanding late fee before the payment; 0 once removed
    Money AmtPaid;          // what the payment gives to the amount
    Money LFPaid;           // what it gives to the late fee: 0 or the whole LateFee
    bool RMLateFee = false; // the item's unpaid late fee is waived when the payment is posted
    QDate DateDue;          // invalid on the deposit row
    qint64 xNo = 0;         // the item; 0 on the deposit row

    bool isDeposit() const { return xNo == 0; }
};

// The proposed division of one payment over a tenant's open items, oldest
// first, with at most one deposit row after them. Invariants: every item row
// has 0 <= AmtPaid <= Amount and LFPaid 0 or LateFee; the AmtPaid and LFPaid
// of the items plus the deposit row's Amount add up to the payment, to the
// cent. Only RemoveLateFee changes a division.
struct PaymentDivision
{
    QString TenantID;
    Money Payment;
    std::vector<PayDivisionRow> rows;

    Money depositAmount() const { return !rows.empty() && rows.back().isDeposit() ? rows.back().Amount : ZeroMoney; }
};

// The payment wizard's checks, in order: a blank tenant, a tenant not in the
// register, an amount of zero or less.
void CheckPaymentTenant(Store& store, const QString& tenantId);
void CheckPaymentAmount(Money amount);
// The method step's check: Cash or Check; a Cash payment carries no check
// number, a Check payment needs one that fits its column.
void CheckPaymentMethod(const QString& method, const QString& checkNo);
// The note step's check: the note fits its column.
void CheckPaymentNote(const QString& note);
// Every check of a new payment: the tenant and the amount, the date, the
// method and the note.
void CheckPayEntry(Store& store, const PayEntryRow& payment);

// Divides the amount over the tenant's open items, oldest first, by PayItem
// (OpenItems.h): an item's outstanding amount is paid first, its outstanding
// late fee when the money left covers the whole fee; what is left becomes
// the deposit row. Items the money does not reach are listed with 0. Writes
// nothing.
PaymentDivision DividePayment(Store& store, const QString& tenantId, Money amount);

// The "Remove Late Fee" tick on item row `row` (0-based): the item's unpaid
// late fee is to be waived, so the row's LateFee becomes 0. When the fee was
// being paid, that money goes to the items not yet wholly paid, oldest first,
// and the rest to the deposit row (created when missing). Money once moved
// does not move back: a tick that moved money stays. A row that is not an
// item row is refused.
void RemoveLateFee(PaymentDivision& division, int row);

struct PostedPayment
{
    qint64 xNo = 0;
    PaymentDivision division;
};

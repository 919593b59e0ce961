/*
 * Corrects recorded payments and carries each change into the tenant's stored balance, items and
 * deposit. A raise pays open items oldest first through PayItem and puts any rest into the
 * deposit. A cut or deletion goes through takeBack: the deposit first, then closed items newest
 * first, then amounts paid on open items, then paid late fees. UpdatePayment checks the edited
 * row, applies the change in Amount plus Discount through IncreasePayment or DecreasePayment, and
 * then stores the row. Each public function runs in its own unit of work.
 */
#include "PaymentCorrections.h"

#include "Deposit.h"
#include "Money.h"
#include "OpenItems.h"
#include "Refusal.h"
#include "store/Statement.h"
#include "store/UnitOfWork.h"

#include <cmath>
#include <vector>

namespace {

void adjustBalance(Store& store, const QString& tenantId, double difference)
{
    // A positive difference raises the balance, because a payment counts against what the tenant
    // owes. A tenant without a balance row is left unchanged.
    Statement(store, "UPDATE balance SET Balance = Balance + :d WHERE TenantID = :id")
        .bind(":d", difference)
        .bind(":id", tenantId)
        .exec();
}

// Lowers `paid` by as much of `rest` as it holds.
void giveBack(double& paid, double& rest)
{
    // With paid 30 and rest 50, paid becomes 0 and rest 20. With paid 80 and rest 50, paid becomes
    // 30 and rest 0.
    if (paid == rest) {
        paid = 0;
        rest = 0;
    } else if (paid > rest) {
        paid = paid - rest;
        rest = 0;
    } else {
        rest = rest - paid;
        paid = 0;
    }
}

// Takes `amount` of a payment back out of the tenant's ledger in the order
// DecreasePayment describes; returns what was found.
double takeBack(Store& store, const QString& tenantId, double amount, const QString& description)
{
    // The deposit gives first. When less than half a cent is still missing, the whole amount
    // counts as found. Example: amount 40 with 25 in the deposit leaves 15 for the items.
    double rest = amount - TakeFromDeposit(store, tenantId, description, amount);
    if (!MovesMoney(rest))
        return amount;

    struct Item
    {
        qint64 xNo;
        bool closed;
        double AmtPaid;
        double LFPaid;
        bool changed = false;
    };
    // DESC order puts the newest items first; Paid = 'Yes' marks an item as closed.
    std::vector<Item> items; // newest first
    Statement read(store, "SELECT xNo, Paid, AmtPaid, LFPaid FROM baldetail WHERE TenantID = :id ORDER BY xNo DESC");
    read.bind(":id", tenantId).exec();
    while (read.next())
        items.push_back({read.integer(0), read.text(1) == "Yes", read.number(2), read.number(3)});

    for (Item& item : items) {
        if (!MovesMoney(rest))
            break;
        if (!item.closed)
            continue;
        giveBack(item.AmtPaid, rest);
        item.changed = true; // reopened, even when nothing was paid on it
    }
    for (Item& item : items) {
        if (!MovesMoney(rest))
            break;
        // Closed items were already handled in the first pass, and open items with nothing paid
        // have nothing to give.
        if (item.closed || !(item.AmtPaid > 0))
            continue;
        giveBack(item.AmtPaid, rest);
        item.changed = true;
    }
    // Every closed item has been reopened before anything reaches this point.
    for (Item& item : items) {
        if (!MovesMoney(rest))
            break;
        // Late fees are reduced on any item, including closed items reopened in the first pass.
        if (!(item.LFPaid > 0))
            continue;
        giveBack(item.LFPaid, rest);
        item.changed = true;
    }

    Statement write(store, "UPDATE baldetail SET AmtPaid = :amt, LFPaid = :lf, Paid = 'No' WHERE xNo = :xno");
    // Only changed items are written, and each is left open.
    for (const Item& item : items)
        if (item.changed)
            write.bind(":amt", item.AmtPaid).bind(":lf", item.LFPaid).bind(":xno", item.xNo).exec();
    // Whatever could not be found is left out. If the deposit gives 25 and the items give 10
    // toward 40, this returns 35.
    return amount - rest;
}

} // namespace

std::optional<PayEntryRow> FindPayment(Store& store, qint64 xNo)
{
    Statement q(store,
                "SELECT xNo, TenantID, xDate, Amount, Discount, Method, CheckNo, xNote FROM payentry"
                " WHERE xNo = :xno");
    q.bind(":xno", xNo).exec();
    if (!q.next())
        return std::nullopt;
    return PayEntryRow{q.integer(0), q.text(1), q.date(2), q.number(3), q.number(4), q.text(5), q.text(6), q.text(7)};
}

void IncreasePayment(Store& store, const QString& tenantId, const QDate& paymentDate, double increase)
{
    // An increase of zero passes this check but changes nothing, since adjusting by 0 and a D
    // below half a cent move no money.
    if (!(increase >= 0) || !std::isfinite(increase))
        throw Refusal("A payment can only be raised by an amount of zero or more");
    UnitOfWork unit(store);
    // The stored balance moves by the whole increase, whichever part later reaches items or the
    // deposit.
    adjustBalance(store, tenantId, increase);
    double D = increase;
    if (MovesMoney(D)) {
        Statement update(store, "UPDATE baldetail SET AmtPaid = :amt, LFPaid = :lf, Paid = :pd WHERE xNo = :xno");
        for (const OpenItem& item : OpenItemsOf(store, tenantId)) {
            if (!MovesMoney(D))
                break;
            const ItemPayment paid = PayItem(item.outstanding(), item.outstandingFee(), D);
            // Paying the whole outstanding part sets the paid column to the
            // charge itself, so a rounding cannot keep a paid item open. A
            // raised payment closes an item only with its late fee paid too.
            const bool amountWhole = paid.amount == item.outstanding();
            const bool feeWhole = paid.fee == item.outstandingFee();
            const bool closes = IsSettled(item.outstanding() - paid.amount)
                && IsSettled(item.outstandingFee() - paid.fee);
            // When a share of 33.333333333333336 is paid in full, AmtPaid gets that exact value
            // rather than a sum that could miss it by a rounding.
            update.bind(":amt", amountWhole ? item.Amount : item.AmtPaid + paid.amount)
                .bind(":lf", feeWhole ? item.LateFee : item.LFPaid + paid.fee)
                .bind(":pd", closes ? "Yes" : "No")
                .bind(":xno", item.xNo)
                .exec();
        }
    }
    // What the items did not take goes into the deposit as a debit.
    if (MovesMoney(D))
        AppendDepositMovement(store, tenantId, DepositText::paymentAdded(paymentDate), 0, D);
    unit.commit();
}

void DecreasePayment(Store& store, const QString& tenantId, const QDate& paymentDate, double decrease)
{
    if (!(decrease > 0) || !std::isfinite(decrease))
        throw Refusal("A payment can only be lowered by an amount above zero");
    UnitOfWork unit(store);
    // The balance is lowered only by what was found. Lowering by 50 when 35 is found moves the
    // balance by -35.
    const double taken = takeBack(store, tenantId, decrease, DepositText::paymentReduced(paymentDate));
    adjustBalance(store, tenantId, -taken);
    unit.commit();
}

void UpdatePayment(Store& store, const PayEntryRow& changed)
{
    UnitOfWork unit(store);
    // The stored row is read inside the unit, so the checks and the writes see the same state.
    const std::optional<PayEntryRow> stored = FindPayment(store, changed.xNo);
    if (!stored)
        throw Refusal(RefusalText::unknownPayment(changed.xNo));
    if (!(changed.Amount > 0) || !std::isfinite(changed.Amount))
        throw Refusal("Amount must has greater than zero");
    // A discount counts like money paid; a negative one would be a charge.
    if (!(changed.Discount >= 0) || !std::isfinite(changed.Discount))
        throw Refusal("Discount can not be below zero");
    RequireMoneyLimit(changed.Amount, "Amount");
    RequireMoneyLimit(changed.Discount, "Discount");
    // A method stored before it was checked is kept; a changed one must be valid.
    if (changed.Method != stored->Method && changed.Method != "Cash" && changed.Method != "Check")
        throw Refusal("Payment Method must be Cash or Check");
    RequireWidth("payentry", "CheckNo", changed.CheckNo, "Check No");
    RequireWidth("payentry", "xNote", changed.xNote, "Note");

    // 50.01 + 0.01 edited to 50.02 + 0 differs by a rounding, not by money.
    const double oldValue = stored->Amount + stored->Discount;
    const double newValue = changed.Amount + changed.Discount;
    // A change from 100 to 80 lowers the payment by 20. The stored tenant and date are used,
    // because this UPDATE never changes TenantID or xDate.
    if (MovesMoney(oldValue - newValue)) {
        if (oldValue > newValue)
            DecreasePayment(store, stored->TenantID, stored->xDate, oldValue - newValue);
        else
            IncreasePayment(store, stored->TenantID, stored->xDate, newValue - oldValue);
    }
    Statement(store,
              "UPDATE payentry SET Amount = :amt, Discount = :disc, CheckNo = :chk, Method = :mtd, xNote = :nt"
              " WHERE xNo = :xno")
        .bind(":amt", changed.Amount)
        .bind(":disc", changed.Discount)
        .bind(":chk", changed.CheckNo)
        .bind(":mtd", changed.Method)
        .bind(":nt", changed.xNote)
        .bind(":xno", changed.xNo)
        .exec();
    unit.commit();
}

void RemovePayment(Store& store, qint64 xNo)
{
    UnitOfWork unit(store);
    const std::optional<PayEntryRow> payment = FindPayment(store, xNo);
    if (!payment)
        throw Refusal(RefusalText::unknownPayment(xNo));
    // The row goes first. Its Amount plus Discount is taken back only when it moves money, and the
    // balance is lowered by what takeBack found.
    Statement(store, "DELETE FROM payentry WHERE xNo = :xno").bind(":xno", xNo).exec();
    const double value = payment->Amount + payment->Discount;
    if (MovesMoney(value)) {
        const double taken = takeBack(store, payment->TenantID, value, DepositText::paymentDeleted(payment->xDate));
        adjustBalance(store, payment->TenantID, -taken);
    }
    unit.commit();
}

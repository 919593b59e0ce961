/*
 * Corrects and removes stored payments by carrying the change in their value, Amount + Discount,
 * through the tenant's ledger. UpdatePayment and RemovePayment check their input, take back
 * waivers when asked, and then call IncreasePayment, DecreasePayment or takeBack. Those functions
 * change the stored balance, the items in baldetail and the deposit. Each public function opens a
 * UnitOfWork, and UpdatePayment calls the other two while its own unit is still open.
 */
#include "PaymentCorrections.h"
#include "PaymentCorrectionWrites.h"

#include "ledger/common/Refusal.h"
#include "ledger/common/StoredFlag.h"
#include "ledger/deposit/BalanceWrites.h"
#include "ledger/deposit/DepositWrites.h"
#include "ledger/payments/OpenItemWrites.h"
#include "ledger/payments/WaiverWrites.h"
#include "ledger/settings/ProtectionWrites.h"
#include "store/ServerStore.h"
#include "store/Statement.h"
#include "store/UnitOfWork.h"
#include "store/Words.h"

#include <vector>

namespace {

void adjustBalance(Store& store, const QString& tenantId, Money difference)
{
    // coalesce treats a NULL Balance as 0, so the addition still gives a number; a tenant without
    // a balance row matches nothing and nothing is written.
    Statement(store, "UPDATE balance SET Balance = coalesce(Balance, 0) + :d WHERE TenantID = :id", Writes{"balance"})
        .bind(":d", difference)
        .bind(":id", tenantId)
        .exec();
}

// Lowers `paid` by as much of `rest` as it holds.
void giveBack(Money& paid, Money& rest)
{
    // Example: paid 30 and rest 50 gives 30, leaving paid 0 and rest 20; paid 80 and rest 50 gives
    // 50, leaving paid 30 and rest 0.
    const Money given = min(paid, rest);
    paid -= given;
    rest -= given;
}

// Takes `amount` of a payment back out of the tenant's ledger in the order
// DecreasePayment describes; returns what was found.
Money takeBack(Store& store, const QString& tenantId, Money amount, const QString& description)
{
    // What TakeFromDeposit returns is subtracted from the amount; when nothing remains, no item is
    // read or written and the whole amount counts as found.
    Money rest = amount - TakeFromDeposit(store, tenantId, description, amount);
    if (!rest.isPositive())
        return amount;

    struct Item
    {
        qint64 xNo;
        bool closed;
        Money AmtPaid;
        Money LFPaid;
        bool changed = false;
    };
    // Every row of the tenant is read, open or closed, highest xNo first, so each pass below goes
    // from the newest item back.
    std::vector<Item> items; // newest first
    Statement read(store, "SELECT xNo, Paid, AmtPaid, LFPaid FROM baldetail WHERE TenantID = :id ORDER BY xNo DESC");
    read.bind(":id", tenantId).exec();
    while (read.next())
        items.push_back({read.integer(0), StoredFlag::from(read.text(1)), read.money(2), read.money(3)});

    for (Item& item : items) {
        if (!rest.isPositive())
            break;
        // The first pass visits closed items only; each one visited is marked so that it is
        // written back as open.
        if (!item.closed)
            continue;
        giveBack(item.AmtPaid, rest);
        item.changed = true; // reopened, even when nothing was paid on it
    }
    for (Item& item : items) {
        if (!rest.isPositive())
            break;
        // The second pass skips closed items, which the first pass already visited, and open items
        // with nothing paid on their amount.
        if (item.closed || !item.AmtPaid.isPositive())
            continue;
        giveBack(item.AmtPaid, rest);
        item.changed = true;
    }
    // Every closed item has been reopened before anything reaches this point.
    for (Item& item : items) {
        if (!rest.isPositive())
            break;
        // Late fees come last and from every item, closed ones included, and only when the amounts
        // paid could not cover the rest.
        if (!item.LFPaid.isPositive())
            continue;
        giveBack(item.LFPaid, rest);
        item.changed = true;
    }

    // Only rows marked changed are written, and all of them with Paid 'No'; untouched rows keep
    // their stored state.
    Statement write(store, "UPDATE baldetail SET AmtPaid = :amt, LFPaid = :lf, Paid = 'No' WHERE xNo = :xno",
                    Writes{"baldetail"});
    for (const Item& item : items)
        if (item.changed)
            write.bind(":amt", item.AmtPaid).bind(":lf", item.LFPaid).bind(":xno", item.xNo).exec();
    // Example: amount 100, of which the deposit gives 30 and the closed items 50, with nothing
    // else paid. Rest stays 20, so 80 is returned, and the caller lowers the balance by 80.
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
    return PayEntryRow{.xNo = q.integer(0),
                       .TenantID = q.text(1),
                       .xDate = q.date(2),
                       .Amount = q.money(3),
                       .Discount = q.money(4),
                       .Method = q.text(5),
                       .CheckNo = q.text(6),
                       .xNote = q.text(7)};
}

void IncreasePayment(Store& store, const QString& tenantId, const QDate& paymentDate, Money increase)
{
    // An increase of zero is allowed: the balance gets 0 added and no item or deposit row is
    // written.
    if (increase.isNegative())
        throw Refusal(Words::tr("A payment can only be raised by an amount of zero or more"));
    UnitOfWork unit(store);
    adjustBalance(store, tenantId, increase);
    Money left = increase; // what is still to be given, oldest item first
    if (left.isPositive()) {
        PaidItemWriter items(store);
        // The loop works on a copy of each item, and only items that PayItem reaches are written;
        // the loop stops once `left` is used up.
        for (OpenItem item : OpenItemsOf(store, tenantId)) {
            if (!left.isPositive())
                break;
            const ItemPayment paid = PayItem(item.outstanding(), item.outstandingFee(), left);
            item.AmtPaid += paid.amount;
            item.LFPaid += paid.fee;
            items.write(item);
        }
    }
    // What the open items could not take is appended as a deposit movement for the payment's date.
    if (left.isPositive())
        AppendDepositMovement(store, tenantId, DepositText::paymentAdded(paymentDate), ZeroMoney, left);
    unit.commit();
}

void DecreasePayment(Store& store, const QString& tenantId, const QDate& paymentDate, Money decrease)
{
    if (!decrease.isPositive())
        throw Refusal(Words::tr("A payment can only be lowered by an amount above zero"));
    UnitOfWork unit(store);
    const Money taken = takeBack(store, tenantId, decrease, DepositText::paymentReduced(paymentDate));
    // The balance falls by what takeBack found, not by `decrease`, so it keeps agreeing with the
    // deposit and the items.
    adjustBalance(store, tenantId, -taken);
    unit.commit();
}

void UpdatePayment(Store& store, const PayEntryRow& changed, Waived waived)
{
    UnitOfWork unit(store);
    const std::optional<PayEntryRow> stored = FindPayment(store, changed.xNo);
    if (!stored)
        throw Refusal(RefusalText::unknownPayment(changed.xNo));
    if (!changed.Amount.isPositive())
        throw Refusal(Words::tr("Amount must be greater than zero"));
    // A discount counts like money paid; a negative one would be a charge.
    if (changed.Discount.isNegative())
        throw Refusal(Words::tr("Discount can not be below zero"));
    RequireMoneyLimit(changed.Amount, Words::tr("Amount"));
    RequireMoneyLimit(changed.Discount, Words::tr("Discount"));
    // A method stored before it was checked is kept; a changed one must be valid.
    if (changed.Method != stored->Method && changed.Method != "Cash" && changed.Method != "Check")
        throw Refusal(Words::tr("Payment Method must be Cash or Check"));
    RequireWidth("payentry", "CheckNo", changed.CheckNo, Words::tr("Check No"));
    RequireWidth("payentry", "xNote", changed.xNote, Words::tr("Note"));

    // Waivers are taken back before the value changes, so their fees are owed again when
    // IncreasePayment or DecreasePayment divides the difference.
    if (waived == Waived::TakeBack)
        TakeBackWaivers(store, changed.xNo);
    // Example: a stored 100 + 10 discount = 110 changed to 90 + 0 = 90 lowers the value by 20, so
    // DecreasePayment takes 20 back; equal values leave the ledger untouched.
    const Money oldValue = stored->Amount + stored->Discount;
    const Money newValue = changed.Amount + changed.Discount;
    if (oldValue > newValue)
        DecreasePayment(store, stored->TenantID, stored->xDate, oldValue - newValue);
    else if (newValue > oldValue)
        IncreasePayment(store, stored->TenantID, stored->xDate, newValue - oldValue);
    if (OnServer(store)) {
        // The amounts through the server's function, which logs the change
        // in the person's name (office staff may not change them otherwise).
        Statement(store, "SELECT haverlet_change_payment(:xno, :amt, :disc, :pc, :utc)", Writes{"payentry", "log"})
            .bind(":xno", changed.xNo)
            .bind(":amt", changed.Amount)
            .bind(":disc", changed.Discount)
            .bind(":pc", ThisComputer())
            .bind(":utc", UtcOffsetSeconds())
            .exec();
    }
    // On a server the amounts were written by the function above, so only the check number, method
    // and note are set here; otherwise all five columns are written.
    Statement(store,
              OnServer(store) ? "UPDATE payentry SET CheckNo = :chk, Method = :mtd, xNote = :nt WHERE xNo = :xno"
                              : "UPDATE payentry SET Amount = :amt, Discount = :disc, CheckNo = :chk, Method = :mtd,"
                                " xNote = :nt WHERE xNo = :xno",
              Writes{"payentry"})
        .bind(":amt", changed.Amount)
        .bind(":disc", changed.Discount)
        .bind(":chk", changed.CheckNo)
        .bind(":mtd", changed.Method)
        .bind(":nt", changed.xNote)
        .bind(":xno", changed.xNo)
        .exec();
    unit.commit();
}

void RemovePayment(Store& store, qint64 xNo, Waived waived)
{
    UnitOfWork unit(store);
    const std::optional<PayEntryRow> payment = FindPayment(store, xNo);
    if (!payment)
        throw Refusal(RefusalText::unknownPayment(xNo));
    if (waived == Waived::TakeBack)
        TakeBackWaivers(store, xNo);
    // The row is deleted first, so the tenant's latest remaining payment recalculated below no
    // longer includes it.
    Statement(store, "DELETE FROM payentry WHERE xNo = :xno", Writes{"payentry"}).bind(":xno", xNo).exec();
    const Money value = payment->Amount + payment->Discount;
    // A payment worth zero or less has nothing to take back, and the balance is not touched.
    if (value.isPositive()) {
        const Money taken = takeBack(store, payment->TenantID, value, DepositText::paymentDeleted(payment->xDate));
        adjustBalance(store, payment->TenantID, -taken);
    }
    RecalculateLatestPayments(store, {payment->TenantID});
    LogServerAction(store, LogStatus::PaymentRemoved);
    unit.commit();
}

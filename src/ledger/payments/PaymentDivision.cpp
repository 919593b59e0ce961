#include "PaymentDivision.h"
#include "PaymentDivisionWrites.h"

#include "ledger/common/Refusal.h"
#include "ledger/deposit/BalanceWrites.h"
#include "ledger/deposit/DepositWrites.h"
#include "ledger/payments/OpenItemWrites.h"
#include "ledger/payments/WaiverWrites.h"
#include "ledger/settings/ProtectionWrites.h"
#include "ledger/tenants/Tenants.h"
#include "store/Clock.h"
#include "store/Statement.h"
#include "store/UnitOfWork.h"
#include "store/Words.h"

#include <optional>
#include <unordered_map>
#include <unordered_set>

void CheckPaymentTenant(Store& store, const QString& tenantId)
{
    if (tenantId.trimmed().isEmpty())
        throw Refusal(Words::tr("Tenant ID can not be blank"));
    if (!TenantExists(store, tenantId))
        throw Refusal(RefusalText::unknownTenant(tenantId.trimmed()));
}

void CheckPaymentAmount(Money amount)
{
    if (!amount.isPositive())
        throw Refusal(Words::tr("Payment Amount must be higher than zero"));
    RequireMoneyLimit(amount, Words::tr("Payment Amount"));
}

void CheckPayEntry(Store& store, const PayEntryRow& payment)
{
    CheckPaymentTenant(store, payment.TenantID);
    if (!payment.xDate.isValid())
        throw Refusal(Words::tr("Payment Date is not a valid date"));
    CheckPaymentAmount(payment.Amount);
    CheckPaymentMethod(payment.Method, payment.CheckNo);
    CheckPaymentNote(payment.xNote);
}

void CheckPaymentMethod(const QString& method, const QString& checkNo)
{
    if (method != "Cash" && method != "Check")
        throw Refusal(Words::tr("Payment Method must be Cash or Check"));
    if (method == "Cash" && !checkNo.isEmpty())
        throw Refusal(Words::tr("A Cash payment has no Check No"));
    // A check is told from another by its number, in the lists and when it bounces.
    if (method == "Check" && checkNo.trimmed().isEmpty())
        throw Refusal(Words::tr("Check No can not be blank for a Check payment"), "CheckNo");
    RequireWidth("payentry", "CheckNo", checkNo, Words::tr("Check No"));
}

void CheckPaymentNote(const QString& note)
{
    RequireWidth("payentry", "xNote", note, Words::tr("Note"));
}

namespace {

// The division of `amount` over the open items `items`, oldest first.
PaymentDivision divide(const QString& tenantId, Money amount, const std::vector<OpenItem>& items)
{
    PaymentDivision division{.TenantID = tenantId, .Payment = amount};
    Money left = amount; // what is still to be given, oldest item first
    // Every open item gets a row, also those the money does not reach.
    for (const OpenItem& item : items) {
        const ItemPayment paid = PayItem(item.outstanding(), item.outstandingFee(), left);
        division.rows.push_back({.BillID = item.BillID,
                                 .Amount = item.outstanding(),
                                 .LateFee = item.outstandingFee(),
                                 .AmtPaid = paid.amount,
                                 .LFPaid = paid.fee,
                                 .DateDue = item.DateDue,
                                 .xNo = item.xNo});
    }
    if (left.isPositive())
        division.rows.push_back({.BillID = DepositRowText, .Amount = left});
    return division;
}

} // namespace

PaymentDivision DividePayment(Store& store, const QString& tenantId, Money amount)
{
    CheckPaymentTenant(store, tenantId);
    CheckPaymentAmount(amount);
    return divide(tenantId, amount, OpenItemsOf(store, tenantId));
}

void RemoveLateFee(PaymentDivision& division, int row)
{
    if (row < 0 || row >= int(division.rows.size()) || division.rows[row].isDeposit())
        throw Refusal(Words::tr("Row %1 of the payment division is not a bill; only a bill's late fee can be removed")
                          .arg(row + 1));
    PayDivisionRow& waived = division.rows[row];
    waived.RMLateFee = true;
    waived.LateFee = ZeroMoney;
    // Only a fee this payment pays frees money: it goes to the items not yet
    // wholly paid, the rest to the deposit.
    Money freed = waived.LFPaid;
    waived.LFPaid = ZeroMoney;
    for (PayDivisionRow& r : division.rows) {
        if (!freed.isPositive())
            break;
        if (r.isDeposit() || r.AmtPaid >= r.Amount)
            continue;
        // Covering the rest sets AmtPaid to Amount itself, so the item's amount is paid.
        const Money given = min(freed, r.Amount - r.AmtPaid);
        r.AmtPaid += given;
        freed -= given;
    }
    if (freed.isPositive()) {
        if (division.rows.back().isDeposit())
            division.rows.back().Amount += freed;
        else
            division.rows.push_back({.BillID = DepositRowText, .Amount = freed});
    }
}

namespace {

std::unordered_map<qint64, OpenItem> byNumber(const std::vector<OpenItem>& items)
{
    std::unordered_map<qint64, OpenItem> out;
    for (const OpenItem& item : items)
        out.emplace(item.xNo, item);
    return out;
}

void refuse(const QString& why)
{
    throw Refusal(Words::tr("The payment division is not valid: %1; divide the payment again").arg(why));
}

// A division reaches the posting as a value a caller could have altered:
// check it against its own rules and against the tenant's open items as they
// are now, and return those items by xNo. Only RemoveLateFee may have changed
// what DividePayment proposed.
std::unordered_map<qint64, OpenItem> checkDivision(Store& store, const PayEntryRow& payment,
                                                   const PaymentDivision& division)
{
    if (division.TenantID != payment.TenantID || division.Payment != payment.Amount)
        throw Refusal(Words::tr("The payment division does not belong to this payment; divide the payment again"));

    const std::unordered_map<qint64, OpenItem> open = byNumber(OpenItemsOf(store, payment.TenantID));
    std::unordered_set<qint64> seen;
    Money total;
    for (size_t i = 0; i < division.rows.size(); ++i) {
        const PayDivisionRow& r = division.rows[i];
        if (r.isDeposit()) {
            if (i + 1 != division.rows.size())
                refuse(Words::tr("the deposit row must be the last row, and there can be only one"));
            if (r.Amount.isNegative() || !r.LateFee.isZero() || !r.AmtPaid.isZero() || !r.LFPaid.isZero())
                refuse(Words::tr("the deposit row may only carry what goes to the deposit"));
            total += r.Amount;
            continue;
        }
        const auto item = open.find(r.xNo);
        const bool waives = r.RMLateFee;
        if (item == open.end() || !seen.insert(r.xNo).second || r.Amount != item->second.outstanding()
            || (!waives && r.LateFee != item->second.outstandingFee()))
            throw Refusal(
                Words::tr("The tenant's open bills have changed since the payment was divided; divide the payment "
                          "again"));
        if (waives && (!r.LateFee.isZero() || !r.LFPaid.isZero()))
            refuse(Words::tr("the late fee of %1 is waived, so this payment can not pay it").arg(r.BillID));
        if (r.AmtPaid.isNegative() || r.AmtPaid > max(r.Amount, ZeroMoney))
            refuse(Words::tr("%1 is paid more than it owes, or less than nothing").arg(r.BillID));
        if (!r.LFPaid.isZero() && r.LFPaid != r.LateFee)
            refuse(Words::tr("the late fee of %1 can only be paid whole or not at all").arg(r.BillID));
        total += r.AmtPaid + r.LFPaid;
    }
    if (total != payment.Amount)
        refuse(Words::tr("its rows do not add up to the payment"));
    return open;
}

// Writes a division checked against (or made from) the tenant's open items
// `open`, read in this unit of work.
qint64 post(Store& store, const PayEntryRow& payment, const PaymentDivision& division,
            const std::unordered_map<qint64, OpenItem>& open)
{
    const QDate today = Clock::today();
    const qint64 xNo = Statement(store,
                                 "INSERT INTO payentry(Amount, xNote, TenantID, Method, Discount, xDate, CheckNo,"
                                 " PostedOn) VALUES(:amt, :nt, :id, :mtd, 0, :dt, :chk, :today) RETURNING xNo",
                                 Writes{"payentry"})
                           .bind(":amt", payment.Amount)
                           .bind(":nt", payment.xNote)
                           .bind(":id", payment.TenantID)
                           .bind(":mtd", payment.Method)
                           .bind(":dt", payment.xDate)
                           .bind(":chk", payment.CheckNo)
                           .bind(":today", today)
                           .scalar()
                           .toLongLong();

    const Money toDeposit = division.depositAmount();
    if (toDeposit.isPositive())
        AppendDepositMovement(store, payment.TenantID, DepositText::paymentOn(today), ZeroMoney, toDeposit);

    // An item closes once its amount and its late fee are both paid; a
    // waived fee counts as paid by what was paid of it. Items the money
    // does not reach stay as they are, unwritten.
    std::optional<PaidItemWriter> items;
    for (const PayDivisionRow& r : division.rows) {
        const bool waives = r.RMLateFee;
        if (r.isDeposit() || (!waives && r.AmtPaid.isZero() && r.LFPaid.isZero()))
            continue;
        OpenItem item = open.at(r.xNo);
        if (waives && WaiveLateFee(store, payment.TenantID, item, xNo).isPositive())
            item.LateFee = item.LFPaid;
        item.AmtPaid += r.AmtPaid;
        item.LFPaid += r.LFPaid;
        if (!items)
            items.emplace(store);
        items->write(item);
    }
    Statement(store, "UPDATE balance SET LatestPayment = :lp WHERE TenantID = :id", Writes{"balance"})
        .bind(":lp", today)
        .bind(":id", payment.TenantID)
        .exec();
    // Only this tenant's items and deposit changed.
    RecalculateBalances(store, {payment.TenantID});
    LogServerAction(store, LogStatus::Payment);
    return xNo;
}

} // namespace

qint64 PostPaymentDivision(Store& store, const PayEntryRow& payment, const PaymentDivision& division)
{
    UnitOfWork unit(store, ForTenant{payment.TenantID});
    CheckPayEntry(store, payment);
    const qint64 xNo = post(store, payment, division, checkDivision(store, payment, division));
    unit.commit();
    return xNo;
}

PostedPayment DivideAndPostPayment(Store& store, const PayEntryRow& payment,
                                   const std::function<void(PaymentDivision&)>& review)
{
    UnitOfWork unit(store, ForTenant{payment.TenantID});
    CheckPayEntry(store, payment);
    const std::vector<OpenItem> items = OpenItemsOf(store, payment.TenantID);
    PostedPayment posted{0, divide(payment.TenantID, payment.Amount, items)};
    if (review)
        review(posted.division);
    posted.xNo = post(store, payment, posted.division, byNumber(items));
    unit.commit();
    return posted;
}

#include "PaymentDivision.h"

#include "Balances.h"
#include "Deposit.h"
#include "Money.h"
#include "OpenItems.h"
#include "Refusal.h"
#include "Tenants.h"
#include "store/Clock.h"
#include "store/Statement.h"
#include "store/UnitOfWork.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

void CheckPaymentTenant(Store& store, const QString& tenantId)
{
    if (tenantId.trimmed().isEmpty())
        throw Refusal("Tenant ID can not be blank");
    if (!TenantExists(store, tenantId))
        throw Refusal("Tenant ID does not exists");
}

void CheckPaymentAmount(double amount)
{
    if (!(amount >= HalfCent) || !std::isfinite(amount)) // below half a cent is no money
        throw Refusal("Payment Amount must be higher than zero");
    RequireMoneyLimit(amount, "Payment Amount");
}

void CheckPayEntry(Store& store, const PayEntryRow& payment)
{
    CheckPaymentTenant(store, payment.TenantID);
    if (!payment.xDate.isValid())
        throw Refusal("Payment Date is not a valid date");
    CheckPaymentAmount(payment.Amount);
    if (payment.Method != "Cash" && payment.Method != "Check")
        throw Refusal("Payment Method must be Cash or Check");
    if (payment.Method == "Cash" && !payment.CheckNo.isEmpty())
        throw Refusal("A Cash payment has no Check No");
    RequireWidth("payentry", "CheckNo", payment.CheckNo, "Check No");
    RequireWidth("payentry", "xNote", payment.xNote, "Note");
}

PaymentDivision DividePayment(Store& store, const QString& tenantId, double amount)
{
    CheckPaymentTenant(store, tenantId);
    CheckPaymentAmount(amount);

    PaymentDivision division{tenantId, amount, {}};
    double P = amount;
    // Every open item gets a row, also those the money does not reach.
    for (const OpenItem& item : OpenItemsOf(store, tenantId)) {
        const ItemPayment paid = PayItem(item.outstanding(), item.outstandingFee(), P);
        division.rows.push_back({item.BillID, item.outstanding(), item.outstandingFee(), paid.amount, paid.fee, "No",
                                 item.DateDue, item.xNo});
    }
    if (MovesMoney(P))
        division.rows.push_back({DepositRowText, P, 0, 0, 0, "No", {}, 0});
    return division;
}

void RemoveLateFee(PaymentDivision& division, int row)
{
    if (row < 0 || row >= int(division.rows.size()) || division.rows[row].isDeposit())
        throw Refusal(QString("Row %1 of the payment division is not a bill; only a bill's late fee can be removed")
                          .arg(row + 1));
    PayDivisionRow& waived = division.rows[row];
    waived.RMLateFee = "Yes";
    // Only a fee this payment pays frees money.
    if (!(waived.LFPaid > 0))
        return;
    double Q = waived.LFPaid;
    waived.LateFee = 0;
    waived.LFPaid = 0;
    for (PayDivisionRow& r : division.rows) {
        if (IsSettled(Q)) // nothing (or less than half a cent) left to give
            break;
        if (r.isDeposit() || IsSettled(r.Amount - r.AmtPaid))
            continue;
        const double R = r.Amount - r.AmtPaid;
        // Covering the rest sets AmtPaid to Amount itself, so the item closes.
        if (Q >= R)
            r.AmtPaid = r.Amount;
        else
            r.AmtPaid = r.AmtPaid + Q;
        Q = Q - R;
    }
    if (!IsSettled(Q)) {
        if (division.rows.back().isDeposit())
            division.rows.back().Amount += Q;
        else
            division.rows.push_back({DepositRowText, Q, 0, 0, 0, QString(), {}, 0});
    }
}

namespace {

void refuse(const QString& why)
{
    throw Refusal(QString("The payment division is not valid: %1; divide the payment again").arg(why));
}

// A division reaches the posting as a value a caller could have altered:
// check it against its own rules and against the tenant's open items as they
// are now. Only RemoveLateFee may have changed what DividePayment proposed.
void checkDivision(Store& store, const PayEntryRow& payment, const PaymentDivision& division)
{
    if (division.TenantID != payment.TenantID || division.Payment != payment.Amount)
        throw Refusal("The payment division does not belong to this payment; divide the payment again");

    std::unordered_map<qint64, OpenItem> open;
    for (const OpenItem& item : OpenItemsOf(store, payment.TenantID))
        open.emplace(item.xNo, item);
    std::unordered_set<qint64> seen;
    double total = 0;
    for (size_t i = 0; i < division.rows.size(); ++i) {
        const PayDivisionRow& r = division.rows[i];
        for (double v : {r.Amount, r.LateFee, r.AmtPaid, r.LFPaid})
            if (!std::isfinite(v))
                refuse("a row holds a number that is not a number");
        if (r.isDeposit()) {
            if (i + 1 != division.rows.size())
                refuse("the deposit row must be the last row, and there can be only one");
            if (r.Amount < 0 || r.LateFee != 0 || r.AmtPaid != 0 || r.LFPaid != 0)
                refuse("the deposit row may only carry what goes to the deposit");
            total += r.Amount;
            continue;
        }
        const auto item = open.find(r.xNo);
        if (item == open.end() || !seen.insert(r.xNo).second || r.Amount != item->second.outstanding()
            || (r.RMLateFee == "Yes" ? r.LateFee != 0 && r.LateFee != item->second.outstandingFee()
                                     : r.LateFee != item->second.outstandingFee()))
            throw Refusal("The tenant's open bills have changed since the payment was divided; divide the payment "
                          "again");
        if (r.AmtPaid < 0 || r.AmtPaid > std::max(r.Amount, 0.0))
            refuse(QString("%1 is paid more than it owes, or less than nothing").arg(r.BillID));
        if (r.LFPaid != 0 && r.LFPaid != r.LateFee)
            refuse(QString("the late fee of %1 can only be paid whole or not at all").arg(r.BillID));
        total += r.AmtPaid + r.LFPaid;
    }
    // What is left below half a cent goes nowhere; a rounding on top of it is no fault.
    if (std::abs(total - payment.Amount) > HalfCent + 1e-9)
        refuse("its rows do not add up to the payment");
}

} // namespace

qint64 PostPaymentDivision(Store& store, const PayEntryRow& payment, const PaymentDivision& division)
{
    UnitOfWork unit(store);
    CheckPayEntry(store, payment);
    checkDivision(store, payment, division);

    const QDate today = Clock::today();
    const double toDeposit = division.depositAmount();
    if (MovesMoney(toDeposit))
        AppendDepositMovement(store, payment.TenantID, DepositText::paymentOn(today), 0, toDeposit);

    // An item whose whole outstanding amount is paid gets AmtPaid = Amount
    // exactly (adding the outstanding part could miss it by a rounding), and
    // a late fee paid whole gets LFPaid = LateFee. The item closes once what
    // is left of its amount is settled, even with a late fee left on it.
    Statement update(store,
                     "UPDATE baldetail SET"
                     " AmtPaid = CASE WHEN :whole = 1 THEN Amount ELSE coalesce(AmtPaid, 0) + :amt END,"
                     " LFPaid = CASE WHEN :feepaid = 1 THEN LateFee ELSE LFPaid END,"
                     " Paid = :pd WHERE xNo = :xno");
    for (const PayDivisionRow& r : division.rows) {
        if (r.isDeposit())
            continue;
        update.bind(":whole", r.AmtPaid == r.Amount ? 1 : 0)
            .bind(":amt", r.AmtPaid)
            .bind(":feepaid", r.LFPaid != 0 ? 1 : 0)
            .bind(":pd", IsSettled(r.Amount - r.AmtPaid) ? "Yes" : "No")
            .bind(":xno", r.xNo)
            .exec();
    }
    Statement(store, "UPDATE balance SET LatestPayment = :lp WHERE TenantID = :id")
        .bind(":lp", today)
        .bind(":id", payment.TenantID)
        .exec();
    const qint64 xNo = Statement(store,
                                 "INSERT INTO payentry(Amount, xNote, TenantID, Method, Discount, xDate, CheckNo)"
                                 " VALUES(:amt, :nt, :id, :mtd, 0, :dt, :chk)")
                           .bind(":amt", payment.Amount)
                           .bind(":nt", payment.xNote)
                           .bind(":id", payment.TenantID)
                           .bind(":mtd", payment.Method)
                           .bind(":dt", payment.xDate)
                           .bind(":chk", payment.CheckNo)
                           .exec()
                           .lastInsertId();
    // Only this tenant's items and deposit changed.
    RecalculateBalances(store, {payment.TenantID});
    unit.commit();
    return xNo;
}

#include "PaymentDivision.h"

#include "Balances.h"
#include "Deposit.h"
#include "Refusal.h"
#include "Tenants.h"
#include "store/Clock.h"
#include "store/Statement.h"
#include "store/UnitOfWork.h"

#include <cmath>
#include <unordered_map>

void CheckPaymentTenant(Store& store, const QString& tenantId)
{
    if (tenantId.trimmed().isEmpty())
        throw Refusal("Tenant ID can not be blank");
    if (!TenantExists(store, tenantId))
        throw Refusal("Tenant ID does not exists");
}

void CheckPaymentAmount(double amount)
{
    if (!(amount > 0) || !std::isfinite(amount))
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
    // "+Paid" keeps SQLite on the tenant index instead of walking every open item.
    Statement items(store,
                    "SELECT xNo, BillID, Amount, AmtPaid, LFPaid, LateFee, DateDue FROM baldetail"
                    " WHERE TenantID = :id AND +Paid = 'No' ORDER BY xNo");
    items.bind(":id", tenantId).exec();
    while (items.next()) {
        const double A = items.number(2) - items.number(3);
        const double F = items.number(5) - items.number(4);
        const double T = A + F;
        double paid = 0, feePaid = 0;
        if (T < P) {
            paid = A;
            feePaid = F;
            P = P - T;
        } else if (A <= P) {
            // Also when T equals P: the fee stays unpaid and its money moves on.
            paid = A;
            P = P - A;
        } else {
            paid = P;
            P = 0;
        }
        division.rows.push_back({items.text(1), A, F, paid, feePaid, "No", items.date(6), items.integer(0)});
    }
    if (P > 0)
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
    // Only a fee this payment pays frees money (a negative LFPaid, a fee paid
    // beyond a since lowered rate, is left alone so the division keeps its sum).
    if (!(waived.LFPaid > 0))
        return;
    double Q = waived.LFPaid;
    waived.LateFee = 0;
    waived.LFPaid = 0;
    for (PayDivisionRow& r : division.rows) {
        if (!(Q > 0))
            break;
        if (r.isDeposit() || !(r.AmtPaid < r.Amount))
            continue;
        const double R = r.Amount - r.AmtPaid;
        // Covering the rest sets AmtPaid to Amount itself, so the item closes.
        if (Q >= R)
            r.AmtPaid = r.Amount;
        else
            r.AmtPaid = r.AmtPaid + Q;
        Q = Q - R;
    }
    if (Q > 0) {
        if (division.rows.back().isDeposit())
            division.rows.back().Amount += Q;
        else
            division.rows.push_back({DepositRowText, Q, 0, 0, 0, QString(), {}, 0});
    }
}

qint64 PostPaymentDivision(Store& store, const PayEntryRow& payment, const PaymentDivision& division)
{
    UnitOfWork unit(store);
    CheckPayEntry(store, payment);
    if (division.TenantID != payment.TenantID || division.Payment != payment.Amount)
        throw Refusal("The payment division does not belong to this payment; divide the payment again");

    // A division is proposed before it is reviewed; refuse it when its items
    // have been paid or changed since, rather than paying them twice.
    std::unordered_map<qint64, std::pair<double, double>> outstanding;
    // "+Paid" keeps SQLite on the tenant index instead of walking every open item.
    Statement open(store,
                   "SELECT xNo, Amount, AmtPaid, LateFee, LFPaid FROM baldetail"
                   " WHERE TenantID = :id AND +Paid = 'No'");
    open.bind(":id", payment.TenantID).exec();
    while (open.next())
        outstanding.emplace(open.integer(0),
                            std::pair(open.number(1) - open.number(2), open.number(3) - open.number(4)));
    for (const PayDivisionRow& r : division.rows) {
        if (r.isDeposit())
            continue;
        const auto it = outstanding.find(r.xNo);
        if (it == outstanding.end() || it->second.first != r.Amount || (r.LFPaid != 0 && it->second.second != r.LFPaid))
            throw Refusal("The tenant's open bills have changed since the payment was divided; divide the payment "
                          "again");
    }

    const QDate today = Clock::today();
    const double toDeposit = division.depositAmount();
    if (toDeposit > 0)
        AppendDepositMovement(store, payment.TenantID, DepositText::paymentOn(today), 0, toDeposit);

    // An item whose outstanding amount is covered gets AmtPaid = Amount
    // exactly (adding the outstanding part could miss it by a rounding), and
    // a late fee paid whole gets LFPaid = LateFee.
    Statement update(store,
                     "UPDATE baldetail SET"
                     " AmtPaid = CASE WHEN :covered = 1 THEN Amount ELSE coalesce(AmtPaid, 0) + :amt END,"
                     " LFPaid = CASE WHEN :feepaid = 1 THEN LateFee ELSE LFPaid END,"
                     " Paid = :pd WHERE xNo = :xno");
    for (const PayDivisionRow& r : division.rows) {
        if (r.isDeposit())
            continue;
        const bool covered = r.AmtPaid == r.Amount;
        update.bind(":covered", covered ? 1 : 0)
            .bind(":amt", r.AmtPaid)
            .bind(":feepaid", r.LFPaid != 0 ? 1 : 0)
            .bind(":pd", covered ? "Yes" : "No")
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

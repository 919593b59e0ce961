/*
 * Keeps security deposits as secdeposit rows of three kinds, Received, Deduction and Refund, which
 * readDeposits folds, oldest first, into each tenant's latest deposit. Receiving adds a Received
 * row. Returning checks the deposit and deductions, then, in one unit of work, debits the deposit
 * ledger by what the held money covers, charges each deduction as an item due on the return day,
 * links a Deduction row to that item, writes a Refund row for the rest and recalculates the
 * tenant's balance. The days allowed for a return live in the single leaseterms row;
 * DepositsOverdue uses them.
 */
#include "SecurityDeposits.h"
#include "SecurityDepositWrites.h"

#include "ledger/bills/BillTypes.h"
#include "ledger/bills/ChargingWrites.h"
#include "ledger/common/Dates.h"
#include "ledger/common/Refusal.h"
#include "ledger/deposit/BalanceWrites.h"
#include "ledger/deposit/DepositWrites.h"
#include "ledger/tenants/PrivateBills.h"
#include "ledger/tenants/Tenants.h"
#include "store/ServerStore.h"
#include "store/SqlDialect.h"
#include "store/Statement.h"
#include "store/UnitOfWork.h"
#include "store/Words.h"

#include <algorithm>

namespace {

// Values of secdeposit.Kind; readDeposits ignores a row of any other kind.
const QString Received = "Received";
const QString Deduction = "Deduction";
const QString Refund = "Refund";

// What the held money pays of the deductions goes through the deposit
// ledger, so that the items are paid as every item is paid from it.
const QString appliedText = "Security deposit applied";

// The movements of the tenants `where` picks, oldest first, each tenant's
// together, with what a deduction's item still owes; folded into each
// tenant's latest deposit. One reading along the index by tenant.
std::vector<SecurityDeposit> readDeposits(Store& store, const QString& where, const QVariantMap& values)
{
    // Column 5 is what a deduction's item still owes, Amount − AmtPaid, or 0 without a linked
    // item. The left join on tenant keeps the movements even where no tenant row is found.
    Statement q(store,
                "SELECT s.TenantID, s.xDate, s.Kind, s.xDesc, s.Amount,"
                " coalesce(b.Amount, 0) - coalesce(b.AmtPaid, 0), t.FirstName, t.LastName, t.MoveOut"
                " FROM secdeposit s LEFT JOIN baldetail b ON b.xNo = s.ItemNo"
                " LEFT JOIN tenant t ON t.ID = s.TenantID"
                " WHERE "
                    + where + " ORDER BY s.TenantID, s.xNo");
    for (auto it = values.begin(); it != values.end(); ++it)
        q.bind(it.key(), it.value());
    q.exec();
    std::vector<SecurityDeposit> out;
    while (q.next()) {
        const QString tenant = q.text(0);
        // Rows come grouped by TenantID, so a change of ID starts a new entry.
        if (out.empty() || out.back().TenantID != tenant) {
            SecurityDeposit d;
            d.TenantID = tenant;
            // Trimmed so that a missing first or last name leaves no stray space.
            d.name = QString("%1 %2").arg(q.text(6), q.text(7)).trimmed();
            d.MoveOut = q.date(8);
            out.push_back(d);
        }
        SecurityDeposit& d = out.back();
        const QString kind = q.text(2);
        const Money amount = q.money(4);
        if (kind == Received) {
            // A Received after a Refund starts over, keeping only tenant, name and move-out, so
            // earlier deductions and the refund drop out: each entry is the latest deposit.
            if (d.returned) { // a new deposit after a return
                const QDate moveOut = d.MoveOut;
                const QString name = d.name;
                d = SecurityDeposit{};
                d.TenantID = tenant;
                d.name = name;
                d.MoveOut = moveOut;
            }
            // The received day is that of the first Received of the current deposit; later ones
            // only add to the amount.
            if (d.receivedAmount.isZero())
                d.received = q.date(1);
            d.receivedAmount += amount;
        } else if (kind == Deduction) {
            d.deductions.push_back({q.text(3), amount});
            d.owed += q.money(5);
        } else if (kind == Refund) {
            // A later Refund, if any, would overwrite the day and the amount.
            d.returned = true;
            d.returnedOn = q.date(1);
            d.refund = amount;
        }
    }
    return out;
}

std::optional<SecurityDeposit> depositOf(Store& store, const QString& tenantId)
{
    // The condition picks one tenant, so there is at most one entry.
    std::vector<SecurityDeposit> one = readDeposits(store, "s.TenantID = :t", {{":t", tenantId}});
    if (one.empty())
        return std::nullopt;
    return one.front();
}

void insertMove(Store& store, const QString& tenantId, const QDate& day, const QString& kind, const QString& desc,
                Money amount, qint64 itemNo = 0)
{
    // An itemNo of 0 is stored as a typed integer NULL, not as 0.
    Statement(store,
              "INSERT INTO secdeposit(TenantID, xDate, Kind, xDesc, Amount, ItemNo)"
              " VALUES(:t, :d, :k, :x, :a, :i)",
              Writes{"secdeposit"})
        .bind(":t", tenantId)
        .bind(":d", day)
        .bind(":k", kind)
        .bind(":x", desc)
        .bind(":a", amount)
        .bind(":i", itemNo ? QVariant(itemNo) : QVariant(QMetaType::fromType<qint64>()))
        .exec();
}

// A deduction is an item of the tenant's: a name a bill has would make the
// posting and the late-fee passes take it for that bill's.
void checkDeduction(Store& store, const QString& tenantId, const SecurityDeduction& d)
{
    // The name is judged trimmed; the refusal points at the Deduction field.
    if (d.name.trimmed().isEmpty())
        throw Refusal(Words::tr("Deduction Name can not be empty"), "Deduction");
    RequireWidth("baldetail", "BillID", d.name.trimmed(), Words::tr("Deduction Name"));
    if (!d.amount.isPositive())
        throw Refusal(Words::tr("Deduction Amount of %1 must be higher than zero").arg(d.name.trimmed()), "Amount");
    RequireMoneyLimit(d.amount, Words::tr("Deduction Amount"));
    const QString name = d.name.trimmed();
    // Bill types are looked up by FindBillType; the tenant's private bills are compared ignoring
    // case, so "water" is refused when a private bill "Water" exists.
    bool billNamed = FindBillType(store, name).has_value();
    for (const PrivateBillRow& bill : PrivateBillsOf(store, tenantId))
        billNamed = billNamed || bill.BillID.compare(name, Qt::CaseInsensitive) == 0;
    if (billNamed)
        throw Refusal(Words::tr("A deduction can not be named %1: a bill has that name").arg(name), "Deduction");
}

} // namespace

Money SecurityDeposit::deducted() const
{
    Money total;
    for (const SecurityDeduction& d : deductions)
        total += d.amount;
    return total;
}

std::optional<SecurityDeposit> FindSecurityDeposit(Store& store, const QString& tenantId)
{
    return depositOf(store, tenantId.trimmed());
}

Money SecurityDepositHeld(Store& store, const QString& tenantId)
{
    const std::optional<SecurityDeposit> d = FindSecurityDeposit(store, tenantId);
    // Zero for a tenant with no secdeposit rows.
    return d ? d->held() : ZeroMoney;
}

std::vector<SecurityDeposit> SecurityDeposits(Store& store)
{
    // Every tenant with movements, in tenant-ID order.
    return readDeposits(store, "1 = 1", {});
}

void ReceiveSecurityDeposit(Store& store, const QString& tenant, Money amount, const QDate& day)
{
    // Everything that needs no reading is checked before the unit opens; the tenant's existence is
    // checked inside it.
    const QString tenantId = tenant.trimmed();
    if (tenantId.isEmpty())
        throw Refusal(Words::tr("Tenant ID can not be blank"), "TenantID");
    if (!amount.isPositive())
        throw Refusal(Words::tr("Security Deposit Amount must be higher than zero"), "Amount");
    RequireMoneyLimit(amount, Words::tr("Security Deposit Amount"));
    if (!day.isValid())
        throw Refusal(Words::tr("Date can not be empty"), "xDate");
    UnitOfWork unit(store);
    if (!TenantExists(store, tenantId))
        throw Refusal(RefusalText::unknownTenant(tenantId), "TenantID");
    // What is held may never pass the limit of an amount.
    RequireMoneyLimit(SecurityDepositHeld(store, tenantId) + amount, Words::tr("Security Deposit Amount"));
    // The description is stored in English, like the other ledger words.
    insertMove(store, tenantId, day, Received, "Security deposit received", amount);
    unit.commit();
}

SecurityDeposit ReturnSecurityDeposit(Store& store, const QString& tenant,
                                      const std::vector<SecurityDeduction>& deductions, const QDate& day)
{
    const QString tenantId = tenant.trimmed();
    if (tenantId.isEmpty())
        throw Refusal(Words::tr("Tenant ID can not be blank"), "TenantID");
    if (!day.isValid())
        throw Refusal(Words::tr("Date can not be empty"), "xDate");
    UnitOfWork unit(store);
    // A deleted tenant's ledger rows stay under its ID, but it has no
    // balance to charge deductions to: it is no tenant to return money to.
    if (!TenantExists(store, tenantId))
        throw Refusal(RefusalText::unknownTenant(tenantId), "TenantID");
    // `before` is the latest deposit only, as folded by readDeposits.
    const std::optional<SecurityDeposit> before = depositOf(store, tenantId);
    if (!before)
        throw Refusal(Words::tr("Tenant %1 holds no security deposit").arg(tenantId));
    if (before->returned)
        throw Refusal(Words::tr("The security deposit of %1 was returned on %2")
                          .arg(tenantId, DateText::shown(before->returnedOn)));
    // A return on the day the money came is allowed.
    if (day < before->received)
        throw Refusal(Words::tr("Return Date can not be before the deposit was received (%1)")
                          .arg(DateText::shown(before->received)),
                      "xDate");
    // The running total is checked after each deduction, so their sum stays within the limit, not
    // just each one.
    Money total;
    for (const SecurityDeduction& d : deductions) {
        checkDeduction(store, tenantId, d);
        total += d.amount;
        RequireMoneyLimit(total, Words::tr("Deduction Amount"));
    }
    const Money held = before->held();
    // Example: held 500.00, deductions 120.00 and 80.00: applied 200.00, refund 300.00. Held
    // 150.00, total 200.00: applied 150.00, refund 0, and 50.00 of the deductions is not covered
    // by the deposit.
    const Money applied = min(held, total);
    // Without deductions, or with nothing held, the deposit ledger gets no row.
    if (applied.isPositive()) {
        DepositWriter deposits(store);
        deposits.append(tenantId, appliedText, ZeroMoney, applied);
    }
    // Each deduction is charged due on the day of the return, the first
    // ones paid first, from the money applied.
    ItemCharger charger(store);
    for (const SecurityDeduction& d : deductions) {
        charger.charge({.TenantID = tenantId, .BillID = d.name.trimmed(), .Amount = d.amount, .DateDue = day});
        // Must follow charge directly: it reads the key of the last insert on this store, which is
        // the item just charged.
        const qint64 itemNo =
            Statement(store, "SELECT " + SqlDialect::lastInsertedKey(EngineOf(store))).scalar().toLongLong();
        insertMove(store, tenantId, day, Deduction, d.name.trimmed(), d.amount, itemNo);
    }
    // Written even when the refund is 0, since this row is what marks the deposit returned.
    insertMove(store, tenantId, day, Refund, "Security deposit refunded", held - applied);
    // Only this tenant's items and deposit changed, so only its balance is recalculated.
    RecalculateBalances(store, {tenantId});
    // Read inside the unit so the result includes the new rows; they were just written, so an
    // entry exists.
    SecurityDeposit after = *depositOf(store, tenantId);
    unit.commit();
    return after;
}

int DepositReturnDays(Store& store)
{
    const QVariant days = Statement(store, "SELECT DepositReturnDays FROM leaseterms LIMIT 1").scalar();
    // No leaseterms row, or a NULL in it, falls back to the default.
    return days.isNull() ? DefaultDepositReturnDays : days.toInt();
}

void CheckDepositReturnDays(int days)
{
    if (days < 1 || days > MaxDepositReturnDays)
        throw Refusal(
            Words::tr("Days to Return Deposits must be a whole number from 1 to %1").arg(MaxDepositReturnDays),
            "DepositReturnDays");
}

void SetDepositReturnDays(Store& store, int days)
{
    CheckDepositReturnDays(days);
    UnitOfWork unit(store);
    // Delete then insert, in one unit, keeps leaseterms at exactly one row.
    Statement(store, "DELETE FROM leaseterms", Writes{"leaseterms"}).exec();
    Statement(store, "INSERT INTO leaseterms(DepositReturnDays) VALUES(:d)", Writes{"leaseterms"})
        .bind(":d", days)
        .exec();
    unit.commit();
}

std::vector<SecurityDeposit> DepositsOverdue(Store& store, const QDate& today)
{
    // Example with 30 days: a tenant who moved out 31 or more days before today is overdue.
    // MoveOut is compared as ISO text.
    const QDate movedOutBy = today.addDays(-DepositReturnDays(store) - 1);
    std::vector<SecurityDeposit> out;
    for (SecurityDeposit& d :
         readDeposits(store,
                      "s.TenantID IN (SELECT ID FROM tenant WHERE MoveOut IS NOT NULL AND MoveOut <> ''"
                      " AND MoveOut <= :by)",
                      {{":by", movedOutBy.toString(Qt::ISODate)}}))
        if (d.held().isPositive())
            out.push_back(std::move(d));
    // Earliest move-out first; the stable sort keeps tenant-ID order among equal days.
    std::stable_sort(out.begin(), out.end(),
                     [](const SecurityDeposit& a, const SecurityDeposit& b) { return a.MoveOut < b.MoveOut; });
    return out;
}

/*
 * Reads, checks and writes a tenant's private bills in the privatebill table. Every write first
 * trims the bill name and runs the bill and late-fee checks, then writes inside a unit of work. A
 * new bill is posted for this month right after its row is stored. A changed bill takes its
 * private items and amount history along to a new name, records a new amount in that history and
 * carries it to the open items through ChangePrivateBillAmount. Rows are read and inserted by the
 * column order in `columns`.
 */
#include "PrivateBills.h"
#include "PrivateBillWrites.h"

#include "ledger/bills/PostingWrites.h"
#include "ledger/common/Dates.h"
#include "ledger/common/Refusal.h"
#include "ledger/common/StoredFlag.h"
#include "ledger/deposit/BalanceWrites.h"
#include "ledger/deposit/Deposit.h"
#include "ledger/deposit/DepositWrites.h"
#include "ledger/recalculation/LateFeeLimits.h"
#include "ledger/tenants/RentChangeWrites.h"
#include "ledger/tenants/Tenants.h"
#include "store/Clock.h"
#include "store/Statement.h"
#include "store/UnitOfWork.h"
#include "store/Words.h"

namespace {

// read() indexes by this order and the INSERT's VALUES list follows it, so a column added or moved
// must change all three together.
const char* const columns =
    "TenantID, BillID, Amount, DateDue, Latefee, UsePct, OnceLF, xDesc, GraceDays, LateFeeCap, CapPct";

// Maps a row selected with `columns` by position; a NULL LateFeeCap stays an empty optional, which
// means no cap.
PrivateBillRow read(const Statement& q)
{
    PrivateBillRow row{.TenantID = q.text(0),
                       .BillID = q.text(1),
                       .Amount = q.money(2),
                       .DateDue = int(q.integer(3)),
                       .Latefee = q.number(4),
                       .UsePct = StoredFlag::from(q.text(5)),
                       // The late-fee pass charges per day only where OnceLF is "No".
                       .OnceLF = StoredFlag::from(q.text(6), true),
                       .xDesc = q.text(7),
                       .GraceDays = int(q.integer(8)),
                       .CapPct = StoredFlag::from(q.text(10))};
    if (!q.value(9).isNull())
        row.LateFeeCap = q.number(9);
    return row;
}

// Matches the name exactly, with no trimming; scalar() gives an invalid value when no row is
// found.
bool billExists(Store& store, const QString& tenantId, const QString& billId)
{
    return Statement(store, "SELECT 1 FROM privatebill WHERE TenantID = :id AND BillID = :bid")
        .bind(":id", tenantId)
        .bind(":bid", billId)
        .scalar()
        .isValid();
}

// Binds every column of the row (and, for an update, the stored name).
void writeRow(Store& store, const PrivateBillRow& row, const QString& sql, const QString& originalName = {})
{
    // The INSERT has no :old placeholder, so the name is bound only when one is given for an
    // update.
    Statement q(store, sql, Writes{"privatebill"});
    if (!originalName.isEmpty())
        q.bind(":old", originalName);
    q.bind(":id", row.TenantID)
        .bind(":bid", row.BillID)
        .bind(":amt", row.Amount)
        .bind(":day", row.DateDue)
        .bind(":lf", row.Latefee)
        .bind(":pct", StoredFlag::word(row.UsePct))
        .bind(":once", StoredFlag::word(row.OnceLF))
        .bind(":desc", row.xDesc)
        .bind(":grace", row.GraceDays)
        .bind(":cap", row.LateFeeCap)
        .bind(":cappct", StoredFlag::word(row.CapPct))
        .exec();
}

void requireTenant(Store& store, const QString& tenantId)
{
    // An empty ID gets its own message rather than the unknown-tenant one.
    if (tenantId.isEmpty())
        throw Refusal(Words::tr("Tenant ID could not be empty "));
    if (!TenantExists(store, tenantId))
        throw Refusal(RefusalText::unknownTenant(tenantId));
}

// Bill names are stored without leading or trailing spaces.
PrivateBillRow trimmed(PrivateBillRow row)
{
    row.BillID = row.BillID.trimmed();
    return row;
}

void requireBill(Store& store, const QString& tenantId, const QString& billId)
{
    if (!billExists(store, tenantId, billId))
        throw Refusal(RefusalText::unknownPrivateBill(tenantId, billId));
}

} // namespace

std::vector<PrivateBillRow> PrivateBillsOf(Store& store, const QString& tenantId)
{
    // Ordered by rowid, so repeated reads list the bills in the same order.
    Statement q(store, QString("SELECT %1 FROM privatebill WHERE TenantID = :id ORDER BY rowid").arg(columns));
    q.bind(":id", tenantId).exec();
    std::vector<PrivateBillRow> rows;
    while (q.next())
        rows.push_back(read(q));
    return rows;
}

std::optional<PrivateBillRow> FindPrivateBill(Store& store, const QString& tenantId, const QString& billId)
{
    Statement q(store, QString("SELECT %1 FROM privatebill WHERE TenantID = :id AND BillID = :bid").arg(columns));
    q.bind(":id", tenantId).bind(":bid", billId).exec();
    // No row means the tenant has no bill of exactly that name.
    if (!q.next())
        return std::nullopt;
    return read(q);
}

// The checks run on the trimmed row, so " Rent " and "Rent" are the same name. The duplicate test
// is skipped only when the trimmed name equals `originalName`: an edit that keeps its name passes,
// while renaming to another bill's name is refused.
void CheckPrivateBill(Store& store, const PrivateBillRow& entered, const QString& originalName)
{
    const PrivateBillRow row = trimmed(entered);
    if (row.BillID.isEmpty())
        throw Refusal(Words::tr("Bill Name could not be empty"));
    if (!row.Amount.isPositive())
        throw Refusal(Words::tr("Amount must be higher than zero"));
    RequireMoneyLimit(row.Amount, Words::tr("Amount"));
    if (row.BillID != originalName && billExists(store, row.TenantID, row.BillID))
        throw Refusal(Words::tr("Bill Name is already used"));
    if (row.DateDue < 1 || row.DateDue > 28)
        throw Refusal(Words::tr("Due Date must be a day from 1 to 28, so that the bill falls due in every month"));
    RequireWidth("privatebill", "BillID", row.BillID, Words::tr("Bill Name"));
    RequireWidth("privatebill", "xDesc", row.xDesc, Words::tr("Description"));
}

void CheckPrivateBillLateFee(const PrivateBillRow& row)
{
    RequireLateFee(row.Latefee, row.UsePct);
    CheckLateFeeLimits(row.GraceDays, row.LateFeeCap, row.CapPct);
}

// `others` must not hold this row itself, since it would match its own name and be refused. The
// store check runs with no original name, so a name already stored under the tenant is refused
// too.
void CheckKeptPrivateBill(Store& store, const PrivateBillRow& row, const std::vector<PrivateBillRow>& others)
{
    CheckPrivateBill(store, row);
    for (const PrivateBillRow& other : others)
        if (other.BillID.trimmed() == row.BillID.trimmed())
            throw Refusal(Words::tr("Bill Name is already used"));
    CheckPrivateBillLateFee(row);
}

// The checks run before the unit of work opens. The tenant is not looked up here: StoreTenant
// inserts the tenant row before calling, and AddPrivateBill runs requireTenant first.
void InsertPrivateBill(Store& store, const PrivateBillRow& entered)
{
    const PrivateBillRow row = trimmed(entered);
    CheckPrivateBill(store, row);
    CheckPrivateBillLateFee(row);
    UnitOfWork unit(store);
    writeRow(
        store, row,
        QString(
            "INSERT INTO privatebill(%1) VALUES(:id, :bid, :amt, :day, :lf, :pct, :once, :desc, :grace, :cap, :cappct)")
            .arg(columns));
    // PostNewPrivateBill is given only the two IDs, so the row must already be written for it to
    // find.
    PostNewPrivateBill(store, row.TenantID, row.BillID);
    unit.commit();
}

// requireTenant runs before the insert because InsertPrivateBill does not look the tenant up;
// batch.finish() comes before the commit so the deferred recalculation is part of the same unit of
// work.
void AddPrivateBill(Store& store, const PrivateBillRow& entered)
{
    const PrivateBillRow row = trimmed(entered);
    UnitOfWork unit(store);
    DeferredBalances batch(store); // the bill's posting and the tenant's: one recalculation
    requireTenant(store, row.TenantID);
    InsertPrivateBill(store, row);
    PostPrivateBills(store, row.TenantID);
    batch.finish();
    unit.commit();
}

QString UpdatePrivateBill(Store& store, const QString& originalName, const PrivateBillRow& entered)
{
    const PrivateBillRow row = trimmed(entered);
    UnitOfWork unit(store);
    requireTenant(store, row.TenantID);
    const std::optional<PrivateBillRow> stored = FindPrivateBill(store, row.TenantID, originalName);
    // When no row was found, requireBill refuses with the unknown-bill message, so past this point
    // `stored` always holds the stored row.
    if (!stored)
        requireBill(store, row.TenantID, originalName);
    // Passing originalName lets an edit keep its name; the check sees the trimmed name.
    CheckPrivateBill(store, row, originalName);
    CheckPrivateBillLateFee(row);
    // Keyed by the old name, so the row keeps its tenant and takes the new name in one update.
    writeRow(store, row,
             "UPDATE privatebill SET BillID = :bid, Amount = :amt, DateDue = :day, Latefee = :lf, UsePct = :pct,"
             " OnceLF = :once, xDesc = :desc, GraceDays = :grace, LateFeeCap = :cap, CapPct = :cappct"
             " WHERE TenantID = :id AND BillID = :old",
             originalName);
    // A renamed bill takes its items along: they keep its late-fee terms, and
    // this month's item still counts as posted.
    // Its amounts' history goes along too.
    if (row.BillID != originalName)
        for (const auto& [sql, table] :
             {std::pair{"UPDATE baldetail SET BillID = :bid WHERE TenantID = :id AND BillID = :old AND EntryNo IS NULL",
                        "baldetail"},
              std::pair{"UPDATE rentchange SET BillID = :bid WHERE TenantID = :id AND BillID = :old", "rentchange"}})
            Statement(store, sql, Writes{table})
                .bind(":bid", row.BillID)
                .bind(":id", row.TenantID)
                .bind(":old", originalName)
                .exec();
    QString message;
    // Compared with the amount read before the write above. ChangeRentFrom runs only when a
    // history exists, so a bill without one gets none here; it sets privatebill.Amount to the
    // amount in force this month, which is row.Amount since the change starts this month. The new
    // name is used because the rename has already moved items and history.
    if (stored->Amount != row.Amount) {
        // A bill whose amounts have a history takes the new one from this month.
        if (!RentHistory(store, row.TenantID, row.BillID).empty())
            ChangeRentFrom(store, row.TenantID, row.BillID, row.Amount, Clock::today());
        message = ChangePrivateBillAmount(store, row.TenantID, row.BillID, row.Amount);
    }
    unit.commit();
    return message;
}

// Works inside one unit: it returns a message, not a throw, when this month's item is already
// paid; otherwise it collects the open items paid at least the new amount, sets every open item to
// the new amount, then closes the collected ones at it. Example with a new amount of 80: an open
// item with AmtPaid 100, LateFee 5, LFPaid 5 gets AmtPaid 80 and Paid 'Yes', and 20 goes to the
// deposit; with LFPaid 0 it stays open for its fee, and 20 still goes to the deposit.
QString ChangePrivateBillAmount(Store& store, const QString& tenantId, const QString& billId, Money newAmount)
{
    const QDate today = Clock::today();
    UnitOfWork unit(store);
    // Only items not made by a general bill entry (EntryNo IS NULL) and due within the current
    // calendar month count.
    const bool settled = Statement(
                             store,
                             "SELECT 1 FROM baldetail WHERE TenantID = :id AND BillID = :bid"
                             " AND DateDue >= :d1 AND DateDue <= :d2 AND Paid = 'Yes' AND EntryNo IS NULL LIMIT 1")
                             .bind(":id", tenantId)
                             .bind(":bid", billId)
                             .bind(":d1", FirstDayOfMonth(today))
                             .bind(":d2", LastDayOfMonth(today))
                             .scalar()
                             .isValid();
    if (settled) {
        unit.commit(); // nothing was written
        return Words::tr("%1 was already paid; this change will take effect from the next period").arg(billId);
    }

    // Items of which the new amount is paid are covered: their amount is
    // paid, they close unless a late fee is left on them, and any excess
    // goes back through the deposit.
    Statement over(store,
                   "SELECT xNo, AmtPaid, LateFee, LFPaid FROM baldetail WHERE TenantID = :id AND BillID = :bid"
                   " AND Paid = 'No' AND EntryNo IS NULL AND AmtPaid >= :amt ORDER BY xNo");
    over.bind(":id", tenantId).bind(":bid", billId).bind(":amt", newAmount).exec();
    // feeLeft holds when the item's late fee exceeds what was paid of it.
    struct Covered
    {
        qint64 xNo;
        Money paid;
        bool feeLeft;
    };
    std::vector<Covered> covered;
    while (over.next())
        covered.push_back({over.integer(0), over.money(1), over.money(2) > over.money(3)});

    // This reaches every open item of the bill, raised or lowered, not only the collected ones.
    Statement(store,
              "UPDATE baldetail SET Amount = :amt WHERE TenantID = :id AND BillID = :bid AND Paid = 'No'"
              " AND EntryNo IS NULL",
              Writes{"baldetail"})
        .bind(":id", tenantId)
        .bind(":bid", billId)
        .bind(":amt", newAmount)
        .exec();
    // Prepared once and rebound for each collected item.
    Statement close(store, "UPDATE baldetail SET AmtPaid = :amt, Paid = :pd WHERE xNo = :xno", Writes{"baldetail"});
    DepositWriter deposits(store);
    for (const Covered& c : covered) {
        close.bind(":amt", newAmount).bind(":pd", StoredFlag::word(!c.feeLeft)).bind(":xno", c.xNo).exec();
        // An item paid exactly the new amount closes with nothing sent to the deposit.
        if (c.paid > newAmount)
            deposits.append(tenantId, DepositText::billLowered(billId), ZeroMoney, c.paid - newAmount);
    }
    // The tenant's balance is recounted from the changed items before the commit.
    RecalculateBalances(store, {tenantId});
    unit.commit();
    return {};
}

// Only the privatebill and rentchange rows go; baldetail items stay. An unknown bill is refused
// before anything is deleted.
void DeletePrivateBill(Store& store, const QString& tenantId, const QString& billId)
{
    UnitOfWork unit(store);
    requireBill(store, tenantId, billId);
    for (const char* table : {"privatebill", "rentchange"})
        Statement(store, QString("DELETE FROM %1 WHERE TenantID = :id AND BillID = :bid").arg(table), Writes{table})
            .bind(":id", tenantId)
            .bind(":bid", billId)
            .exec();
    unit.commit();
}

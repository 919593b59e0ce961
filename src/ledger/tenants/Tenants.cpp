/*
 * Checks, stores and deletes tenants, and reports what a tenant owes and holds. StoreTenant
 * normalizes the row, runs CheckTenant and writes it in one unit of work with balance
 * recalculation deferred to the end. A new tenant gets its balance row and kept bills, while
 * changed lease dates go through settleLeaseDates and a late-fee recount; then the tenant's
 * private bills are posted. DeleteTenant removes the tenant's own rows but leaves its items,
 * payments and deposit entries, which HasKeptHistory later finds for a new tenant under the same
 * ID.
 */
#include "Tenants.h"
#include "TenantWrites.h"

#include "ledger/bills/BillTypeWrites.h"
#include "ledger/bills/ChargingWrites.h"
#include "ledger/bills/PostingWrites.h"
#include "ledger/common/Dates.h"
#include "ledger/common/Refusal.h"
#include "ledger/common/StoredFlag.h"
#include "ledger/deposit/BalanceWrites.h"
#include "ledger/deposit/Deposit.h"
#include "ledger/deposit/DepositWrites.h"
#include "ledger/deposit/SecurityDeposits.h"
#include "ledger/recalculation/LateFeeWrites.h"
#include "ledger/settings/MailSettings.h"
#include "ledger/tenants/Occupancy.h"
#include "ledger/tenants/PrivateBillWrites.h"
#include "ledger/tenants/RentChanges.h"
#include "ledger/tenants/TenantRegister.h"
#include "store/ServerStore.h"
#include "store/SqlDialect.h"
#include "store/Statement.h"
#include "store/UnitOfWork.h"
#include "store/Words.h"

#include <algorithm>
#include <map>

namespace {

// Insert and update share these placeholder names, so one binder serves both statements.
void writeRow(Store& store, const TenantRow& row, const char* sql)
{
    Statement(store, sql, Writes{"tenant"})
        .bind(":id", row.ID)
        .bind(":fn", row.FirstName)
        .bind(":ln", row.LastName)
        .bind(":em", row.Email)
        .bind(":nb", row.NotifyBy)
        .bind(":nd", row.NotifyBefore)
        .bind(":html", StoredFlag::word(row.SendHTML))
        .bind(":mi", row.MoveIn)
        .bind(":mo", row.MoveOut)
        .bind(":ref", row.PayRef)
        .exec();
}

// A changed move-in or move-out re-bills the months posted already whose
// days lived it changes, each as the posting would charge it now. An open
// item takes the new amount (and the due day of a month moved into); what
// was paid beyond a lowered amount goes to the deposit, and a month no
// longer lived in is taken back. A closed item stays paid: a raise is
// charged as an item of the difference. Months before the bill's first
// posted month stay as they are, as months after its newest are the
// catch-up's.
void settleLeaseDates(Store& store, const TenantRow& before, const TenantRow& row)
{
    // One private item of the tenant; open is true when Paid does not read as a yes.
    struct Item
    {
        qint64 xNo;
        QDate due;
        Money amount, paid, fee, feePaid;
        bool open;
    };
    // The query orders items by xNo, so oldest first means lowest xNo first.
    struct Month
    {
        std::vector<Item> items; // oldest first
    };
    // Amount and due day come from the privatebill row, repeated on each joined item row.
    struct Bill
    {
        Money amount;
        int day = 1;
        std::map<QDate, Month> months; // by first day
    };
    std::map<QString, Bill> bills;
    // The inner join reaches only items of bills the tenant still has, and EntryNo IS NULL leaves
    // out items from general bill entries. A bill with no items is not loaded, so each loaded bill
    // has at least one month.
    Statement q(store,
                "SELECT p.BillID, p.Amount, p.DateDue, d.xNo, d.DateDue, d.Amount, d.AmtPaid, d.LateFee, d.LFPaid,"
                " d.Paid FROM privatebill p JOIN baldetail d ON d.TenantID = p.TenantID AND d.BillID = p.BillID"
                " AND d.EntryNo IS NULL WHERE p.TenantID = :id ORDER BY d.xNo");
    q.bind(":id", row.ID).exec();
    while (q.next()) {
        Bill& bill = bills[q.text(0)];
        bill.amount = q.money(1);
        bill.day = int(q.integer(2));
        const QDate due = q.date(4);
        bill.months[FirstDayOfMonth(due)].items.push_back(
            {q.integer(3), due, q.money(5), q.money(6), q.money(7), q.money(8), !StoredFlag::from(q.text(9))});
    }

    const auto histories = RentHistories(store, row.ID);
    DepositWriter deposits(store);
    ItemCharger charger(store);
    Statement remove(store, "DELETE FROM baldetail WHERE xNo = :xno", Writes{"baldetail"});
    Statement write(store,
                    "UPDATE baldetail SET Amount = :amt, AmtPaid = :paid, Paid = :pd, DateDue = :due WHERE xNo = :xno",
                    Writes{"baldetail"});
    for (auto& [billId, bill] : bills) {
        // The walk covers every month from the first to the newest posted, including months with
        // no item between them; bill.months[month] below creates an empty entry for those.
        const QDate first = bill.months.begin()->first, newest = bill.months.rbegin()->first;
        const auto history = histories.find({row.ID, billId});
        for (QDate month = first; month <= newest; month = month.addMonths(1)) {
            const QDate end = LastDayOfMonth(month);
            const int days = DaysOccupied(month, end, row.MoveIn, row.MoveOut);
            // A month whose days lived are the same under the old and the new dates is left alone.
            if (days == DaysOccupied(month, end, before.MoveIn, before.MoveOut))
                continue;
            const Money full = history == histories.end() ? bill.amount
                                                          : AmountInForce(history->second, month, bill.amount);
            // Example: June 2026 (30 days) with a full amount of 300 and a move-out changed from
            // none to 2026-06-10: days go from 30 to 10 and the target is 300 × 10 ÷ 30 = 100. A
            // month with no days lived gets a target of zero.
            const Money target = days == 0 ? ZeroMoney : Prorated(full, days, month.daysInMonth());
            // Example: a due day of 1 and a move-in of 2026-06-15 give a due date of 2026-06-15
            // for June.
            QDate due = DayOfMonth(month.year(), month.month(), bill.day);
            if (row.MoveIn.isValid() && due < row.MoveIn)
                due = row.MoveIn;
            std::vector<Item>& items = bill.months[month].items;
            Money charged;
            for (const Item& item : items)
                charged += item.amount;

            // A raise goes onto the newest open item in memory; the loop below writes it, since an
            // open item is rewritten even when nothing is taken from it.
            if (target > charged) {
                const auto open = std::find_if(items.rbegin(), items.rend(), [](const Item& i) { return i.open; });
                if (open != items.rend()) {
                    open->amount += target - charged;
                } else {
                    // Posted today: a raise of a month past owes its fee from today.
                    charger.charge({.TenantID = row.ID, .BillID = billId, .Amount = target - charged, .DateDue = due});
                }
            }
            // A lower amount is taken from the newest items first; what
            // was paid on what is taken goes back to the deposit.
            Money cut = charged > target ? charged - target : ZeroMoney;
            for (auto item = items.rbegin(); item != items.rend(); ++item) {
                // Example: a target of 100 against one item of 300 paid in full: cut is 200, the
                // item keeps 100, 200 goes to the deposit, and it stays settled if its fee is
                // paid. With a target of 0 all 300 is taken, the item is deleted and its 300 paid
                // goes to the deposit.
                const Money taken = min(cut, item->amount);
                cut -= taken;
                if (taken == item->amount && taken.isPositive()) {
                    remove.bind(":xno", item->xNo).exec();
                    // Both the amount and the late fee paid go back, since the item with its fee
                    // is gone.
                    if ((item->paid + item->feePaid).isPositive())
                        deposits.append(row.ID, DepositText::billRemoved(billId), ZeroMoney,
                                        item->paid + item->feePaid);
                    continue;
                }
                item->amount -= taken;
                // What was paid is capped at the lowered amount; the part above it goes to the
                // deposit.
                const Money paid = min(item->paid, item->amount);
                if (item->paid > paid)
                    deposits.append(row.ID, DepositText::billLowered(billId), ZeroMoney, item->paid - paid);
                // An item counts as paid only when both its amount and its late fee are covered.
                const bool settled = paid >= item->amount && item->feePaid >= item->fee;
                if (!taken.isPositive() && !item->open)
                    continue; // a closed item the change does not reach stays as it is
                // An open item still owing takes the new due day; a settled or closed item keeps
                // its own.
                write.bind(":amt", item->amount)
                    .bind(":paid", paid)
                    .bind(":pd", StoredFlag::word(settled))
                    .bind(":due", item->open && !settled ? due : item->due)
                    .bind(":xno", item->xNo)
                    .exec();
            }
        }
    }
}

// The names step's checks on a normalized row.
void checkNames(Store& store, const TenantRow& row, bool isNew)
{
    // The checks run in order: ID present, ID width, first name present, both name widths, then,
    // for a new tenant only, an ID not yet taken. The last name may be empty.
    if (row.ID.isEmpty())
        throw Refusal(Words::tr("Tenant ID field can not be empty"), "ID");
    RequireWidth("tenant", "ID", row.ID, Words::tr("Tenant ID"));
    if (row.FirstName.isEmpty())
        throw Refusal(Words::tr("First Name field can not be empty"), "FirstName");
    RequireWidth("tenant", "FirstName", row.FirstName, Words::tr("First Name"));
    RequireWidth("tenant", "LastName", row.LastName, Words::tr("Last Name"));
    if (isNew && TenantExists(store, row.ID))
        throw Refusal(Words::tr("Tenant ID was already taken, try to use another one"), "ID");
}

} // namespace

const QStringList& NotifyByChoices()
{
    // Built once; these are the spellings NormalizedTenant maps to.
    static const QStringList choices = {"E-mail", "Printer", "Printed"};
    return choices;
}

// Trims the names and address, stores the payment reference in upper case, and maps NotifyBy to a
// choice's own spelling when it matches one ignoring case and outer spaces: " e-mail " becomes
// "E-mail". A value that matches none is kept as entered, for CheckTenant to judge. Dates and
// flags pass through unchanged.
TenantRow NormalizedTenant(const TenantRow& row)
{
    TenantRow out = row;
    out.ID = row.ID.trimmed();
    out.FirstName = row.FirstName.trimmed();
    out.LastName = row.LastName.trimmed();
    out.Email = row.Email.trimmed();
    out.PayRef = row.PayRef.trimmed().toUpper();
    for (const QString& choice : NotifyByChoices())
        if (row.NotifyBy.trimmed().compare(choice, Qt::CaseInsensitive) == 0)
            out.NotifyBy = choice;
    return out;
}

std::optional<TenantRow> FindTenant(Store& store, const QString& id)
{
    // Columns in the order TenantRowAt reads them.
    Statement q(store,
                "SELECT ID, FirstName, LastName, Email, NotifyBy, NotifyBefore, SendHTML, MoveIn, MoveOut, PayRef"
                " FROM tenant WHERE ID = :id");
    q.bind(":id", id).exec();
    if (!q.next())
        return std::nullopt;
    return TenantRowAt(q);
}

bool TenantExists(Store& store, const QString& id)
{
    // The ID is compared exactly.
    return Statement(store, "SELECT 1 FROM tenant WHERE ID = :id").bind(":id", id).scalar().isValid();
}

void CheckTenantNames(Store& store, const TenantRow& row, bool isNew)
{
    checkNames(store, NormalizedTenant(row), isNew);
}

void CheckTenantEmail(const QString& email)
{
    // The width is checked on the text as given; an empty address passes.
    RequireWidth("tenant", "Email", email, Words::tr("Email"));
    if (!email.trimmed().isEmpty() && !IsMailAddress(email.trimmed()))
        throw Refusal(Words::tr("Email %1 is not an e-mail address").arg(email), "Email");
}

// Works on the normalized row. An edited tenant must exist, and its stored row lets an unchanged
// NotifyBy value pass even when it matches no choice. A move-out on the move-in day is allowed,
// and so is an empty NotifyBefore.
void CheckTenant(Store& store, const TenantRow& entered, bool isNew)
{
    const TenantRow row = NormalizedTenant(entered);
    checkNames(store, row, isNew);
    const std::optional<TenantRow> stored = isNew ? std::nullopt : FindTenant(store, row.ID);
    if (!isNew && !stored)
        throw Refusal(RefusalText::unknownTenant(row.ID));
    // An address stored before it was checked is kept while it is not changed.
    if (!stored || row.Email != stored->Email)
        CheckTenantEmail(row.Email);
    const bool keptAsStored = stored && row.NotifyBy == stored->NotifyBy;
    if (!row.NotifyBy.isEmpty() && !NotifyByChoices().contains(row.NotifyBy) && !keptAsStored)
        throw Refusal(Words::tr("Notify By must be one of %1").arg(NotifyByChoices().join(", ")), "NotifyBy");
    if (row.NotifyBefore && (*row.NotifyBefore < 0 || *row.NotifyBefore > MaxNotifyBefore))
        throw Refusal(Words::tr("Notify Day must be a whole number from 0 to %1").arg(MaxNotifyBefore), "NotifyBefore");
    if (row.MoveIn.isValid() && row.MoveOut.isValid() && row.MoveOut < row.MoveIn)
        throw Refusal(Words::tr("Move-out Date can not be before the Move-in Date"), "MoveOut");
    CheckPaymentReference(store, row);
}

// Checks the reference's width and spaces, then skips the clash checks when the stored tenant
// already has the same reference. Otherwise no other tenant may have it as its stored PayRef or as
// its ID in any case; and, unless the reference is the ID itself, no other tenant may hold this ID
// as its PayRef or share it in any case while having no PayRef.
void CheckPaymentReference(Store& store, const TenantRow& entered)
{
    const TenantRow row = NormalizedTenant(entered);
    RequireWidth("tenant", "PayRef", row.PayRef, Words::tr("Payment reference"));
    if (row.PayRef.contains(' '))
        throw Refusal(Words::tr("Payment reference can not hold spaces"), "PayRef");
    const QString reference = PaymentReferenceOf(row);
    // Books kept before references were unique in any letter case may hold
    // a clash ("ab1" and "AB1"); it is kept while the reference stays.
    if (const std::optional<TenantRow> stored = FindTenant(store, row.ID);
        stored && PaymentReferenceOf(NormalizedTenant(*stored)) == reference)
        return;
    // Another tenant's own reference (stored in upper case) or its ID, in any
    // letter case; all found by index.
    Statement taken(store,
                    "SELECT ID, PayRef FROM tenant WHERE ID <> :id AND (PayRef = :upper OR upper(ID) = upper(:ref))"
                    " LIMIT 1");
    taken.bind(":id", row.ID).bind(":upper", reference.toUpper()).bind(":ref", reference).exec();
    if (taken.next()) {
        const QString other = taken.text(0);
        // Example: a reference "AB1" found as tenant X's PayRef "AB1" reports the reference of X;
        // found as the ID "ab1" of a tenant whose PayRef is "Z9", it reports the ID.
        throw Refusal((taken.text(1) == reference.toUpper() || taken.text(1).isEmpty()
                           ? Words::tr("Payment reference %1 is the reference of tenant %2")
                           : Words::tr("Payment reference %1 is the ID of tenant %2"))
                          .arg(reference, other),
                      "PayRef");
    }
    // With a reference of its own, the tenant's ID must not be another's reference either.
    if (reference == row.ID)
        return;
    // With no row, scalar() gives an invalid value, which toString turns into an empty text, so
    // the check below passes.
    const QString quoting = Statement(store,
                                      "SELECT ID FROM tenant WHERE ID <> :id AND (PayRef = :upper"
                                      " OR (upper(ID) = upper(:id) AND coalesce(PayRef, '') = '')) LIMIT 1")
                                .bind(":id", row.ID)
                                .bind(":upper", row.ID.toUpper())
                                .scalar()
                                .toString();
    if (!quoting.isEmpty())
        throw Refusal(Words::tr("Tenant ID %1 is the payment reference of tenant %2").arg(row.ID, quoting), "PayRef");
}

// True when any of the four tables holds a row under the ID, whether or not a tenant row exists.
bool HasKeptHistory(Store& store, const QString& id)
{
    return Statement(store,
                     "SELECT EXISTS(SELECT 1 FROM baldetail WHERE TenantID = :id)"
                     " OR EXISTS(SELECT 1 FROM payentry WHERE TenantID = :id)"
                     " OR EXISTS(SELECT 1 FROM deposit WHERE TenantID = :id)"
                     " OR EXISTS(SELECT 1 FROM tenantbill WHERE TenantID = :id)")
        .bind(":id", id)
        .scalar()
        .toBool();
}

void StoreTenant(Store& store, const TenantRow& entered, bool isNew, const std::vector<PrivateBillRow>& newBills,
                 bool takeOver)
{
    const TenantRow row = NormalizedTenant(entered);
    UnitOfWork unit(store);
    // Each bill's posting recalculates the balance: once, at the end, is enough.
    DeferredBalances batch(store);
    CheckTenant(store, row, isNew);
    // A new tenant would silently inherit a deleted one's bills and payments.
    if (isNew && !takeOver && HasKeptHistory(store, row.ID))
        throw KeptHistoryRefusal(row.ID);

    if (isNew) {
        // The new tenant's balance row starts at 0.
        Statement(store, "INSERT INTO balance(TenantID, Balance) VALUES(:id, 0)", Writes{"balance"})
            .bind(":id", row.ID)
            .exec();
        // The PropertyNo subquery yields the lowest xNo only when exactly one property exists;
        // with none or several, HAVING drops the row and the value is NULL.
        writeRow(store, row,
                 // Where the books hold one property, every tenant lives there.
                 "INSERT INTO tenant(ID, FirstName, LastName, Email, NotifyBy, NotifyBefore, SendHTML, MoveIn,"
                 " MoveOut, PayRef, PropertyNo) VALUES(:id, :fn, :ln, :em, :nb, :nd, :html, :mi, :mo, :ref,"
                 " (SELECT min(xNo) FROM property HAVING count(*) = 1))");
        // Each kept bill is a copy given the stored ID; InsertPrivateBill checks it and posts its
        // first month.
        for (PrivateBillRow bill : newBills) {
            bill.TenantID = row.ID;
            InsertPrivateBill(store, bill);
        }
    } else {
        // CheckTenant has already refused an unknown ID, so the stored row is present; it is read
        // before the update so the old dates can be compared.
        const TenantRow before = *FindTenant(store, row.ID);
        writeRow(store, row,
                 "UPDATE tenant SET FirstName = :fn, LastName = :ln, Email = :em, NotifyBy = :nb,"
                 " NotifyBefore = :nd, SendHTML = :html, MoveIn = :mi, MoveOut = :mo, PayRef = :ref WHERE ID = :id");
        // Only a change of either lease date re-bills; settleLeaseDates compares the days lived
        // under the old and the new dates.
        if (row.MoveIn != before.MoveIn || row.MoveOut != before.MoveOut) {
            settleLeaseDates(store, before, row);
            // A due day moved with the move-in counts its late fee anew.
            RecalculatePrivateLateFees(store, row.ID);
        }
    }
    // A tenant without private bills has nothing to post (a register read in
    // adds many such tenants, one after another); one that took over kept
    // items owes them.
    if (Statement(store, "SELECT 1 FROM privatebill WHERE TenantID = :id LIMIT 1")
            .bind(":id", row.ID)
            .scalar()
            .isValid())
        PostPrivateBills(store, row.ID);
    else if (isNew && takeOver)
        RecalculateBalances(store, QStringList{row.ID});
    // Finishing before the commit keeps the deferred recalculation in this unit.
    batch.finish();
    unit.commit();
}

TenantPosition PositionOf(Store& store, const QString& id)
{
    const Engine engine = EngineOf(store);
    // For each open item, the unpaid amount and the unpaid fee are each floored at 0 before
    // summing, with NULLs as 0; greatest is spelled per engine. Example: Amount 100, AmtPaid 120,
    // LateFee 5, LFPaid 0 counts 5.
    const QString owed = "sum(" + SqlDialect::greatest(engine, "coalesce(Amount, 0) - coalesce(AmtPaid, 0)", "0")
        + " + " + SqlDialect::greatest(engine, "coalesce(LateFee, 0) - coalesce(LFPaid, 0)", "0") + ")";
    const Money owes = Money::fromStored(
        Statement(store, "SELECT " + owed + " FROM baldetail WHERE TenantID = :id AND Paid = 'No'")
            .bind(":id", id)
            .scalar());
    return {owes, DepositBalance(store, id), SecurityDepositHeld(store, id)};
}

std::vector<std::pair<QString, Money>> OwedByTenant(Store& store)
{
    // Unlike PositionOf, the terms are not floored, and a NULL in any of the four columns makes
    // that item count 0: the same item as above counts -15 here. Tenants with no open items are
    // not listed.
    Statement q(store,
                "SELECT TenantID, sum(coalesce(Amount - AmtPaid + LateFee - LFPaid, 0)) FROM baldetail"
                " WHERE Paid = 'No' GROUP BY TenantID");
    q.exec();
    std::vector<std::pair<QString, Money>> owed;
    while (q.next())
        owed.emplace_back(q.text(0), q.money(1));
    return owed;
}

QString TenantText::position(const QString& id, const TenantPosition& p)
{
    QString ledger;
    // Builds the sentence from the nonzero parts; with everything zero it returns an empty text.
    // Example: nothing owed or held and a security deposit of 50 gives only the security-deposit
    // sentence.
    if (!p.owes.isZero() && !p.holds.isZero())
        ledger = Words::tr("%1 owes %2 and holds %3 in deposit").arg(id, FormatMoney(p.owes), FormatMoney(p.holds));
    else if (!p.owes.isZero())
        ledger = Words::tr("%1 owes %2").arg(id, FormatMoney(p.owes));
    else if (!p.holds.isZero())
        ledger = Words::tr("%1 holds %2 in deposit").arg(id, FormatMoney(p.holds));
    if (p.security.isZero())
        return ledger;
    if (ledger.isEmpty())
        return Words::tr("A security deposit of %1 is held for %2").arg(FormatMoney(p.security), id);
    return Words::tr("%1, and a security deposit of %2 is held for the tenant").arg(ledger, FormatMoney(p.security));
}

QString TenantText::keptHistory(const QString& id)
{
    return Words::tr("%1 was used by a deleted tenant whose bills and payments are kept.").arg(id);
}

QString TenantText::takeOverQuestion(const QString& id)
{
    return Words::tr("%1 was used by a deleted tenant whose bills and payments are kept. Give them to this new tenant?")
        .arg(id);
}

QString TenantText::deleteQuestion(const QString& id, const TenantPosition& p)
{
    return Words::tr("%1. Delete the tenant?").arg(position(id, p));
}

// Keeps the ID in m_id beside the message.
KeptHistoryRefusal::KeptHistoryRefusal(const QString& id) :
    Refusal(Words::tr("%1 was used by a deleted tenant whose bills and payments are kept. Choose another ID, or give "
                      "them to the new tenant.")
                .arg(id)),
    m_id(id)
{}

// Refuses an unknown ID, unassigns each bill type, then deletes the balance, privatebill,
// rentchange and tenant rows in one unit. Items, payments and deposit entries are kept, so
// HasKeptHistory finds them for a later tenant with this ID.
void DeleteTenant(Store& store, const QString& id)
{
    UnitOfWork unit(store);
    if (!TenantExists(store, id))
        throw Refusal(RefusalText::unknownTenant(id));
    // Every later bill of the tenant's types is divided among the others.
    for (const QString& code : AssignedTypesOf(store, id))
        UnassignTenant(store, code, id);
    for (const auto& [table, key] : {std::pair{"balance", "TenantID"}, std::pair{"privatebill", "TenantID"},
                                     std::pair{"rentchange", "TenantID"}, std::pair{"tenant", "ID"}})
        Statement(store, QString("DELETE FROM %1 WHERE %2 = :id").arg(table, key), Writes{table})
            .bind(":id", id)
            .exec();
    unit.commit();
}

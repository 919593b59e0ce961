/*
 * Enters a general bill. `EnterGeneralBill` checks the input, `RecordGeneralBill` stores the
 * `billentry` row with its period, and `DivideGeneralBill` charges each tenant assigned to the
 * bill, in `tenantbill`, an item carrying that row's number. A shared bill type splits the amount
 * evenly by `DivBy`, or by the days each sharer lived there in the period. Any other bill charges
 * every assigned tenant the whole amount. The period defaults to the calendar month of the due
 * date.
 */
#include "BillEntries.h"
#include "BillEntryWrites.h"

#include "ledger/bills/BillTypes.h"
#include "ledger/bills/ChargingWrites.h"
#include "ledger/common/Dates.h"
#include "ledger/common/Refusal.h"
#include "ledger/common/StoredFlag.h"
#include "ledger/deposit/Deposit.h"
#include "ledger/settings/ProtectionWrites.h"
#include "ledger/tenants/Occupancy.h"
#include "store/Clock.h"
#include "store/Statement.h"
#include "store/UnitOfWork.h"
#include "store/Words.h"

#include <algorithm>
#include <vector>

void CheckBillEntryCode(const QString& code)
{
    // Only a blank code is refused here; the caller checks next that the type exists.
    if (code.trimmed().isEmpty())
        throw Refusal(Words::tr("Bill ID can not be blank"));
}

void CheckBillStatus(const QString& status)
{
    if (status != "UNPAID" && status != "PAID" && status != "PARTIAL")
        throw Refusal(Words::tr("Status must be UNPAID, PAID or PARTIAL"));
}

bool HasEntryInMonth(Store& store, const QString& code, const QDate& dueDate)
{
    // The test is on `xDate`, the day an entry was made, within the calendar month of the given
    // due date.
    return Statement(store,
                     "SELECT 1 FROM billentry WHERE xDate >= :d1 AND xDate <= :d2"
                     " AND BillID = :id LIMIT 1")
        .bind(":d1", FirstDayOfMonth(dueDate))
        .bind(":d2", LastDayOfMonth(dueDate))
        .bind(":id", code)
        .scalar()
        .isValid();
}

void DivideGeneralBill(Store& store, const QString& code, Money amount, const QDate& dueDate, qint64 entryNo,
                       const QDate& entered, const QDate& from, const QDate& to)
{
    UnitOfWork unit(store);
    // The sharers in tenant-ID order, which hands out the cents left over;
    // the items are charged in the order the tenants were assigned.
    Statement sharers(store,
                      "SELECT b.TenantID, b.rowid, t.MoveIn, t.MoveOut FROM tenantbill b"
                      " LEFT JOIN tenant t ON t.ID = b.TenantID WHERE b.BillID = :id ORDER BY b.TenantID");
    sharers.bind(":id", code).exec();
    std::vector<std::pair<qint64, Charge>> items;
    std::vector<int> days; // of the period each sharer lived there
    const BillPeriod period = PeriodOf(dueDate, from, to);
    while (sharers.next()) {
        items.push_back({sharers.integer(1),
                         {.TenantID = sharers.text(0),
                          .BillID = code,
                          .Amount = amount,
                          .DateDue = dueDate,
                          .EntryNo = entryNo,
                          .Posted = entered}});
        days.push_back(DaysOccupied(period.from, period.to, sharers.date(2), sharers.date(3)));
    }

    Statement type(store, "SELECT Shared, DivBy, ByDays FROM billtype WHERE xCode = :id");
    type.bind(":id", code).exec();
    // With no `billtype` row, or a type that is not shared, each sharer keeps the whole amount and
    // `Shared` stays unset.
    if (type.next() && StoredFlag::from(type.text(0))) {
        const qint64 divBy = type.integer(1);
        if (divBy <= 0)
            throw Refusal(Words::tr("The bill type %1 is shared, but no tenants are assigned to it, so the bill "
                                    "cannot be divided. Assign its tenants first.")
                              .arg(code));
        const bool byDays = StoredFlag::from(type.text(2));
        // Dividing by days needs at least one day occupied, since every weight being 0 leaves
        // nothing to split by.
        if (byDays && std::all_of(days.begin(), days.end(), [](int d) { return d == 0; }))
            throw Refusal(Words::tr("None of the tenants of %1 lived there from %2 to %3, so the bill cannot be "
                                    "divided by days occupied")
                              .arg(code, DateText::shown(period.from), DateText::shown(period.to)));
        // DivBy is the number of sharers (every assignment recounts it).
        const std::vector<Money> shares = byDays ? SplitByWeights(amount, days) : amount.split(int(divBy));
        for (size_t i = 0; i < items.size(); ++i) {
            // Shares are handed out in tenant-ID order. When fewer shares than sharers come back,
            // the remaining sharers take the last share.
            items[i].second.Amount = i < shares.size() ? shares[i] : shares.back();
            items[i].second.Shared = true;
        }
        // A sharer who did not live there in the period owes nothing of it.
        if (byDays)
            for (size_t i = items.size(); i-- > 0;)
                if (days[i] == 0)
                    items.erase(items.begin() + std::ptrdiff_t(i));
    }
    // After the shares are handed out in ID order, the items are reordered by `tenantbill` rowid,
    // so charges are made in the order the tenants were assigned.
    std::sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    ItemCharger charger(store);
    for (const auto& [order, item] : items)
        charger.charge(item);
    unit.commit();
}

BillPeriod PeriodOf(const QDate& dueDate, const QDate& from, const QDate& to)
{
    // For a due date of 15 Mar 2026 with no dates given, the period is 1 Mar to 31 Mar 2026.
    // Either end given alone replaces only that end.
    return {from.isValid() ? from : FirstDayOfMonth(dueDate), to.isValid() ? to : LastDayOfMonth(dueDate)};
}

qint64 RecordGeneralBill(Store& store, const QString& code, Money amount, const QDate& dueDate, const QDate& entryDate,
                         const QString& status, const QDate& from, const QDate& to)
{
    UnitOfWork unit(store);
    const BillPeriod period = PeriodOf(dueDate, from, to);
    if (period.to < period.from)
        throw Refusal(Words::tr("The bill's period can not end before it begins"));
    // The row first, so that every item divided from it carries its number.
    const qint64 xNo = Statement(store,
                                 "INSERT INTO billentry(BillID, Amount, xDueDate, xDate, XMonth, XYear, xStatus, xFrom,"
                                 " xTo) VALUES(:id, :amt, :xdd, :xdt, :xmonth, :xyear, :st, :from, :to)",
                                 Writes{"billentry"})
                           .bind(":id", code)
                           .bind(":amt", amount)
                           .bind(":xdd", dueDate)
                           .bind(":xdt", entryDate)
                           .bind(":xmonth", dueDate.month())
                           .bind(":xyear", dueDate.year())
                           .bind(":st", status)
                           .bind(":from", period.from)
                           .bind(":to", period.to)
                           .exec()
                           .lastInsertId();
    // The period passed on is the resolved one, so a sharer's days are counted over the same dates
    // the row stores.
    DivideGeneralBill(store, code, amount, dueDate, xNo, entryDate, period.from, period.to);
    LogServerAction(store, LogStatus::BillEntry);
    unit.commit();
    return xNo;
}

qint64 EnterGeneralBill(Store& store, const BillEntryInput& entry)
{
    CheckBillEntryCode(entry.BillID);
    UnitOfWork unit(store);
    if (!BillTypeExists(store, entry.BillID))
        throw Refusal(Words::tr("Bill ID does not exist"));
    if (!entry.xDueDate.isValid())
        throw Refusal(Words::tr("Due Date is not a valid date"));
    // `again` skips only this check, and the amount and status checks still apply.
    if (!entry.again && HasEntryInMonth(store, entry.BillID, entry.xDueDate))
        throw Refusal(BillEntryText::secondEntryRefusal());
    if (!entry.Amount.isPositive())
        throw Refusal(Words::tr("Bill Amount must be higher than zero"));
    RequireMoneyLimit(entry.Amount, Words::tr("Bill Amount"));
    // An empty status passes unchecked and is stored empty.
    if (!entry.xStatus.isEmpty()) // none chosen
        CheckBillStatus(entry.xStatus);

    // The entry date is always today by the clock; the input gives no way to set it.
    const qint64 xNo = RecordGeneralBill(store, entry.BillID, entry.Amount, entry.xDueDate, Clock::today(),
                                         entry.xStatus, entry.xFrom, entry.xTo);
    unit.commit();
    return xNo;
}

QString BillEntryText::secondEntryRefusal()
{
    return Words::tr(
        "It is not recommended that you add the same bill type twice. If this bill comes twice a month, we "
        "suggest you add two separate bill types. Give --again to enter it anyway.");
}

QString BillEntryText::secondEntryQuestion()
{
    return Words::tr(
        "It is not recommended that you add the same bill type twice. If this bill comes twice a month, we "
        "suggest you add two separate bill types. Enter it anyway?");
}

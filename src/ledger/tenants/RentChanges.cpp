/*
 * Keeps the history of a private bill's amount in the rentchange table and answers which amount
 * applies in a month. RentHistories reads it sorted oldest first, RentHistory picks one bill's
 * list from that map, and AmountInForce walks such a list. ChangeRentFrom writes a change, then
 * sets privatebill.Amount to what the updated history gives for the current month.
 */
#include "RentChanges.h"
#include "RentChangeWrites.h"

#include "ledger/common/Dates.h"
#include "ledger/common/Refusal.h"
#include "ledger/tenants/PrivateBills.h"
#include "store/Clock.h"
#include "store/Statement.h"
#include "store/UnitOfWork.h"
#include "store/Words.h"

// Reads the tenant's whole history and keeps one bill's; an empty vector when that bill never
// changed.
std::vector<RentChangeRow> RentHistory(Store& store, const QString& tenantId, const QString& billId)
{
    const auto all = RentHistories(store, tenantId);
    const auto found = all.find({tenantId, billId});
    return found == all.end() ? std::vector<RentChangeRow>{} : found->second;
}

// Relies on the list being oldest first. Example: history (no month, 100), (2026-03-01, 120),
// (2026-07-01, 130): for 2026-05-01 the result is 120, for 2026-01-01 it is 100, and an empty list
// gives `fallback`.
Money AmountInForce(const std::vector<RentChangeRow>& history, const QDate& month, Money fallback)
{
    Money amount = fallback;
    for (const RentChangeRow& change : history) // oldest first: the last one begun holds
        if (!change.xFrom.isValid() || change.xFrom <= month)
            amount = change.Amount;
    return amount;
}

std::map<std::pair<QString, QString>, std::vector<RentChangeRow>> RentHistories(Store& store, const QString& tenantId)
{
    // The amount before every change (no month) sorts first.
    Statement q(store,
                QString("SELECT TenantID, BillID, xFrom, Amount FROM rentchange%1"
                        " ORDER BY TenantID, BillID, coalesce(xFrom, '')")
                    .arg(tenantId.isEmpty() ? "" : " WHERE TenantID = :id"));
    // Bound only when the WHERE clause holds the placeholder.
    if (!tenantId.isEmpty())
        q.bind(":id", tenantId);
    q.exec();
    std::map<std::pair<QString, QString>, std::vector<RentChangeRow>> all;
    while (q.next())
        all[{q.text(0), q.text(1)}].push_back({q.date(2), q.money(3)});
    return all;
}

void ChangeRentFrom(Store& store, const QString& tenantId, const QString& billId, Money amount, const QDate& from)
{
    UnitOfWork unit(store);
    const std::optional<PrivateBillRow> bill = FindPrivateBill(store, tenantId, billId);
    if (!bill)
        throw Refusal(RefusalText::unknownPrivateBill(tenantId, billId));
    if (!amount.isPositive())
        throw Refusal(Words::tr("Amount must be higher than zero"));
    RequireMoneyLimit(amount, Words::tr("Amount"));
    if (!from.isValid())
        throw Refusal(Words::tr("From must be a month, such as 2026-07"));
    // A change always starts on the first day of its month, so a second change dated within the
    // same month gets the same xFrom and replaces the first.
    const QDate month = FirstDayOfMonth(from);
    // The first change stores the current amount with no month before it, so months before the
    // change keep that amount.
    if (RentHistory(store, tenantId, billId).empty())
        Statement(store,
                  "INSERT INTO rentchange(TenantID, BillID, xFrom, Amount, xDate)"
                  " VALUES(:id, :bid, NULL, :amt, :today)",
                  Writes{"rentchange"})
            .bind(":id", tenantId)
            .bind(":bid", billId)
            .bind(":amt", bill->Amount)
            .bind(":today", Clock::today())
            .exec();
    Statement(store, "DELETE FROM rentchange WHERE TenantID = :id AND BillID = :bid AND xFrom = :from",
              Writes{"rentchange"})
        .bind(":id", tenantId)
        .bind(":bid", billId)
        .bind(":from", month)
        .exec();
    Statement(store,
              "INSERT INTO rentchange(TenantID, BillID, xFrom, Amount, xDate)"
              " VALUES(:id, :bid, :from, :amt, :today)",
              Writes{"rentchange"})
        .bind(":id", tenantId)
        .bind(":bid", billId)
        .bind(":from", month)
        .bind(":amt", amount)
        .bind(":today", Clock::today())
        .exec();
    // Example: a bill of 100 raised to 120 from next month keeps 100 here, as the history gives
    // 100 for this month; a change from this or a past month sets 120. The fallback is never used,
    // since the history holds at least the row just inserted.
    const Money now = AmountInForce(RentHistory(store, tenantId, billId), FirstDayOfMonth(Clock::today()), amount);
    Statement(store, "UPDATE privatebill SET Amount = :amt WHERE TenantID = :id AND BillID = :bid",
              Writes{"privatebill"})
        .bind(":id", tenantId)
        .bind(":bid", billId)
        .bind(":amt", now)
        .exec();
    unit.commit();
}

/*
 * Builds the rent roll from one query of tenants, then fills in the rent, the deposit credit and
 * the deposit held by looking each tenant up in a hash from tenant ID to position. Each table is
 * read once, and rows of tenants that were not listed, such as those of another property, are
 * skipped. It also lists the leases whose move-out falls in the coming days.
 */
#include "RentRoll.h"

#include "ledger/common/Dates.h"
#include "ledger/deposit/SecurityDeposits.h"
#include "ledger/tenants/Occupancy.h"
#include "ledger/tenants/RentChanges.h"
#include "store/Statement.h"

#include <QHash>

namespace {

QString nameOf(const QString& first, const QString& last)
{
    // Trimmed so that a missing first or last name leaves no stray space.
    return QString("%1 %2").arg(first, last).trimmed();
}

} // namespace

std::vector<RentRollLine> ReadRentRoll(Store& store, const QDate& day, qint64 propertyNo)
{
    const QDate first = FirstDayOfMonth(day);
    const QDate last = LastDayOfMonth(day);
    std::vector<RentRollLine> lines;
    // Maps a tenant ID to its index in lines; the later passes skip any ID not found here.
    QHash<QString, int> at;
    {
        Statement q(store,
                    "SELECT t.ID, t.FirstName, t.LastName, t.MoveIn, t.MoveOut, p.Name, u.Name, b.Balance"
                    " FROM tenant t LEFT JOIN property p ON p.xNo = t.PropertyNo"
                    " LEFT JOIN unit u ON u.xNo = t.UnitNo LEFT JOIN balance b ON b.TenantID = t.ID"
                    " WHERE :p = 0 OR t.PropertyNo = :p ORDER BY t.ID");
        q.bind(":p", propertyNo).exec();
        while (q.next()) {
            RentRollLine l;
            l.TenantID = q.text(0);
            l.name = nameOf(q.text(1), q.text(2));
            l.MoveIn = q.date(3);
            l.MoveOut = q.date(4);
            l.Property = q.text(5);
            l.Unit = q.text(6);
            // The stored balance has the opposite sign to the amount due: a stored 50.00 shows as
            // -50.00 due, meaning the tenant is in credit.
            l.balanceDue = -q.money(7);
            at.insert(l.TenantID, int(lines.size()));
            lines.push_back(l);
        }
    }
    // The rent: each private bill at its amount in force in the month, for
    // a tenant who lives there in it.
    const auto histories = RentHistories(store);
    {
        Statement q(store, "SELECT TenantID, BillID, Amount FROM privatebill");
        q.exec();
        while (q.next()) {
            const auto found = at.constFind(q.text(0));
            if (found == at.constEnd())
                continue;
            RentRollLine& l = lines[*found];
            // A tenant who lives none of the month's days gets no rent from any bill.
            if (DaysOccupied(first, last, l.MoveIn, l.MoveOut) == 0)
                continue;
            const Money amount = q.money(2);
            const auto history = histories.find({q.text(0), q.text(1)});
            // Without a rent history the stored amount counts; otherwise the amount in force on
            // the month's first day, with the stored amount as the fallback. The amounts of
            // several bills add up.
            l.rent += history == histories.end() ? amount : AmountInForce(history->second, first, amount);
        }
    }
    // The credit: the latest running balance of each tenant's deposit ledger.
    {
        // Keeps only each tenant's row with the highest xNo, which holds the latest running
        // balance.
        Statement q(store,
                    "SELECT d.TenantID, d.Balance FROM deposit d"
                    " JOIN (SELECT TenantID, max(xNo) AS x FROM deposit GROUP BY TenantID) m ON d.xNo = m.x");
        q.exec();
        while (q.next())
            if (const auto found = at.constFind(q.text(0)); found != at.constEnd())
                lines[*found].credit = q.money(1);
    }
    for (const SecurityDeposit& d : SecurityDeposits(store))
        if (const auto found = at.constFind(d.TenantID); found != at.constEnd())
            lines[*found].depositHeld = d.held();
    return lines;
}

std::vector<LeaseEnding> LeasesEnding(Store& store, const QDate& today, int days)
{
    Statement q(store,
                "SELECT ID, FirstName, LastName, MoveOut FROM tenant"
                " WHERE MoveOut >= :from AND MoveOut <= :to ORDER BY MoveOut, ID");
    // Both ends are included: with days 60 it lists move-outs from today through the 60th day
    // after.
    q.bind(":from", today).bind(":to", today.addDays(days)).exec();
    std::vector<LeaseEnding> out;
    while (q.next())
        out.push_back({q.text(0), nameOf(q.text(1), q.text(2)), q.date(3)});
    return out;
}

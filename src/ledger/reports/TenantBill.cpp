/*
 * Builds tenants' bills from the books. readBills reads the tenant rows first, then hands each
 * open item, stored balance and newest deposit to its tenant through an ID-to-position index, and
 * copies the single landlord row into every bill. ReadTenantBill narrows each query to one tenant
 * and refuses an unknown ID. ReadTenantBills reads every tenant and, when given a property, keeps
 * only that property's tenants. The BillLine and TenantBill methods derive the sums, dates and
 * texts a bill prints from these fields alone.
 */
#include "TenantBill.h"

#include "ledger/common/Money.h"
#include "ledger/common/Refusal.h"
#include "ledger/common/StoredFlag.h"
#include "ledger/properties/Properties.h"
#include "ledger/settings/Place.h"
#include "store/Statement.h"
#include "store/Words.h"

#include <QHash>
#include <QSet>

namespace {

Landlord readLandlord(Store& store)
{
    // With no settings row, the landlord stays empty: no name, address, contact or account.
    Landlord l;
    Statement q(store,
                "SELECT FirstName, LastName, EmailName, Address, City, State, Zip, EmailAddress, Phone,"
                " NoteOnBill, IBAN, BIC FROM optional LIMIT 1");
    q.exec();
    if (!q.next())
        return l;
    // When neither a first nor a last name is stored, the mail sender's name stands in.
    l.name = TenantName(q.text(0), q.text(1));
    if (l.name.isEmpty())
        l.name = q.text(2).trimmed();
    l.address = AddressLines(q.text(3), q.text(4), q.text(5), q.text(6));
    if (!q.text(7).trimmed().isEmpty())
        l.contact << Words::tr("E-mail: %1").arg(q.text(7).trimmed());
    if (!q.text(8).trimmed().isEmpty())
        l.contact << Words::tr("Phone: %1").arg(q.text(8).trimmed());
    l.NoteOnBill = q.text(9);
    l.IBAN = q.text(10).trimmed();
    l.BIC = q.text(11).trimmed();
    return l;
}

// Reads the bills of every tenant, or of the one tenant `only` names: each
// table is read once, its rows handed to their tenant.
std::vector<TenantBill> readBills(Store& store, const QString* only)
{
    // The filter fills the lowest placeholder left in the SQL. :id is bound only when the filter
    // was added, and the statement is executed before it is returned.
    auto statement = [&](const QString& sql, const char* column) {
        Statement q(store, sql.arg(only ? QString(" AND %1 = :id").arg(column) : QString()));
        if (only)
            q.bind(":id", *only);
        q.exec();
        return q;
    };

    std::vector<TenantBill> bills;
    // Maps a tenant ID to its position in bills. Pointers from billOf stay valid because bills
    // does not grow after the tenant loop.
    QHash<QString, size_t> index;
    Statement tenants = statement("SELECT ID, FirstName, LastName, Email, NotifyBy, NotifyBefore, SendHTML,"
                                  " PayRef FROM tenant WHERE 1 = 1%1 ORDER BY ID",
                                  "ID");
    while (tenants.next()) {
        TenantBill bill;
        bill.TenantID = tenants.text(0);
        bill.FirstName = tenants.text(1);
        bill.LastName = tenants.text(2);
        bill.Email = tenants.text(3).trimmed();
        bill.NotifyBy = tenants.text(4);
        bill.NotifyBefore = int(tenants.integer(5));
        bill.SendHTML = StoredFlag::from(tenants.text(6));
        bill.PayRef = tenants.text(7);
        index.insert(bill.TenantID, bills.size());
        bills.push_back(std::move(bill));
    }
    // With no tenant, or an ID no tenant has, the other tables are not read at all.
    if (bills.empty())
        return bills;
    // Returns null for rows of a tenant that was not read, such as another tenant when only one is
    // asked for.
    auto billOf = [&](const QString& id) -> TenantBill* {
        const auto found = index.constFind(id);
        return found == index.constEnd() ? nullptr : &bills[*found];
    };

    // For one tenant, "+b.Paid" keeps SQLite on the tenant index instead of
    // walking every open item of the books. A line says what it is for: the
    // bill type's description, else the tenant's private bill's, else its name;
    // and what was waived of its fee (found by the waivers' item index).
    Statement items = statement(QString("SELECT b.TenantID, b.xNo, b.BillID,"
                                        " coalesce(nullif(t.xDesc, ''), nullif(p.xDesc, ''), b.BillID), b.DateDue,"
                                        " b.Amount, b.LateFee, b.AmtPaid, b.LFPaid, b.Shared,"
                                        " (SELECT coalesce(sum(w.Amount), 0) FROM waiver w WHERE w.ItemNo = b.xNo)"
                                        " FROM baldetail b"
                                        " LEFT JOIN billtype t ON t.xCode = b.BillID"
                                        " LEFT JOIN privatebill p ON p.TenantID = b.TenantID AND p.BillID = b.BillID"
                                        " WHERE %1b.Paid = 'No'%2 ORDER BY b.DateDue, b.xNo")
                                    .arg(only ? "+" : ""),
                                "b.TenantID");
    // The first %1 already took "+" or nothing, so the tenant filter fills %2. For one tenant the
    // clause reads "WHERE +b.Paid = 'No' AND b.TenantID = :id". Rows arrive by due date, then item
    // number, and each bill's lines keep that order.
    while (items.next()) {
        auto money = [&](int column) { return items.money(column); };
        BillLine line{items.integer(1), items.text(2), items.text(3),
                      items.date(4),    money(5),      money(6),
                      money(7),         money(8),      StoredFlag::from(items.text(9)),
                      money(10)};
        // An item with nothing left to pay is not billed, should one read as open.
        if (!line.amountOwed().isPositive() && !line.feeOwed().isPositive())
            continue;
        if (TenantBill* bill = billOf(items.text(0)))
            bill->lines.push_back(std::move(line));
    }

    // If a tenant has several balance rows, the last one read stands.
    Statement balances = statement("SELECT TenantID, Balance, LatestPayment FROM balance WHERE 1 = 1%1", "TenantID");
    while (balances.next())
        if (TenantBill* bill = billOf(balances.text(0))) {
            bill->Balance = balances.money(1);
            bill->LatestPayment = balances.date(2);
        }

    // The newest deposit row of each tenant holds the tenant's deposit.
    Statement deposits = statement("SELECT TenantID, Balance FROM deposit WHERE xNo IN"
                                   " (SELECT max(xNo) FROM deposit WHERE 1 = 1%1 GROUP BY TenantID)",
                                   "TenantID");
    while (deposits.next())
        if (TenantBill* bill = billOf(deposits.text(0)))
            bill->Deposit = deposits.money(1);

    // The landlord is read once and copied into every bill.
    const Landlord landlord = readLandlord(store);
    for (TenantBill& bill : bills)
        bill.landlord = landlord;
    return bills;
}

} // namespace

// Each part is trimmed and the joined text is trimmed again. "Ann" and "" give "Ann"; two empty
// parts give "".
QString TenantName(const QString& firstName, const QString& lastName)
{
    return (firstName.trimmed() + ' ' + lastName.trimmed()).trimmed();
}

QString TenantBill::name() const
{
    return TenantName(FirstName, LastName);
}

QString TenantBill::salutation() const
{
    const QString shown = name();
    return Words::tr("Dear %1,").arg(shown.isEmpty() ? TenantID : shown);
}

QString BillLine::describedInFull() const
{
    // Both notes may apply at once; they are then joined by "; " inside one pair of parentheses
    // after the description.
    QStringList said;
    if (feeOnly())
        said << Words::tr("late fee only");
    if (FeeWaived.isPositive())
        said << Words::tr("late fee of %1 waived").arg(FormatMoneyParens(FeeWaived));
    return said.isEmpty() ? Description : QString("%1 (%2)").arg(Description, said.join("; "));
}

Money TenantBill::totalDue() const
{
    // Sums owed() over the lines, so both the amount and the fee left on each line count.
    Money sum;
    for (const BillLine& l : lines)
        sum += l.owed();
    return sum;
}

Money TenantBill::balanceDue() const
{
    // Example: 500 due with a deposit of 800 gives -300, a credit.
    return totalDue() - Deposit;
}

QDate TenantBill::payBy() const
{
    // Lines without a valid due date are passed over; the earliest valid date wins.
    QDate first;
    for (const BillLine& l : lines)
        if (l.DateDue.isValid() && (!first.isValid() || l.DateDue < first))
            first = l.DateDue;
    return first;
}

bool TenantBill::hasItemDueBy(const QDate& today) const
{
    // A negative NotifyBefore counts as 0. With today 1 March and 5 days of notice, an item due by
    // 6 March makes this true, and so does any item already overdue.
    const QDate last = today.addDays(std::max(NotifyBefore, 0));
    for (const BillLine& l : lines)
        if (l.DateDue.isValid() && l.DateDue <= last)
            return true;
    return false;
}

TenantBill ReadTenantBill(Store& store, const QString& tenantId)
{
    // Passing the ID narrows every query to that one tenant.
    std::vector<TenantBill> bills = readBills(store, &tenantId);
    if (bills.empty())
        throw Refusal(RefusalText::unknownTenant(tenantId));
    return std::move(bills.front());
}

std::vector<TenantBill> ReadTenantBills(Store& store, qint64 propertyNo)
{
    // Every tenant is read first and then filtered, so ID order is kept; a propertyNo of 0 keeps
    // all tenants.
    std::vector<TenantBill> bills = readBills(store, nullptr);
    if (propertyNo) {
        const QStringList ids = TenantsOfProperty(store, propertyNo);
        const QSet<QString> living(ids.begin(), ids.end());
        std::erase_if(bills, [&](const TenantBill& b) { return !living.contains(b.TenantID); });
    }
    return bills;
}

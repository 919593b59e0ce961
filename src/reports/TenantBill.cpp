/*
 * Reads tenants' bills from the store and answers a few questions about one bill. ReadTenantBill
 * and ReadTenantBills both go through readBills, which reads the tenant table first and maps each
 * TenantID to its place in the result. Open items, stored balances and newest deposits are then
 * each read in one query and handed to the tenant they name; rows whose tenant was not read are
 * dropped. Every bill gets the same NoteOnBill.
 */
#include "TenantBill.h"

#include "ledger/Money.h"
#include "ledger/Refusal.h"
#include "store/Statement.h"

#include <QHash>
#include <numeric>

namespace {

// Reads the bills of every tenant, or of the one tenant `only` names: each
// table is read once, its rows handed to their tenant.
std::vector<TenantBill> readBills(Store& store, const QString* only)
{
    // Each SQL text leaves its last free placeholder for the tenant filter: with `only` it gets "
    // AND <column> = :id" and :id is bound, else it is emptied, so "WHERE 1%1" reads "WHERE 1" and
    // matches every row.
    auto statement = [&](const QString& sql, const char* column) {
        Statement q(store, sql.arg(only ? QString(" AND %1 = :id").arg(column) : QString()));
        if (only)
            q.bind(":id", *only);
        q.exec();
        return q;
    };

    std::vector<TenantBill> bills;
    // Holds indices, not pointers, because push_back may move the vector; billOf takes the pointer
    // only after every tenant is in.
    QHash<QString, size_t> index;
    Statement tenants = statement("SELECT ID, FirstName, LastName, Email, NotifyBy, NotifyBefore, SendHTML"
                                  " FROM tenant WHERE 1%1 ORDER BY ID",
                                  "ID");
    while (tenants.next()) {
        TenantBill bill;
        bill.TenantID = tenants.text(0);
        bill.FirstName = tenants.text(1);
        bill.LastName = tenants.text(2);
        bill.Email = tenants.text(3).trimmed();
        bill.NotifyBy = tenants.text(4);
        bill.NotifyBefore = int(tenants.integer(5));
        bill.SendHTML = tenants.text(6) == "Yes";
        index.insert(bill.TenantID, bills.size());
        bills.push_back(std::move(bill));
    }
    // With no tenant read nothing else is queried; ReadTenantBill turns this empty result into a
    // refusal.
    if (bills.empty())
        return bills;
    auto billOf = [&](const QString& id) -> TenantBill* {
        const auto found = index.constFind(id);
        return found == index.constEnd() ? nullptr : &bills[*found];
    };

    // For one tenant, "+b.Paid" keeps SQLite on the tenant index instead of
    // walking every open item of the books.
    Statement items = statement(QString("SELECT b.TenantID, b.BillID, t.xDesc, b.Amount - b.AmtPaid, b.DateDue,"
                                        " b.LateFee - b.LFPaid, b.Shared FROM baldetail b"
                                        " LEFT JOIN billtype t ON t.xCode = b.BillID"
                                        " WHERE %1b.Paid = 'No'%2 ORDER BY b.DateDue, b.xNo")
                                    .arg(only ? "+" : ""),
                                "b.TenantID");
    // The outer arg fills %1 with "+" or nothing, leaving %2 as the lowest placeholder for the
    // statement lambda's filter. The amounts read are what is still unpaid.
    while (items.next()) {
        const double amount = items.number(3);
        const double lateFee = items.number(5);
        // An item with nothing left to pay is not billed, should one read as open.
        if (!Money::nearest(amount).isPositive() && !Money::nearest(lateFee).isPositive())
            continue;
        if (TenantBill* bill = billOf(items.text(0)))
            bill->lines.push_back(
                {items.text(1), items.text(2), amount, items.date(4), lateFee, items.text(6) == "Yes"});
    }

    // A tenant without a balance row keeps Balance 0, and one without a deposit row keeps Deposit
    // 0.
    Statement balances = statement("SELECT TenantID, Balance FROM balance WHERE 1%1", "TenantID");
    while (balances.next())
        if (TenantBill* bill = billOf(balances.text(0)))
            bill->Balance = balances.number(1);

    // The newest deposit row of each tenant holds the tenant's deposit.
    Statement deposits = statement("SELECT TenantID, Balance FROM deposit WHERE xNo IN"
                                   " (SELECT max(xNo) FROM deposit WHERE 1%1 GROUP BY TenantID)",
                                   "TenantID");
    while (deposits.next())
        if (TenantBill* bill = billOf(deposits.text(0)))
            bill->Deposit = deposits.number(1);

    // Read once and copied to every bill.
    const QString note = Statement(store, "SELECT NoteOnBill FROM optional LIMIT 1").scalar().toString();
    for (TenantBill& bill : bills)
        bill.NoteOnBill = note;
    return bills;
}

} // namespace

QString TenantBill::salutation() const
{
    // Each name is trimmed before joining and the whole after, so " Ann " with no last name gives
    // "Dear Ann"; two blank names fall back to the ID.
    const QString name = (FirstName.trimmed() + ' ' + LastName.trimmed()).trimmed();
    return "Dear " + (name.isEmpty() ? TenantID : name);
}

double TenantBill::totalAmount() const
{
    return std::accumulate(lines.begin(), lines.end(), 0.0,
                           [](double sum, const BillLine& l) { return sum + l.Amount; });
}

double TenantBill::totalLateFee() const
{
    return std::accumulate(lines.begin(), lines.end(), 0.0,
                           [](double sum, const BillLine& l) { return sum + l.LateFee; });
}

QString TenantBill::summaryLine() const
{
    return QString("Your balance: %1    Your deposit: %2").arg(FormatMoneyParens(Balance), FormatMoneyParens(Deposit));
}

bool TenantBill::hasItemDueBy(const QDate& today) const
{
    // Negative notice counts as none. With 5 days' notice an item due 5 days after today counts
    // and one due 6 days after does not; overdue items count, and items without a valid due date
    // never do.
    const QDate last = today.addDays(std::max(NotifyBefore, 0));
    for (const BillLine& l : lines)
        if (l.DateDue.isValid() && l.DateDue <= last)
            return true;
    return false;
}

TenantBill ReadTenantBill(Store& store, const QString& tenantId)
{
    // Filtered by the ID, so the first bill is that tenant's.
    std::vector<TenantBill> bills = readBills(store, &tenantId);
    if (bills.empty())
        throw Refusal(RefusalText::unknownTenant(tenantId));
    return std::move(bills.front());
}

std::vector<TenantBill> ReadTenantBills(Store& store)
{
    return readBills(store, nullptr);
}

#include "IncomeStatement.h"

#include "ledger/expenses/Expenses.h"
#include "ledger/properties/Properties.h"
#include "store/Statement.h"
#include "store/StoredMoney.h"
#include "store/Words.h"

#include <map>

namespace {

using StoredMoney::centsOr0;

// The only property's number where the books hold one, else NULL.
const char* const onlyProperty = "(SELECT min(xNo) FROM property HAVING count(*) = 1)";

// The form's captions of its expense lines.
QString lineCaption(int line)
{
    static const char* const captions[] = {QT_TRANSLATE_NOOP("Words", "Advertising"),
                                           QT_TRANSLATE_NOOP("Words", "Auto and travel"),
                                           QT_TRANSLATE_NOOP("Words", "Cleaning and maintenance"),
                                           QT_TRANSLATE_NOOP("Words", "Commissions"),
                                           QT_TRANSLATE_NOOP("Words", "Insurance"),
                                           QT_TRANSLATE_NOOP("Words", "Legal and other professional fees"),
                                           QT_TRANSLATE_NOOP("Words", "Management fees"),
                                           QT_TRANSLATE_NOOP("Words", "Mortgage interest paid to banks, etc."),
                                           QT_TRANSLATE_NOOP("Words", "Other interest"),
                                           QT_TRANSLATE_NOOP("Words", "Repairs"),
                                           QT_TRANSLATE_NOOP("Words", "Supplies"),
                                           QT_TRANSLATE_NOOP("Words", "Taxes"),
                                           QT_TRANSLATE_NOOP("Words", "Utilities"),
                                           QT_TRANSLATE_NOOP("Words", "Depreciation expense or depletion"),
                                           QT_TRANSLATE_NOOP("Words", "Other")};
    return line >= FirstTaxLine && line <= LastTaxLine ? Words::tr(captions[line - FirstTaxLine]) : QString();
}

} // namespace

Money IncomeAndExpenses::totalIncome() const
{
    Money sum = lateFees;
    for (const IncomeLine& l : income)
        sum += l.Amount;
    return sum;
}

Money IncomeAndExpenses::totalExpenses() const
{
    Money sum;
    for (const ExpenseLine& l : expenses)
        sum += l.Amount;
    return sum;
}

namespace {

// What was paid of the period's items, by the tenants' property and bill.
struct PropertyIncome
{
    qint64 propertyNo = 0;
    QString BillID;
    QString Description;
    qint64 paid = 0; // cents
    qint64 fees = 0;
};

// One pass over the items, along the index by tenant that holds every column
// read; the tenants' sums then meet their property (a few rows a tenant).
std::vector<PropertyIncome> readIncome(Store& store, const ReportPeriod& period)
{
    Statement q(store,
                "SELECT " + PropertyOfTenantSql("t")
                    + " AS prop, g.BillID, max(bt.xDesc), sum(g.paid), sum(g.fees) FROM (SELECT TenantID, BillID, sum("
                    + centsOr0("AmtPaid") + ") AS paid, sum(" + centsOr0("LFPaid")
                    + ") AS fees FROM baldetail WHERE DateDue >= :d1 AND DateDue <= :d2 GROUP BY TenantID, BillID) g"
                      " LEFT JOIN tenant t ON t.ID = g.TenantID LEFT JOIN billtype bt ON bt.xCode = g.BillID"
                      " GROUP BY prop, g.BillID ORDER BY g.BillID, prop");
    q.bind(":d1", period.start()).bind(":d2", period.end()).exec();
    std::vector<PropertyIncome> rows;
    while (q.next())
        rows.push_back({q.integer(0), q.text(1), q.text(2), q.integer(3), q.integer(4)});
    return rows;
}

// The income lines of one property (or all, 0): each bill's paid amounts,
// the late fees on their own.
void addIncome(IncomeAndExpenses& out, const std::vector<PropertyIncome>& rows, qint64 propertyNo)
{
    for (const PropertyIncome& r : rows) {
        if (propertyNo && r.propertyNo != propertyNo)
            continue;
        out.lateFees += Money::fromCents(r.fees);
        if (!r.paid)
            continue;
        if (!out.income.empty() && out.income.back().BillID == r.BillID)
            out.income.back().Amount += Money::fromCents(r.paid);
        else
            out.income.push_back({r.BillID, r.Description, Money::fromCents(r.paid)});
    }
}

void addExpenses(Store& store, IncomeAndExpenses& out, const ReportPeriod& period, qint64 propertyNo);

} // namespace

IncomeAndExpenses ReadIncomeAndExpenses(Store& store, const ReportPeriod& period, qint64 propertyNo)
{
    IncomeAndExpenses out;
    addIncome(out, readIncome(store, period), propertyNo);
    addExpenses(store, out, period, propertyNo);
    return out;
}

namespace {

void addExpenses(Store& store, IncomeAndExpenses& out, const ReportPeriod& period, qint64 propertyNo)
{
    const QString category = QString("coalesce(pb.CategoryNo, (SELECT min(xNo) FROM category WHERE TaxLine = 17))");
    const QString property = QString("coalesce(pb.PropertyNo, bt.PropertyNo, %1)").arg(onlyProperty);
    Statement expenses(
        store,
        "SELECT c.TaxLine, c.Name, sum(x.cents) FROM ("
        " SELECT CategoryNo AS cat, "
            + centsOr0("Amount")
            + " AS cents FROM expense WHERE xDate >= :d1 AND xDate <= :d2 AND (:p = 0 OR PropertyNo = :p)"
              " UNION ALL SELECT "
            + category + ", " + centsOr0("pb.Amount")
            + " FROM PayBill pb LEFT JOIN billentry e ON e.xNo = pb.EntryNo"
              " LEFT JOIN billtype bt ON bt.xCode = coalesce(e.BillID, pb.BillID)"
              " WHERE substr(pb.xDate, 1, 10) >= :d1 AND substr(pb.xDate, 1, 10) <= :d2 AND (:p = 0 OR "
            + property + " = :p)) x JOIN category c ON c.xNo = x.cat GROUP BY c.xNo ORDER BY c.TaxLine, lower(c.Name)");
    expenses.bind(":d1", period.start()).bind(":d2", period.end()).bind(":p", propertyNo).exec();
    while (expenses.next())
        out.expenses.push_back({int(expenses.integer(0)), expenses.text(1), Money::fromCents(expenses.integer(2))});
}

} // namespace

ScheduleSummary ReadScheduleSummary(Store& store, const ReportPeriod& period, qint64 propertyNo)
{
    ScheduleSummary out;
    // The items are read once for every property.
    const std::vector<PropertyIncome> income = readIncome(store, period);
    std::vector<IncomeAndExpenses> each;
    for (const PropertyRow& p : Properties(store)) {
        if (propertyNo && p.xNo != propertyNo)
            continue;
        out.properties << p.Name;
        IncomeAndExpenses s;
        addIncome(s, income, p.xNo);
        addExpenses(store, s, period, p.xNo);
        each.push_back(std::move(s));
    }
    const auto line = [&](int number, const QString& caption, const auto& amountOf) {
        ScheduleLine l{number, caption, {}};
        for (const IncomeAndExpenses& s : each)
            l.amounts.push_back(amountOf(s));
        out.lines.push_back(std::move(l));
    };
    line(3, Words::tr("Rents received"), [](const IncomeAndExpenses& s) { return s.totalIncome(); });
    for (int n = FirstTaxLine; n <= LastTaxLine; ++n)
        line(n, lineCaption(n), [n](const IncomeAndExpenses& s) {
            Money sum;
            for (const ExpenseLine& e : s.expenses)
                if (e.TaxLine == n)
                    sum += e.Amount;
            return sum;
        });
    line(20, Words::tr("Total expenses"), [](const IncomeAndExpenses& s) { return s.totalExpenses(); });
    line(21, Words::tr("Income or (loss)"), [](const IncomeAndExpenses& s) { return s.net(); });
    return out;
}

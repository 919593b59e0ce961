#include "IncomeStatement.h"

#include "ledger/expenses/Expenses.h"
#include "ledger/properties/Properties.h"
#include "store/Statement.h"
#include "store/StoredMoney.h"

#include <map>

namespace {

using StoredMoney::centsOr0;

// The only property's number where the books hold one, else NULL.
const char* const onlyProperty = "(SELECT min(xNo) FROM property HAVING count(*) = 1)";

// The form's captions of its expense lines.
QString lineCaption(int line)
{
    static const char* const captions[] = {"Advertising",
                                           "Auto and travel",
                                           "Cleaning and maintenance",
                                           "Commissions",
                                           "Insurance",
                                           "Legal and other professional fees",
                                           "Management fees",
                                           "Mortgage interest paid to banks, etc.",
                                           "Other interest",
                                           "Repairs",
                                           "Supplies",
                                           "Taxes",
                                           "Utilities",
                                           "Depreciation expense or depletion",
                                           "Other"};
    return line >= FirstTaxLine && line <= LastTaxLine ? captions[line - FirstTaxLine] : QString();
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

IncomeAndExpenses ReadIncomeAndExpenses(Store& store, const ReportPeriod& period, qint64 propertyNo)
{
    IncomeAndExpenses out;
    // One pass over the period's items by the due-date index.
    Statement income(store,
                     "SELECT b.BillID, max(bt.xDesc), sum(" + centsOr0("b.AmtPaid") + "), sum(" + centsOr0("b.LFPaid")
                         + ") FROM baldetail b LEFT JOIN tenant t ON t.ID = b.TenantID"
                           " LEFT JOIN billtype bt ON bt.xCode = b.BillID"
                           " WHERE b.DateDue >= :d1 AND b.DateDue <= :d2 AND (:p = 0 OR "
                         + PropertyOfTenantSql("t") + " = :p) GROUP BY b.BillID ORDER BY b.BillID");
    income.bind(":d1", period.start()).bind(":d2", period.end()).bind(":p", propertyNo).exec();
    while (income.next()) {
        out.lateFees += Money::fromCents(income.integer(3));
        if (const qint64 paid = income.integer(2))
            out.income.push_back({income.text(0), income.text(1), Money::fromCents(paid)});
    }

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
            + property
            + " = :p)) x JOIN category c ON c.xNo = x.cat GROUP BY c.xNo ORDER BY c.TaxLine, c.Name COLLATE NOCASE");
    expenses.bind(":d1", period.start()).bind(":d2", period.end()).bind(":p", propertyNo).exec();
    while (expenses.next())
        out.expenses.push_back({int(expenses.integer(0)), expenses.text(1), Money::fromCents(expenses.integer(2))});
    return out;
}

ScheduleSummary ReadScheduleSummary(Store& store, const ReportPeriod& period, qint64 propertyNo)
{
    ScheduleSummary out;
    std::vector<IncomeAndExpenses> each;
    for (const PropertyRow& p : Properties(store)) {
        if (propertyNo && p.xNo != propertyNo)
            continue;
        out.properties << p.Name;
        each.push_back(ReadIncomeAndExpenses(store, period, p.xNo));
    }
    const auto line = [&](int number, const QString& caption, const auto& amountOf) {
        ScheduleLine l{number, caption, {}};
        for (const IncomeAndExpenses& s : each)
            l.amounts.push_back(amountOf(s));
        out.lines.push_back(std::move(l));
    };
    line(3, "Rents received", [](const IncomeAndExpenses& s) { return s.totalIncome(); });
    for (int n = FirstTaxLine; n <= LastTaxLine; ++n)
        line(n, lineCaption(n), [n](const IncomeAndExpenses& s) {
            Money sum;
            for (const ExpenseLine& e : s.expenses)
                if (e.TaxLine == n)
                    sum += e.Amount;
            return sum;
        });
    line(20, "Total expenses", [](const IncomeAndExpenses& s) { return s.totalExpenses(); });
    line(21, "Income or (loss)", [](const IncomeAndExpenses& s) { return s.net(); });
    return out;
}

/*
 * Reads what the tenants paid of the items due in a period and what was paid out, then shapes
 * these into statements and form summaries. readIncome makes one grouped pass over the items per
 * property and bill. addIncome folds those rows for one property or for all of them. addExpenses
 * sums expenses and paid bills per category. PerProperty builds one statement per property,
 * reading the items only once, and its line() turns a function of a statement into a row with one
 * amount per property. The two summary readers call line() in the order of their form.
 */
#include "IncomeStatement.h"

#include "ledger/common/StoredWords.h"
#include "ledger/expenses/Expenses.h"
#include "ledger/properties/Properties.h"
#include "store/Statement.h"
#include "store/TaxForms.h"
#include "store/Words.h"

#include <QLocale>
#include <map>

namespace {

// The only property's number where the books hold one, else NULL.
const char* const onlyProperty = "(SELECT min(xNo) FROM property HAVING count(*) = 1)";

// The form's captions of its expense lines.
QString lineCaption(int line)
{
    // Indexed by line - FirstTaxLine, so the order of the entries follows the form's lines.
    // QT_TRANSLATE_NOOP only marks each text for translation; Words::tr translates it when it is
    // read.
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
    // A line outside the form's expense range gives an empty caption instead of reading past the
    // table.
    return line >= FirstTaxLine && line <= LastTaxLine ? Words::tr(captions[line - FirstTaxLine]) : QString();
}

} // namespace

Money IncomeAndExpenses::totalIncome() const
{
    // Starts from the late fees, because they are kept apart from the bill lines and would
    // otherwise be left out of the income.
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
    // The tenant's property as worked out by PropertyOfTenantSql.
    qint64 propertyNo = 0;
    QString BillID;
    QString Description;
    qint64 paid = 0; // cents
    qint64 fees = 0;
    // True when the BillID is a bill type code, which makes it a general bill; false for a private
    // bill.
    bool shared = false;
};

// One pass over the items, along the index by tenant that holds every column
// read; the tenants' sums then meet their property (a few rows a tenant).
std::vector<PropertyIncome> readIncome(Store& store, const ReportPeriod& period)
{
    // The inner query sums each tenant's paid amounts and fees per bill within the period. The
    // outer query joins the tenant to find the property and the bill type to find the description,
    // then regroups by property and bill. Ordering by BillID first keeps each bill's rows next to
    // each other, and addIncome relies on that to merge them.
    Statement q(
        store,
        "SELECT " + PropertyOfTenantSql("t")
            + " AS prop, g.BillID, max(bt.xDesc), sum(g.paid), sum(g.fees),"
              " max(CASE WHEN bt.xCode IS NULL THEN 0 ELSE 1 END)"
              " FROM (SELECT TenantID, BillID, sum(coalesce(AmtPaid, 0)) AS paid, sum(coalesce(LFPaid, 0)) AS fees"
              " FROM baldetail WHERE DateDue >= :d1 AND DateDue <= :d2 GROUP BY TenantID, BillID) g"
              " LEFT JOIN tenant t ON t.ID = g.TenantID LEFT JOIN billtype bt ON bt.xCode = g.BillID"
              " GROUP BY prop, g.BillID ORDER BY g.BillID, prop");
    q.bind(":d1", period.start()).bind(":d2", period.end()).exec();
    std::vector<PropertyIncome> rows;
    while (q.next())
        rows.push_back({q.integer(0), q.text(1), q.text(2), q.integer(3), q.integer(4), q.integer(5) == 1});
    return rows;
}

// The income lines of one property (or all, 0): each bill's paid amounts,
// the late fees on their own.
void addIncome(IncomeAndExpenses& out, const std::vector<PropertyIncome>& rows, qint64 propertyNo)
{
    for (const PropertyIncome& r : rows) {
        // With propertyNo 0 every row counts, so one bill's rows from several properties are
        // merged below.
        if (propertyNo && r.propertyNo != propertyNo)
            continue;
        // The fees are added before the test on paid, so a row that has fees but no paid amount
        // still counts its fees.
        out.lateFees += Money::fromCents(r.fees);
        if (!r.paid)
            continue;
        // Only the last line needs checking, because the rows come ordered by BillID. For example,
        // rent of 500.00 paid at property 1 and 300.00 paid at property 2 give a single line of
        // 800.00 when all properties are asked for.
        if (!out.income.empty() && out.income.back().BillID == r.BillID)
            out.income.back().Amount += Money::fromCents(r.paid);
        else
            out.income.push_back({r.BillID, r.Description, Money::fromCents(r.paid), r.shared});
    }
}

// Declared here so that ReadIncomeAndExpenses can call it before its definition below.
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
    // The property of a paid bill is its own property, else its bill type's, else the only
    // property. The last fallback is NULL when there are several properties, so such a payment
    // counts only when :p is 0.
    const QString property = QString("coalesce(pb.PropertyNo, bt.PropertyNo, %1)").arg(onlyProperty);
    // UNION ALL keeps equal amounts from both sources instead of collapsing them. A row whose
    // category is missing or unknown is dropped by the inner JOIN, and a category with no rows
    // gets no line. PayBill dates are compared on their first ten characters, so text stored after
    // the date cannot push a payment made on :d2 past the bound.
    Statement expenses(
        store,
        "SELECT c.TaxLine, c.Name, sum(x.cents), c.AnlageVLine FROM ("
        " SELECT CategoryNo AS cat, coalesce(Amount, 0) AS cents FROM expense"
        " WHERE xDate >= :d1 AND xDate <= :d2 AND (:p = 0 OR PropertyNo = :p)"
        " UNION ALL SELECT "
            + category
            + ", coalesce(pb.Amount, 0) FROM PayBill pb LEFT JOIN billentry e ON e.xNo = pb.EntryNo"
              " LEFT JOIN billtype bt ON bt.xCode = coalesce(e.BillID, pb.BillID)"
              " WHERE substr(pb.xDate, 1, 10) >= :d1 AND substr(pb.xDate, 1, 10) <= :d2 AND (:p = 0 OR "
            + property + " = :p)) x JOIN category c ON c.xNo = x.cat GROUP BY c.xNo ORDER BY c.TaxLine, lower(c.Name)");
    // A :p of 0 turns off the property filter in both halves of the union.
    expenses.bind(":d1", period.start()).bind(":d2", period.end()).bind(":p", propertyNo).exec();
    while (expenses.next())
        out.expenses.push_back({int(expenses.integer(0)), expenses.text(1), Money::fromCents(expenses.integer(2)),
                                int(expenses.integer(3))});
}

} // namespace

namespace {

// The statement of each property (or of the one asked for), and a line of
// the summary made of each.
class PerProperty
{
public:
    // The expenses are still queried once per property.
    PerProperty(Store& store, const ReportPeriod& period, qint64 propertyNo)
    {
        // The items are read once for every property.
        const std::vector<PropertyIncome> income = readIncome(store, period);
        for (const PropertyRow& p : Properties(store)) {
            // With a propertyNo that matches no property, both the property names and the
            // statements stay empty.
            if (propertyNo && p.xNo != propertyNo)
                continue;
            // The names and the statements are pushed together, so amounts[i] of every line
            // belongs to properties[i].
            out.properties << p.Name;
            IncomeAndExpenses s;
            addIncome(s, income, p.xNo);
            addExpenses(store, s, period, p.xNo);
            m_each.push_back(std::move(s));
        }
    }

    // Calls amountOf on each property's statement, in the same order as properties.
    template <class AmountOf>
    void line(int number, const QString& caption, const AmountOf& amountOf, bool total = false)
    {
        ScheduleLine l{number, caption, {}, total};
        for (const IncomeAndExpenses& s : m_each)
            l.amounts.push_back(amountOf(s));
        out.lines.push_back(std::move(l));
    }

    // The summary being built; the callers read it after their last call to line().
    ScheduleSummary out;

private:
    std::vector<IncomeAndExpenses> m_each;
};

} // namespace

// Indexed by line - AnlageV::FirstLine; a number outside the range gives an empty caption.
QString AnlageVLineCaption(int line)
{
    static const char* const captions[] = {
        QT_TRANSLATE_NOOP("Words", "Depreciation of the building"),
        QT_TRANSLATE_NOOP("Words", "Interest on loans"),
        QT_TRANSLATE_NOOP("Words", "Costs of raising finance"),
        QT_TRANSLATE_NOOP("Words", "Maintenance expenses deducted in full"),
        QT_TRANSLATE_NOOP("Words", "Property tax, street cleaning, refuse collection"),
        QT_TRANSLATE_NOOP("Words", "Water supply, drainage, lighting"),
        QT_TRANSLATE_NOOP("Words", "Heating, hot water"),
        QT_TRANSLATE_NOOP("Words", "Chimney sweeping, building insurance"),
        QT_TRANSLATE_NOOP("Words", "Caretaker, stair cleaning, lift"),
        QT_TRANSLATE_NOOP("Words", "Management costs"),
        QT_TRANSLATE_NOOP("Words", "Other expenses")};
    return line >= AnlageV::FirstLine && line <= AnlageV::LastLine ? Words::tr(captions[line - AnlageV::FirstLine])
                                                                   : QString();
}

QString CategoryCaption(const CategoryRow& category)
{
    const QString name = StoredWords::shown(category.Name);
    if (!AnlageVInForce())
        return Words::tr("%1 (line %2)").arg(name, QString::number(category.TaxLine));
    // An AnlageVLine of 0 means the category has no German line of its own, so its line is mapped
    // from its US tax line.
    const int line = category.AnlageVLine ? category.AnlageVLine : AnlageV::LineOfScheduleE(category.TaxLine);
    return QString("%1 – %2").arg(name, AnlageVLineCaption(line));
}

namespace {

// The shared part holds only the shared bill lines, while the other part takes the late fees and
// the private bills, so the two always add up to totalIncome(). For example, fees of 10 with a
// private line of 500 and a shared line of 80 give 510 and 80.
Money incomeOf(const IncomeAndExpenses& s, bool shared)
{
    Money sum = shared ? ZeroMoney : s.lateFees;
    for (const IncomeLine& l : s.income)
        if (l.shared == shared)
            sum += l.Amount;
    return sum;
}

} // namespace

ScheduleSummary ReadScheduleSummary(Store& store, const ReportPeriod& period, qint64 propertyNo)
{
    PerProperty summary(store, period, propertyNo);
    summary.line(3, Words::tr("Rents received"), [](const IncomeAndExpenses& s) { return s.totalIncome(); });
    for (int n = FirstTaxLine; n <= LastTaxLine; ++n)
        summary.line(n, lineCaption(n), [n](const IncomeAndExpenses& s) {
            Money sum;
            for (const ExpenseLine& e : s.expenses)
                if (e.TaxLine == n)
                    sum += e.Amount;
            return sum;
        });
    summary.line(
        20, Words::tr("Total expenses"), [](const IncomeAndExpenses& s) { return s.totalExpenses(); }, true);
    summary.line(
        21, Words::tr("Income or (loss)"), [](const IncomeAndExpenses& s) { return s.net(); }, true);
    return summary.out;
}

ScheduleSummary ReadAnlageVSummary(Store& store, const ReportPeriod& period, qint64 propertyNo)
{
    PerProperty summary(store, period, propertyNo);
    // These lines carry 0 because they have no number on the German form.
    summary.line(0, Words::tr("Rents received, without shared costs"),
                 [](const IncomeAndExpenses& s) { return incomeOf(s, false); });
    summary.line(0, Words::tr("Shared costs charged to the tenants"),
                 [](const IncomeAndExpenses& s) { return incomeOf(s, true); });
    summary.line(
        0, Words::tr("Total income"), [](const IncomeAndExpenses& s) { return s.totalIncome(); }, true);
    for (int n = AnlageV::FirstLine; n <= AnlageV::LastLine; ++n)
        summary.line(n, AnlageVLineCaption(n), [n](const IncomeAndExpenses& s) {
            Money sum;
            // A category without a line of its own goes where its US line leads.
            for (const ExpenseLine& e : s.expenses)
                if ((e.AnlageVLine ? e.AnlageVLine : AnlageV::LineOfScheduleE(e.TaxLine)) == n)
                    sum += e.Amount;
            return sum;
        });
    summary.line(
        0, Words::tr("Total expenses"), [](const IncomeAndExpenses& s) { return s.totalExpenses(); }, true);
    summary.line(
        0, Words::tr("Surplus or (deficit)"), [](const IncomeAndExpenses& s) { return s.net(); }, true);
    return summary.out;
}

bool AnlageVInForce()
{
    // Follows the territory of the default QLocale, not any setting held in the books.
    return QLocale().territory() == QLocale::Germany;
}

// The statement of a period on a worked example of two properties: what
// the tenants paid, the expenses by category, the net, and the form's summary.
#include "LedgerFixture.h"
#include "ledger/bills/Posting.h"
#include "ledger/bookkeeping/BillIssuers.h"
#include "ledger/expenses/Expenses.h"
#include "ledger/properties/Properties.h"
#include "ledger/reports/IncomeStatement.h"

class Statements : public LedgerTest
{
protected:
    qint64 expense(const char* day, const char* payee, Money amount, qint64 property, const char* categoryName)
    {
        return StoreExpense(store(),
                            {0, date(day), payee, amount, property, CategoryNamed(store(), categoryName).xNo, "", ""});
    }
    static QString lines(const IncomeAndExpenses& s)
    {
        QStringList out;
        for (const IncomeLine& l : s.income)
            out << l.BillID + " " + FormatMoney(l.Amount);
        out << "fees " + FormatMoney(s.lateFees);
        for (const ExpenseLine& l : s.expenses)
            out << QString::number(l.TaxLine) + " " + l.Category + " " + FormatMoney(l.Amount);
        out << "net " + FormatMoney(s.net());
        return out.join(", ");
    }
};

// Two properties, a year of rent, a repair and an insurance premium for each:
// the statement of each, of both, and the form's summary.
TEST_F(Statements, TheStatementOfTheYearOfTwoProperties)
{
    setToday("2025-01-01");
    const qint64 oak = StoreProperty(store(), {0, "Oak Street", ""}).xNo;
    tenant("A", "Ann", {"Rent"});
    PlaceTenant(store(), "A", {1, 0});
    tenant("B", "Bob", {"Rent"});
    PlaceTenant(store(), "B", {oak, 0});
    // Twelve months' rent of 100, charged and paid on time; then a late fee
    // of 10 that A pays in December.
    for (int month = 2; month <= 12; ++month) {
        setToday(QString("2025-%1-01").arg(month, 2, 10, QChar('0')).toLatin1().constData());
        PostPrivateBills(store(), "A");
        PostPrivateBills(store(), "B");
    }
    Statement(store(), "UPDATE baldetail SET LateFee = 10 WHERE TenantID = 'A' AND DateDue = '2025-12-05'").exec();
    pay("A", 1210_m);
    pay("B", 1200_m);
    // A payment in advance of next year is no income of this one.
    pay("B", 100_m);

    StoreBillIssuer(store(), {"Fix-It"});
    StoreBillIssuer(store(), {"Safe Insurance"});
    expense("2025-03-10", "Fix-It", 250_m, 1, "Repairs");
    expense("2025-06-01", "Safe Insurance", 600_m, 1, "Insurance");
    expense("2025-04-10", "Fix-It", 80_m, oak, "Repairs");
    expense("2025-06-01", "Safe Insurance", 450_m, oak, "Insurance");
    expense("2026-01-03", "Fix-It", 999_m, oak, "Repairs"); // next year

    const ReportPeriod year{1, 2025, 12, 2025};
    EXPECT_EQ(lines(ReadIncomeAndExpenses(store(), year, 1)),
              "Rent $1,200.00, fees $10.00, 9 Insurance $600.00, 14 Repairs $250.00, net $360.00");
    EXPECT_EQ(lines(ReadIncomeAndExpenses(store(), year, oak)),
              "Rent $1,200.00, fees $0.00, 9 Insurance $450.00, 14 Repairs $80.00, net $670.00");
    EXPECT_EQ(lines(ReadIncomeAndExpenses(store(), year)),
              "Rent $2,400.00, fees $10.00, 9 Insurance $1,050.00, 14 Repairs $330.00, net $1,030.00");

    const ScheduleSummary form = ReadScheduleSummary(store(), year);
    EXPECT_EQ(form.properties, (QStringList{"My property", "Oak Street"}));
    ASSERT_EQ(form.lines.size(), 18u);
    const auto row = [&](int line) {
        for (const ScheduleLine& l : form.lines)
            if (l.line == line)
                return l.caption + ": " + FormatMoney(l.amounts[0]) + " " + FormatMoney(l.amounts[1]);
        return QString();
    };
    EXPECT_EQ(row(3), "Rents received: $1,210.00 $1,200.00");
    EXPECT_EQ(row(9), "Insurance: $600.00 $450.00");
    EXPECT_EQ(row(14), "Repairs: $250.00 $80.00");
    EXPECT_EQ(row(17), "Utilities: $0.00 $0.00");
    EXPECT_EQ(row(20), "Total expenses: $850.00 $530.00");
    EXPECT_EQ(row(21), "Income or (loss): $360.00 $670.00");
}

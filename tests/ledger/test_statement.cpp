// The statement of a period on a worked example of two properties: what
// the tenants paid, the expenses by category, the net, and the form's summary.
#include "LedgerFixture.h"
#include "ledger/bills/PostingWrites.h"
#include "ledger/bookkeeping/BillIssuerWrites.h"
#include "ledger/common/Refusal.h"
#include "ledger/expenses/ExpenseWrites.h"
#include "ledger/properties/PropertyWrites.h"
#include "ledger/reports/IncomeStatement.h"
#include "store/TaxForms.h"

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
    Statement(store(), "UPDATE baldetail SET LateFee = 1000 WHERE TenantID = 'A' AND DateDue = '2025-12-05'").exec();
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

// Books made in Germany start with the expenses of the German form's lines;
// with a German region the year's summary is that form's: the rents (late
// fees with them) and the shared bills charged on, then each expense line
// and the surplus, per property.
TEST_F(Statements, TheGermanFormsSummaryOfBooksMadeInGermany)
{
    setToday("2025-06-30");
    const QLocale saved;
    QLocale::setDefault(QLocale("de_DE"));
    store(); // made now, for a German place
    QLocale::setDefault(saved);
    QStringList names;
    for (const CategoryRow& c : Categories(store()))
        names << c.Name;
    EXPECT_EQ(names.size(), 13);
    for (const char* name : {"Property tax", "Heating and hot water", "Building insurance", "Maintenance and repairs"})
        EXPECT_TRUE(names.contains(name)) << name;
    EXPECT_EQ(FindCategory(store(), DefaultBillCategory(store()))->Name, "Water, drainage and lighting");

    tenant("A", "Ann");
    billType("WATER", {"A"});
    addItem("A", "Rent", 800, 800, 20, 20, "Yes", date("2025-03-05"));
    addItem("A", "WATER", 60, 60, 0, 0, "Yes", date("2025-03-20"));
    StoreBillIssuer(store(), {"Stadt"});
    expense("2025-02-15", "Stadt", 300_m, 1, "Property tax");
    expense("2025-03-01", "Stadt", 40_m, 1, "Chimney sweeping");
    expense("2025-04-01", "Stadt", 200_m, 1, "Building insurance");
    expense("2025-05-01", "Stadt", 500_m, 1, "Maintenance and repairs");

    QLocale::setDefault(QLocale("de_DE"));
    const bool german = AnlageVInForce();
    QLocale::setDefault(saved);
    EXPECT_TRUE(german);
    EXPECT_FALSE(AnlageVInForce());
    QStringList shown;
    for (const ScheduleLine& l : ReadAnlageVSummary(store(), {1, 2025, 12, 2025}).lines)
        if (!l.amounts[0].isZero() || l.total)
            shown << QString("%1 %2: %3").arg(l.line).arg(l.caption, FormatMoney(l.amounts[0]));
    EXPECT_EQ(
        shown,
        QStringList({"0 Rents received, without shared costs: $820.00", "0 Shared costs charged to the tenants: $60.00",
                     "0 Total income: $880.00", "4 Maintenance expenses deducted in full: $500.00",
                     "5 Property tax, street cleaning, refuse collection: $300.00",
                     "8 Chimney sweeping, building insurance: $240.00", "0 Total expenses: $1,040.00",
                     "0 Surplus or (deficit): ($160.00)"}));
}

// Books kept with the US form's categories give the German summary too: each
// category on the German line its US line leads to, unless one was chosen.
TEST_F(Statements, UsCategoriesGoOnTheGermanLinesTheirLinesLeadTo)
{
    setToday("2025-06-30");
    StoreBillIssuer(store(), {"Fix-It"});
    expense("2025-03-10", "Fix-It", 250_m, 1, "Repairs");
    expense("2025-03-11", "Fix-It", 70_m, 1, "Utilities");
    CategoryRow own = StoreCategory(store(), {0, "Lift service", 19, AnlageV::Caretaker});
    expense("2025-03-12", "Fix-It", 30_m, 1, "Lift service");
    EXPECT_EQ(FindCategory(store(), "Repairs")->AnlageVLine, int(AnlageV::Maintenance));
    EXPECT_EQ(own.AnlageVLine, int(AnlageV::Caretaker));
    const ScheduleSummary form = ReadAnlageVSummary(store(), {1, 2025, 12, 2025});
    const auto amount = [&](int line) {
        for (const ScheduleLine& l : form.lines)
            if (l.line == line)
                return l.amounts[0];
        return Money();
    };
    EXPECT_EQ(amount(AnlageV::Maintenance), 250_m);
    EXPECT_EQ(amount(AnlageV::Water), 70_m);
    EXPECT_EQ(amount(AnlageV::Caretaker), 30_m);
    try {
        StoreCategory(store(), {0, "Bad", 19, 12});
        ADD_FAILURE() << "a line the German form lacks was taken";
    } catch (const Refusal& e) {
        EXPECT_EQ(e.message(), "The line of the German form must be from 1 to 11");
    }
}

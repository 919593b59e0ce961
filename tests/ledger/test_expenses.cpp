// The landlord's expenses: the categories of the form's lines and the checks
// of an expense.
#include "LedgerFixture.h"
#include "ledger/bookkeeping/BillIssuerWrites.h"
#include "ledger/bookkeeping/PayBills.h"
#include "ledger/common/Refusal.h"
#include "ledger/expenses/ExpenseWrites.h"
#include "ledger/properties/PropertyWrites.h"
#include "store/TaxForms.h"

#include <functional>

class Expenses : public LedgerTest
{
protected:
    // Returns the key of a category found by name; the tests rely on the form's categories being
    // present in new books.
    qint64 category(const char* name) { return CategoryNamed(store(), name).xNo; }
    qint64 expense(const char* day, const char* payee, Money amount, qint64 property, const char* categoryName)
    {
        // A key of 0 asks StoreExpense to add a new row, and the number it returns is the new
        // expense's key, which later tests reuse to rewrite the same row.
        return StoreExpense(store(), {0, date(day), payee, amount, property, category(categoryName), "", ""});
    }
};

TEST_F(Expenses, BooksStartWithTheFormsLinesAndCategoriesCanBeAddedAndRenamed)
{
    const std::vector<CategoryRow> all = Categories(store());
    ASSERT_EQ(all.size(), 15u);
    EXPECT_EQ(all.front(), (CategoryRow{all.front().xNo, "Advertising", 5, AnlageV::OtherCosts}));
    EXPECT_EQ(all[9].Name, "Repairs");
    EXPECT_EQ(all.back().TaxLine, 19);

    const CategoryRow lawn = StoreCategory(store(), {0, "Lawn care", 7});
    // Storing with the key of an existing category renames it in place; the lookup after it
    // ignores case, so "gardening" still finds it.
    StoreCategory(store(), {lawn.xNo, "Gardening", 7});
    EXPECT_EQ(FindCategory(store(), "gardening")->TaxLine, 7);
    const struct
    {
        CategoryRow row;
        QString message;
    } refused[] = {
        {{0, " ", 7}, "Category Name can not be empty"},
        {{0, "REPAIRS", 14}, "A category named Repairs already exists"},
        {{0, "Pets", 4}, "Tax Line must be a line from 5 to 19"},
        {{0, "Pets", 20}, "Tax Line must be a line from 5 to 19"},
    };
    // Each row must throw a Refusal with exactly the listed message; a row that is stored instead
    // is reported as a failure. The duplicate check ignores case, and a blank name counts as
    // empty.
    for (const auto& c : refused) {
        try {
            StoreCategory(store(), c.row);
            ADD_FAILURE() << c.message.toStdString();
        } catch (const Refusal& r) {
            EXPECT_EQ(r.message(), c.message);
        }
    }
    // Fifteen starting categories plus the one added and renamed, so none of the refused rows was
    // written.
    EXPECT_EQ(count("category"), 16);
}

TEST_F(Expenses, AnExpenseIsCheckedBeforeItIsStored)
{
    StoreBillIssuer(store(), {"Acme Repairs"});
    const qint64 repairs = category("Repairs");
    // One property: it may be left out.
    const qint64 first = StoreExpense(store(),
                                      {0, date("2026-05-02"), "acme repairs", 120_m, 0, repairs, " fence ", ""});
    // With one property on the books, a property of 0 is filled in as property 1, the payee takes
    // the issuer's stored spelling, and the note is trimmed.
    EXPECT_EQ(*FindExpense(store(), first),
              (ExpenseRow{first, date("2026-05-02"), "Acme Repairs", 120_m, 1, repairs, "fence", ""}));

    const qint64 oak = StoreProperty(store(), {0, "Oak Street", ""}).xNo;
    const ExpenseRow good{0, date("2026-05-02"), "Acme Repairs", 10_m, oak, repairs, "", ""};
    // Copies the valid row with one field changed, so each refusal below comes from that field
    // alone.
    const auto with = [&](const std::function<void(ExpenseRow&)>& change) {
        ExpenseRow row = good;
        change(row);
        return row;
    };
    const struct
    {
        ExpenseRow row;
        QString message;
    } refused[] = {
        {with([](ExpenseRow& r) { r.xDate = {}; }), "Date can not be empty"},
        {with([](ExpenseRow& r) { r.Payee = ""; }), "Payee can not be empty"},
        {with([](ExpenseRow& r) { r.Payee = "Nobody"; }), "Payee Nobody is not a bill issuer"},
        {with([](ExpenseRow& r) { r.Amount = 0_m; }), "Expense Amount must be higher than zero"},
        {with([](ExpenseRow& r) { r.PropertyNo = 0; }), "Choose the property of the expense"},
        {with([](ExpenseRow& r) { r.CategoryNo = 0; }), "Choose the category of the expense"},
        {with([](ExpenseRow& r) { r.xNote = QString(51, 'n'); }), "Note can not be longer than 50 characters"},
    };
    for (const auto& c : refused) {
        try {
            StoreExpense(store(), c.row);
            ADD_FAILURE() << c.message.toStdString();
        } catch (const Refusal& r) {
            EXPECT_EQ(r.message(), c.message);
        }
    }
    // Only the first expense was stored; every refused row left the table as it was.
    EXPECT_EQ(count("expense"), 1);
}

// An expense keeps the name of a payee deleted from the bill issuers since,
// and can still be changed; a new expense needs a payee that is one.
TEST_F(Expenses, AnExpenseOfADeletedIssuerKeepsItsPayee)
{
    StoreBillIssuer(store(), {"Acme Repairs"});
    ExpenseRow row{0, date("2026-05-02"), "Acme Repairs", 120_m, 0, category("Repairs"), "", ""};
    row.xNo = StoreExpense(store(), row);
    DeleteBillIssuer(store(), "Acme Repairs");
    EXPECT_EQ(FindExpense(store(), row.xNo)->Payee, "Acme Repairs");

    row.Amount = 130_m;
    // Rewriting an existing expense does not refuse a payee that is no longer a bill issuer, so
    // the new amount is stored.
    StoreExpense(store(), row);
    EXPECT_EQ(FindExpense(store(), row.xNo)->Amount, 130_m);
    row.xNo = 0;
    // With the key cleared it is a new expense, and its payee is no longer an issuer, so it is
    // refused.
    EXPECT_THROW(StoreExpense(store(), row), Refusal);
    EXPECT_EQ(count("expense"), 1);
}

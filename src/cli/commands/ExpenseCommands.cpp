// The landlord's expenses and their categories: expense add, edit, remove
// and list; category list, add and rename.
#include "cli/Command.h"

#include "app/actions/ExpenseActions.h"
#include "ledger/common/Refusal.h"
#include "ledger/properties/Properties.h"
#include "store/Clock.h"
#include "store/Words.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using K = ValueKind;

// Shared by expense add and expense edit, so both accept the same options.
const std::vector<OptionDef> expenseOptions = {
    option("date", "DATE", "the day it was paid (today unless given)", K::Date),
    option("payee", "NAME", "the bill issuer paid, in any letter case"),
    option("amount", "X", "the amount paid", K::Money),
    option("category", "C", "the category, in any letter case (category list)"),
    option("property", "P", "the property it was for (needed where the books hold more than one)"),
    option("note", "S", "a note"),
    option("receipt", "FILE", "a PDF file or a picture kept as its receipt"),
    flag("any-date", "accept a date more than a year from today")};

// Only the options given overwrite fields of the row, which is what lets edit keep its other
// values. The category and the property are given by name and stored by number.
void applyExpenseOptions(Context& c, ExpenseRow& row)
{
    if (const std::optional<QDate> d = c.args.optNearDate("date", Words::tr("Date")))
        row.xDate = *d;
    if (const std::optional<QString> payee = c.args.optText("payee"))
        row.Payee = *payee;
    if (const std::optional<Money> a = c.args.optMoney("amount", Words::tr("Expense Amount")))
        row.Amount = *a;
    if (const std::optional<QString> category = c.args.optText("category"))
        row.CategoryNo = CategoryNamed(c.store, *category).xNo;
    if (const std::optional<QString> property = c.args.optText("property"))
        row.PropertyNo = PropertyNamed(c.store, *property).xNo;
    if (const std::optional<QString> note = c.args.optText("note"))
        row.xNote = *note;
}

// The date is set to today before the options are applied, so a given --date overrides it.
// SaveExpense returns the number that is printed.
void expenseAdd(Context& c)
{
    ExpenseRow row;
    row.xDate = Clock::today();
    applyExpenseOptions(c, row);
    c.out << Books::SaveExpense(c.store, row, c.args.text("receipt")) << '\n';
}

// Loads the expense, refuses a number that does not exist, applies the given options and saves;
// unlike add, it prints nothing.
void expenseEdit(Context& c)
{
    const qint64 xNo = XNoArg(c);
    std::optional<ExpenseRow> row = FindExpense(c.store, xNo);
    if (!row)
        throw Refusal(Words::tr("Expense %1 does not exist").arg(xNo));
    applyExpenseOptions(c, *row);
    Books::SaveExpense(c.store, *row, c.args.text("receipt"));
}

void expenseList(Context& c)
{
    // Without --from and --to, the period runs from the first to the last day that QDate(1, 1, 1)
    // and QDate(9999, 12, 31) allow, so every expense is listed.
    const QDate from = c.args.optDate("from").value_or(QDate(1, 1, 1));
    const QDate to = c.args.optDate("to").value_or(QDate(9999, 12, 31));
    // propertyNo is 0 when --property is absent and is passed unchanged to ExpensesOf.
    const qint64 propertyNo = c.args.has("property") ? PropertyNamed(c.store, c.args.text("property")).xNo : 0;
    QJsonArray rows;
    for (const ExpenseRow& e : ExpensesOf(c.store, from, to, propertyNo)) {
        const std::optional<CategoryRow> category = FindCategory(c.store, e.CategoryNo);
        rows.append(QJsonObject{{"xNo", e.xNo},
                                {"xDate", DateJson(e.xDate)},
                                {"Payee", e.Payee},
                                {"Amount", e.Amount.toDouble()},
                                {"Property", PropertyName(c.store, e.PropertyNo)},
                                {"Category", category ? category->Name : QString()},
                                {"TaxLine", category ? category->TaxLine : 0},
                                {"xNote", e.xNote},
                                {"Receipt", e.Receipt.isEmpty() ? QString() : Books::ReceiptPath(c.store, e.xNo)}});
    }
    PrintJson(c.out, QJsonDocument(rows));
}

void categoryList(Context& c)
{
    QJsonArray rows;
    for (const CategoryRow& r : Categories(c.store))
        rows.append(
            QJsonObject{{"xNo", r.xNo}, {"Name", r.Name}, {"TaxLine", r.TaxLine}, {"AnlageVLine", r.AnlageVLine}});
    PrintJson(c.out, QJsonDocument(rows));
}

// A new category goes in with xNo 0; its tax line defaults to LastTaxLine, and its Anlage V line
// is 0 unless --anlage-v is given.
void categoryAdd(Context& c)
{
    CategoryRow row{0, c.arg(0), c.args.optInteger("line").value_or(LastTaxLine),
                    c.args.optInteger("anlage-v").value_or(0)};
    Books::SaveCategory(c.store, row);
}

// Renames a category found by its name, in any letter case, and can move it to another line with
// the same options as add.
void categoryRename(Context& c)
{
    CategoryRow row = CategoryNamed(c.store, c.arg(0));
    row.Name = c.arg(1);
    if (const std::optional<int> line = c.args.optInteger("line")) {
        row.TaxLine = *line;
        row.AnlageVLine = 0; // follows the new line unless given
    }
    if (const std::optional<int> line = c.args.optInteger("anlage-v"))
        row.AnlageVLine = *line;
    Books::SaveCategory(c.store, row);
}

// Shared by category add and category rename.
const std::vector<OptionDef> lineOptions = {
    option("line", "N", "its line of the US tax form, 5 to 19", K::Integer),
    option("anlage-v", "N",
           "its line of the German form: 1 depreciation, 2 interest, 3 costs of finance, 4 maintenance, 5 property "
           "tax, 6 water, 7 heating, 8 insurance, 9 caretaker, 10 management, 11 other; unless given, the one the US "
           "line leads to",
           K::Integer)};

} // namespace

// The table of the expense and category commands. The two list commands do not write; edit, remove
// and rename take their positional arguments as numbers or names.
std::vector<Command> ExpenseCommands()
{
    return {
        {.name = "expense add",
         .description = "Records a payment the landlord made that was not of an entered bill; prints its number. "
                        "The payee must be a bill issuer; the amount above zero; the category one of category "
                        "list; the property may be left out where the books hold one. --receipt copies the file "
                        "(a PDF or a picture) into the books' receipts folder.",
         .options = expenseOptions,
         .run = expenseAdd,
         .neededOptions = {"payee", "amount", "category"}},
        {.name = "expense edit",
         .description = "Changes an expense; only the options given change. --receipt replaces its receipt.",
         .arguments = {xNoArgument("the expense's number")},
         .options = expenseOptions,
         .minPositional = 1,
         .maxPositional = 1,
         .run = expenseEdit},
        {.name = "expense remove",
         .description = "Removes an expense and its receipt.",
         .arguments = {xNoArgument("the expense's number")},
         .minPositional = 1,
         .maxPositional = 1,
         .run = [](Context& c) { Books::RemoveExpense(c.store, XNoArg(c)); }},
        {.name = "expense list",
         .description = "Prints the expenses dated in the period (every one unless given), by date, as a JSON "
                        "array of {\"xNo\", \"xDate\", \"Payee\", \"Amount\", \"Property\", \"Category\", "
                        "\"TaxLine\", \"xNote\", \"Receipt\"} (the receipt's kept file, empty when none).",
         .options = {option("from", "DATE", "the period's first day", K::Date),
                     option("to", "DATE", "the period's last day", K::Date),
                     option("property", "P", "only this property's")},
         .run = expenseList,
         .writes = false},
        {.name = "category list",
         .description = "Prints the expense categories by tax line as a JSON array of {\"xNo\", \"Name\", "
                        "\"TaxLine\", \"AnlageVLine\"} (the line of the US form, and of the German form).",
         .run = categoryList,
         .writes = false},
        {.name = "category add",
         .description = "Adds an expense category on a line of the tax form (19, other, unless given). A name "
                        "another category has, in any letter case, is refused.",
         .arguments = {argument("NAME", "the category's name")},
         .options = lineOptions,
         .minPositional = 1,
         .maxPositional = 1,
         .run = categoryAdd},
        {.name = "category rename",
         .description = "Renames a category, or with --line moves it to another line of the form.",
         .arguments = {argument("NAME", "the category's name, in any letter case", "Category Name can not be empty"),
                       argument("NEW", "its new name")},
         .options = lineOptions,
         .minPositional = 2,
         .maxPositional = 2,
         .run = categoryRename},
    };
}

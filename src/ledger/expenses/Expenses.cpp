/*
 * Reads and writes expense categories, expenses, receipt names and the category and property of
 * bill payments. Every write checks its input first and throws a Refusal, usually naming the field
 * it concerns. Writes that check before they change open a UnitOfWork, run the checks inside it
 * and commit only after the statement ran, so a refusal skips the commit. Rows come back through
 * shared column lists and converter functions whose column positions must agree with the SELECTs.
 * StoreExpense runs CheckedExpense before it writes, and receipts are named by expense number in a
 * folder beside the store's file.
 */
#include "Expenses.h"
#include "ExpenseWrites.h"

#include "ledger/bookkeeping/BillIssuers.h"
#include "ledger/common/Refusal.h"
#include "ledger/properties/Properties.h"
#include "store/Statement.h"
#include "store/TaxForms.h"
#include "store/UnitOfWork.h"
#include "store/Words.h"

#include <QFileInfo>

namespace {

// The order here is the order expenseFrom reads by position (0 to 7); a column added or moved must
// change both.
const char* const expenseColumns = "xNo, xDate, Payee, Amount, PropertyNo, CategoryNo, xNote, Receipt";

ExpenseRow expenseFrom(const Statement& q)
{
    // Positions follow expenseColumns: 0 xNo, 1 xDate, 2 Payee, 3 Amount, 4 PropertyNo, 5
    // CategoryNo, 6 xNote, 7 Receipt.
    return {q.integer(0), q.date(1), q.text(2), q.money(3), q.integer(4), q.integer(5), q.text(6), q.text(7)};
}

CategoryRow categoryFrom(const Statement& q)
{
    // Every SELECT feeding this must list xNo, Name, TaxLine, AnlageVLine in that order.
    return {q.integer(0), q.text(1), int(q.integer(2)), int(q.integer(3))};
}

// Lower case only: CheckReceiptFile lowers the suffix before matching, so "Scan.PDF" passes.
const QStringList receiptKinds = {"pdf", "png", "jpg", "jpeg", "gif", "bmp", "tif", "tiff", "webp"};

// Zero means "none" and is bound as a null of type qint64, so the column stores NULL rather than
// 0.
QVariant orNull(qint64 number)
{
    return number ? QVariant(number) : QVariant(QMetaType::fromType<qint64>());
}

} // namespace

std::vector<CategoryRow> Categories(Store& store)
{
    // Ties in tax line sort by case-blind name, then by number, so the order is fully fixed.
    Statement q(store, "SELECT xNo, Name, TaxLine, AnlageVLine FROM category ORDER BY TaxLine, lower(Name), xNo");
    q.exec();
    std::vector<CategoryRow> rows;
    while (q.next())
        rows.push_back(categoryFrom(q));
    return rows;
}

std::optional<CategoryRow> FindCategory(Store& store, const QString& name)
{
    const QString wanted = name.trimmed();
    // Matching happens in memory over every category, trimmed and case-blind: " rent " finds
    // "Rent". An empty or blank name matches nothing, and the first hit in Categories order wins.
    for (CategoryRow& row : Categories(store))
        if (!wanted.isEmpty() && row.Name.compare(wanted, Qt::CaseInsensitive) == 0)
            return std::move(row);
    return std::nullopt;
}

std::optional<CategoryRow> FindCategory(Store& store, qint64 xNo)
{
    Statement q(store, "SELECT xNo, Name, TaxLine, AnlageVLine FROM category WHERE xNo = :no");
    q.bind(":no", xNo).exec();
    if (!q.next())
        return std::nullopt;
    return categoryFrom(q);
}

CategoryRow CategoryNamed(Store& store, const QString& name)
{
    if (std::optional<CategoryRow> row = FindCategory(store, name))
        return *row;
    // The refusal shows the trimmed name the caller asked for.
    throw Refusal(Words::tr("Category %1 does not exist").arg(name.trimmed()), "Category");
}

// Checks the name, its width and both lines before touching the store. A zero German line is first
// derived from TaxLine and then range-checked like an entered one.
CategoryRow StoreCategory(Store& store, const CategoryRow& entered)
{
    CategoryRow row = entered;
    row.Name = row.Name.trimmed();
    if (row.Name.isEmpty())
        throw Refusal(Words::tr("Category Name can not be empty"), "Name");
    RequireWidth("category", "Name", row.Name, Words::tr("Category Name"));
    if (row.TaxLine < FirstTaxLine || row.TaxLine > LastTaxLine)
        throw Refusal(Words::tr("Tax Line must be a line from %1 to %2").arg(FirstTaxLine).arg(LastTaxLine), "TaxLine");
    if (!row.AnlageVLine)
        row.AnlageVLine = AnlageV::LineOfScheduleE(row.TaxLine);
    if (row.AnlageVLine < AnlageV::FirstLine || row.AnlageVLine > AnlageV::LastLine)
        throw Refusal(Words::tr("The line of the German form must be from %1 to %2")
                          .arg(AnlageV::FirstLine)
                          .arg(AnlageV::LastLine),
                      "AnlageVLine");
    // Existence and duplicate checks run inside the unit, together with the write they guard.
    UnitOfWork unit(store);
    if (row.xNo && !FindCategory(store, row.xNo))
        throw Refusal(Words::tr("Category %1 does not exist").arg(row.xNo));
    // The name lookup is case-blind, so a new category (xNo 0) clashing with any name is refused.
    // Renaming a category to another spelling of its own name passes, because the match has the
    // same xNo.
    if (const std::optional<CategoryRow> same = FindCategory(store, row.Name); same && same->xNo != row.xNo)
        throw Refusal(Words::tr("A category named %1 already exists").arg(same->Name), "Name");
    if (row.xNo)
        Statement(store, "UPDATE category SET Name = :name, TaxLine = :line, AnlageVLine = :de WHERE xNo = :no",
                  Writes{"category"})
            .bind(":name", row.Name)
            .bind(":line", row.TaxLine)
            .bind(":de", row.AnlageVLine)
            .bind(":no", row.xNo)
            .exec();
    else
        row.xNo = Statement(store, "INSERT INTO category(Name, TaxLine, AnlageVLine) VALUES(:name, :line, :de)",
                            Writes{"category"})
                      .bind(":name", row.Name)
                      .bind(":line", row.TaxLine)
                      .bind(":de", row.AnlageVLine)
                      .exec()
                      .lastInsertId();
    // The returned row carries the trimmed name, the derived German line and, for a new category,
    // its new number.
    unit.commit();
    return row;
}

qint64 DefaultBillCategory(Store& store)
{
    return Statement(store, "SELECT min(xNo) FROM category WHERE TaxLine = 17").scalar().toLongLong();
}

std::optional<ExpenseRow> FindExpense(Store& store, qint64 xNo)
{
    Statement q(store, QString("SELECT %1 FROM expense WHERE xNo = :no").arg(expenseColumns));
    q.bind(":no", xNo).exec();
    if (!q.next())
        return std::nullopt;
    return expenseFrom(q);
}

std::vector<ExpenseRow> ExpensesOf(Store& store, const QDate& from, const QDate& to, qint64 propertyNo)
{
    Statement q(store,
                QString("SELECT %1 FROM expense WHERE xDate >= :d1 AND xDate <= :d2"
                        " AND (:p = 0 OR PropertyNo = :p) ORDER BY xDate, xNo")
                    .arg(expenseColumns));
    // A propertyNo of 0 makes ":p = 0" true, so every property's expenses come back. Both dates
    // are inclusive.
    q.bind(":d1", from).bind(":d2", to).bind(":p", propertyNo).exec();
    std::vector<ExpenseRow> rows;
    while (q.next())
        rows.push_back(expenseFrom(q));
    return rows;
}

ExpenseRow CheckedExpense(Store& store, const ExpenseRow& entered)
{
    // Only the note is trimmed into the row. The payee's stored spelling is settled below.
    ExpenseRow row = entered;
    row.xNote = row.xNote.trimmed();
    if (!row.xDate.isValid())
        throw Refusal(Words::tr("Date can not be empty"), "xDate");
    const std::optional<BillIssuerRow> payee = FindBillIssuer(store, row.Payee);
    if (row.Payee.trimmed().isEmpty())
        throw Refusal(Words::tr("Payee can not be empty"), "Payee");
    // A stored expense keeps the name of a payee that is no longer a bill
    // issuer (deleted since), so it can still be changed.
    const std::optional<ExpenseRow> stored = row.xNo ? FindExpense(store, row.xNo) : std::nullopt;
    // A known issuer replaces the entry with the issuer's CompanyName, so " acme " is stored as
    // the issuer spells it. Otherwise only a stored expense whose payee equals the trimmed entry
    // exactly keeps it.
    if (payee)
        row.Payee = payee->CompanyName;
    else if (stored && stored->Payee == row.Payee.trimmed())
        row.Payee = stored->Payee;
    else
        throw Refusal(Words::tr("Payee %1 is not a bill issuer").arg(row.Payee.trimmed()), "Payee");
    if (row.Amount <= ZeroMoney)
        throw Refusal(Words::tr("Expense Amount must be higher than zero"), "Amount");
    RequireMoneyLimit(row.Amount, Words::tr("Expense Amount"));
    // With property 0 and exactly one property in the books, that one is taken. With none or
    // several, the caller must choose.
    if (!row.PropertyNo) {
        const std::vector<PropertyRow> all = Properties(store);
        if (all.size() != 1)
            throw Refusal(Words::tr("Choose the property of the expense"), "Property");
        row.PropertyNo = all.front().xNo;
    } else if (!FindProperty(store, row.PropertyNo)) {
        throw Refusal(Words::tr("Property %1 does not exist").arg(row.PropertyNo), "Property");
    }
    if (!row.CategoryNo)
        throw Refusal(Words::tr("Choose the category of the expense"), "Category");
    if (!FindCategory(store, row.CategoryNo))
        throw Refusal(Words::tr("Category %1 does not exist").arg(row.CategoryNo), "Category");
    // The width is checked after trimming, so surrounding blanks never count.
    RequireWidth("expense", "xNote", row.xNote, Words::tr("Note"));
    return row;
}

qint64 StoreExpense(Store& store, const ExpenseRow& entered)
{
    // The checks run inside the unit, so an expense checked here is written in the same unit.
    UnitOfWork unit(store);
    const ExpenseRow row = CheckedExpense(store, entered);
    qint64 xNo = row.xNo;
    // CheckedExpense does not refuse an unknown number, so it is refused here before any UPDATE.
    if (xNo && !FindExpense(store, xNo))
        throw Refusal(Words::tr("Expense %1 does not exist").arg(xNo));
    // The UPDATE leaves Receipt alone and the INSERT starts it empty. Only SetExpenseReceipt
    // changes it.
    Statement write(store,
                    xNo ? "UPDATE expense SET xDate = :d, Payee = :payee, Amount = :amount, PropertyNo = :p,"
                          " CategoryNo = :c, xNote = :note WHERE xNo = :no"
                        : "INSERT INTO expense(xDate, Payee, Amount, PropertyNo, CategoryNo, xNote, Receipt)"
                          " VALUES(:d, :payee, :amount, :p, :c, :note, '')",
                    Writes{"expense"});
    write.bind(":d", row.xDate)
        .bind(":payee", row.Payee)
        .bind(":amount", row.Amount)
        .bind(":p", row.PropertyNo)
        .bind(":c", row.CategoryNo)
        .bind(":note", row.xNote);
    if (xNo)
        write.bind(":no", xNo);
    write.exec();
    // A new row's number comes from the insert. An update keeps the number it was given.
    if (!xNo)
        xNo = write.lastInsertId();
    unit.commit();
    return xNo;
}

void DeleteExpense(Store& store, qint64 xNo)
{
    UnitOfWork unit(store);
    if (!FindExpense(store, xNo))
        throw Refusal(Words::tr("Expense %1 does not exist").arg(xNo));
    // Only the row goes. A receipt file named after this number stays in ReceiptFolder.
    Statement(store, "DELETE FROM expense WHERE xNo = :no", Writes{"expense"}).bind(":no", xNo).exec();
    unit.commit();
}

QString ReceiptFolder(const Store& store)
{
    // The folder sits in the directory of the store's file: a store at /data/books.db keeps
    // receipts in /data/receipts.
    return QFileInfo(store.filePath()).absolutePath() + "/receipts";
}

void CheckReceiptFile(const QString& file)
{
    const QFileInfo info(file);
    // The kind is checked before the file itself, so a wrong kind is refused even when the file is
    // missing.
    if (!receiptKinds.contains(info.suffix().toLower()))
        throw Refusal(Words::tr("%1 is not a PDF file or a picture").arg(info.fileName()), "Receipt");
    if (!info.isFile() || !info.isReadable())
        throw Refusal(Words::tr("The receipt %1 can not be read").arg(file), "Receipt");
}

QString ReceiptName(qint64 xNo, const QString& file)
{
    // Only the last suffix counts, lowered: expense 12 with "Scan.JPG" gives "12.jpg".
    return QString("%1.%2").arg(xNo).arg(QFileInfo(file).suffix().toLower());
}

void SetExpenseReceipt(Store& store, qint64 xNo, const QString& name)
{
    // Writes the name as given, with no existence check and no unit. The caller keeps the file and
    // this column in step.
    Statement(store, "UPDATE expense SET Receipt = :r WHERE xNo = :no", Writes{"expense"})
        .bind(":r", name)
        .bind(":no", xNo)
        .exec();
}

PayBillPlace PlaceOfPayBill(Store& store, qint64 payBillNo)
{
    Statement q(store, "SELECT CategoryNo, PropertyNo FROM PayBill WHERE xNo = :no");
    q.bind(":no", payBillNo).exec();
    // An unknown payment gives the empty place, the same as a payment with neither value set.
    if (!q.next())
        return {};
    return {q.integer(0), q.integer(1)};
}

void SetPayBillPlace(Store& store, qint64 payBillNo, const PayBillPlace& place)
{
    UnitOfWork unit(store);
    // scalar() is treated as invalid when no row matches, which refuses an unknown payment.
    if (!Statement(store, "SELECT 1 FROM PayBill WHERE xNo = :no").bind(":no", payBillNo).scalar().isValid())
        throw Refusal(Words::tr("Payment %1 does not exist").arg(payBillNo));
    if (place.CategoryNo && !FindCategory(store, place.CategoryNo))
        throw Refusal(Words::tr("Category %1 does not exist").arg(place.CategoryNo), "Category");
    if (place.PropertyNo && !FindProperty(store, place.PropertyNo))
        throw Refusal(Words::tr("Property %1 does not exist").arg(place.PropertyNo), "Property");
    // orNull turns a zero into NULL, so passing 0 clears a category or property already stored.
    Statement(store, "UPDATE PayBill SET CategoryNo = :c, PropertyNo = :p WHERE xNo = :no", Writes{"PayBill"})
        .bind(":c", orNull(place.CategoryNo))
        .bind(":p", orNull(place.PropertyNo))
        .bind(":no", payBillNo)
        .exec();
    unit.commit();
}

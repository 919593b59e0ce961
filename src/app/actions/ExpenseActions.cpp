#include "ExpenseActions.h"

#include "ledger/bookkeeping/PayBillWrites.h"
#include "ledger/common/Refusal.h"
#include "ledger/expenses/ExpenseWrites.h"
#include "store/Files.h"
#include "store/ServerStore.h"
#include "store/UnitOfWork.h"
#include "store/Words.h"

#include <QDir>
#include <QFile>
#include <functional>

namespace {

// Copies the receipt beside its final name, owner-only; the caller renames
// it into place once the books hold its name.
QString copyAside(const QString& folder, const QString& name, const QString& file)
{
    if (!QDir().mkpath(folder))
        throw Refusal(Words::tr("The folder %1 can not be made").arg(ShownPath(folder)));
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString aside = folder + "/" + name + ".part";
    QFile::remove(aside);
    if (!QFile::copy(file, aside))
        throw Refusal(Words::tr("The receipt %1 can not be copied").arg(ShownPath(file)), "Receipt");
    QFile::setPermissions(aside, QFile::ReadOwner | QFile::WriteOwner);
    return aside;
}

// Writes the receipt's name within the caller's unit of work and puts the
// copy in place before that unit is committed by `commit`: a copy that can
// not be put in place stores nothing, so the books never name a missing file.
void attach(Store& store, qint64 xNo, const QString& file, const std::function<void()>& commit)
{
    const std::optional<ExpenseRow> before = FindExpense(store, xNo);
    const QString folder = ReceiptFolder(store);
    QString aside;
    QString name;
    if (!file.isEmpty()) {
        name = ReceiptName(xNo, file);
        aside = copyAside(folder, name, file);
    }
    const QString placed = folder + "/" + name;
    // A receipt of the same kind is replaced in place; any other copy there
    // is one a failed store left, and goes again if this one fails too.
    const bool replaces = before && before->Receipt == name && !name.isEmpty();
    bool moved = false;
    try {
        SetExpenseReceipt(store, xNo, name);
        if (!aside.isEmpty()) {
            if (!MoveReplacing(aside, placed))
                throw Refusal(
                    Words::tr("The receipt can not be kept as %1: %2").arg(ShownPath(placed), LastSystemError()),
                    "Receipt");
            moved = true;
        }
        commit();
    } catch (...) {
        if (!aside.isEmpty())
            QFile::remove(aside);
        if (moved && !replaces)
            QFile::remove(placed);
        throw;
    }
    // A receipt of another kind (a picture replacing a PDF) leaves no stale copy.
    if (before && !before->Receipt.isEmpty() && before->Receipt != name)
        QFile::remove(folder + "/" + before->Receipt);
}

} // namespace

// A receipt's copy is a file beside the books: books on a server have no
// folder every desk shares, so a receipt given there is refused rather than
// copied into a folder only this desk sees.
static void requireReceiptFolder(Store& store, const QString& receiptFile)
{
    if (!receiptFile.isEmpty() && OnServer(store))
        throw Refusal(Words::tr("Receipts are kept only with books on this computer: store the expense without one"),
                      "Receipt");
}

namespace Books {

CategoryRow SaveCategory(Store& store, const CategoryRow& row)
{
    return StoreCategory(store, row);
}

qint64 SaveExpense(Store& store, const ExpenseRow& row, const QString& receiptFile)
{
    requireReceiptFolder(store, receiptFile);
    if (!receiptFile.isEmpty())
        CheckReceiptFile(receiptFile);
    UnitOfWork unit(store);
    const qint64 xNo = StoreExpense(store, row);
    if (receiptFile.isEmpty())
        unit.commit();
    else
        attach(store, xNo, receiptFile, [&] { unit.commit(); });
    return xNo;
}

void RemoveExpense(Store& store, qint64 xNo)
{
    const std::optional<ExpenseRow> row = FindExpense(store, xNo);
    DeleteExpense(store, xNo);
    if (row && !row->Receipt.isEmpty())
        QFile::remove(ReceiptFolder(store) + "/" + row->Receipt);
}

void AttachReceipt(Store& store, qint64 xNo, const QString& receiptFile)
{
    requireReceiptFolder(store, receiptFile);
    if (!receiptFile.isEmpty())
        CheckReceiptFile(receiptFile);
    UnitOfWork unit(store);
    if (!FindExpense(store, xNo))
        throw Refusal(Words::tr("Expense %1 does not exist").arg(xNo));
    attach(store, xNo, receiptFile, [&] { unit.commit(); });
}

QString ReceiptPath(Store& store, qint64 xNo)
{
    const std::optional<ExpenseRow> row = FindExpense(store, xNo);
    if (!row || row->Receipt.isEmpty() || OnServer(store))
        return {};
    return ReceiptFolder(store) + "/" + row->Receipt;
}

qint64 SavePayBillAt(Store& store, const PayBillRow& row, std::optional<qint64> categoryNo,
                     std::optional<qint64> propertyNo)
{
    UnitOfWork unit(store);
    const qint64 xNo = ::SavePayBill(store, row);
    if (categoryNo || propertyNo) {
        PayBillPlace place = PlaceOfPayBill(store, xNo);
        place.CategoryNo = categoryNo.value_or(place.CategoryNo);
        place.PropertyNo = propertyNo.value_or(place.PropertyNo);
        SetPayBillPlace(store, xNo, place);
    }
    unit.commit();
    return xNo;
}

} // namespace Books

#pragma once
#include "ledger/common/Money.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class Store;

// The categories of the landlord's expenses: the expense lines of the tax
// form for rental income, each with its line number. The books start with
// the form's lines; the landlord may add and rename categories.
struct CategoryRow
{
    qint64 xNo = 0;
    QString Name; // as stored; the names the books start with are English (StoredWords::shown)
    int TaxLine = 0;
    // The line of the German form (store/TaxForms.h); 0: the one TaxLine leads to.
    int AnlageVLine = 0;

    bool operator==(const CategoryRow&) const = default;
};

// The expense lines of the form: 5 (advertising) to 19 (other).
constexpr int FirstTaxLine = 5;
constexpr int LastTaxLine = 19;

std::vector<CategoryRow> Categories(Store& store); // by tax line, then name
std::optional<CategoryRow> FindCategory(Store& store, const QString& name);
std::optional<CategoryRow> FindCategory(Store& store, qint64 xNo);
CategoryRow CategoryNamed(Store& store, const QString& name);
// The category that payments of entered bills (electricity, water and the
// like) fall in until one is chosen: the one on line 17.
qint64 DefaultBillCategory(Store& store);

// One payment the landlord made that was not of an entered bill: an
// `expense` row. Receipt is the name of the copy kept in Data/receipts/
// (empty when none is attached).
struct ExpenseRow
{
    qint64 xNo = 0;
    QDate xDate;
    QString Payee; // a bill issuer's name
    Money Amount;
    qint64 PropertyNo = 0;
    qint64 CategoryNo = 0;
    QString xNote;
    QString Receipt;

    bool operator==(const ExpenseRow&) const = default;
};

std::optional<ExpenseRow> FindExpense(Store& store, qint64 xNo);
// The expenses dated in the period (both ends included), of one property
// or all (0), by date and number.
std::vector<ExpenseRow> ExpensesOf(Store& store, const QDate& from, const QDate& to, qint64 propertyNo = 0);

// The checks of an expense, the window's and the command line's: a date, a
// payee that is a bill issuer (stored under the issuer's own spelling), an
// amount above zero, a property (the only one where there is one), a
// category and a note that fits. Returns the row as it would be stored.
ExpenseRow CheckedExpense(Store& store, const ExpenseRow& row);

// Receipts: a copy of a PDF file or a picture, kept owner-only in the
// folder "receipts" beside the store and named by the expense's number.
QString ReceiptFolder(const Store& store);
// Refuses a file that is not a PDF or a picture, or can not be read.
void CheckReceiptFile(const QString& file);
// The name the receipt of expense xNo takes for a file of that kind: "12.pdf".
QString ReceiptName(qint64 xNo, const QString& file);
// The category and property of a payment of an entered bill. A payment
// without them counts under DefaultBillCategory and its bill type's property.
struct PayBillPlace
{
    qint64 CategoryNo = 0;
    qint64 PropertyNo = 0;
};
PayBillPlace PlaceOfPayBill(Store& store, qint64 payBillNo);

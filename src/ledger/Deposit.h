#pragma once
#include "Money.h"

#include <QDate>
#include <QLocale>
#include <QString>

class Store;

// Descriptions of deposit movements.
namespace DepositText {
inline QString payBill(const QString& billId)
{
    return "Pay bill : " + billId;
}
inline QString billRemoved(const QString& billId)
{
    return "Bill : " + billId + " was removed";
}
inline QString billLowered(const QString& billId)
{
    return "Bill : " + billId + " was lowered";
}
// Dates in descriptions use the user's short date format: that of the default
// locale, which is the system's unless the program sets another.
inline QString shortDate(const QDate& day)
{
    return QLocale().toString(day, QLocale::ShortFormat);
}
inline QString paymentOn(const QDate& day)
{
    return "Payment on " + shortDate(day);
}
// The trailing spaces belong to the texts.
inline QString paymentAdded(const QDate& day)
{
    return paymentOn(day) + " was added ";
}
inline QString paymentReduced(const QDate& day)
{
    return paymentOn(day) + " was reduced (Adjustment) ";
}
inline QString paymentDeleted(const QDate& day)
{
    return paymentOn(day) + " was deleted ";
}
// What bringing stored money to whole cents changed in a tenant's position.
inline const QString roundingToCents = "Rounding to whole cents";
} // namespace DepositText

// The Balance of the tenant's deposit row with the highest xNo; 0 without rows.
Money DepositBalance(Store& store, const QString& tenantId);

// Appends one movement dated today whose running balance continues the
// tenant's ledger: DepositBalance + debit - credit.
void AppendDepositMovement(Store& store, const QString& tenantId, const QString& description, Money credit,
                           Money debit);

// Takes up to `amount` out of a deposit that holds money and returns what was
// taken; writes nothing and returns 0 when the deposit is empty.
Money TakeFromDeposit(Store& store, const QString& tenantId, const QString& description, Money amount);

#pragma once
#include "ledger/common/Money.h"

#include <QDate>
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
// The books keep a description's date as ISO text (2024-03-05), so that
// every desk can show it in its own form.
inline QString paymentOn(const QDate& day)
{
    return "Payment on " + day.toString(Qt::ISODate);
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
// A description as the books keep it (in English, whatever the desk that
// wrote it), shown in the language of the desk with its date in the
// region's form; a description of another kind is shown as stored, and so is
// the date of one written before dates were kept as ISO text (in the form
// of the desk that wrote it).
QString shown(const QString& stored);
} // namespace DepositText

// The Balance of the tenant's deposit row with the highest xNo; 0 without rows.
Money DepositBalance(Store& store, const QString& tenantId);

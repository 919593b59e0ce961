#pragma once
#include <QString>
#include <stdexcept>

// An input the ledger refuses, with the message shown to the user. Thrown
// before anything is written; the unit of work around it writes nothing.
class Refusal : public std::runtime_error
{
public:
    explicit Refusal(const QString& message) : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

// Refusals of a row that is not (or no longer) stored.
namespace RefusalText {
inline QString unknownTenant(const QString& id)
{
    return QString("Tenant ID %1 does not exist").arg(id);
}
inline QString unknownPrivateBill(const QString& tenantId, const QString& billId)
{
    return QString("Tenant %1 has no private bill %2").arg(tenantId, billId);
}
inline QString unknownBillType(const QString& code)
{
    return QString("Bill ID %1 does not exist").arg(code);
}
inline QString unknownBillEntry(qint64 xNo)
{
    return QString("Bill entry %1 does not exist").arg(xNo);
}
inline QString unknownPayment(qint64 xNo)
{
    return QString("Payment %1 does not exist").arg(xNo);
}
} // namespace RefusalText

// Refuses a text longer than its column allows, naming the field.
void RequireWidth(const QString& table, const QString& column, const QString& value, const QString& caption);
// Refuses a yes/no value other than exactly "Yes" or "No" (empty allowed when `allowEmpty`).
void RequireYesNo(const QString& value, const QString& caption, bool allowEmpty = false);

/*
 * Wraps the deposit-ledger writer for one-off operations and turns stored descriptions into the
 * desk's language. Each wrapper builds a fresh DepositWriter, preparing its statements for that
 * single call. DepositText::shown matches the English forms the DepositText helpers write and
 * rebuilds them as translated text.
 */
#include "Deposit.h"
#include "DepositWrites.h"

#include "ledger/common/Dates.h"
#include "store/Words.h"

#include <QRegularExpression>

Money DepositBalance(Store& store, const QString& tenantId)
{
    return DepositWriter(store).balance(tenantId);
}

void AppendDepositMovement(Store& store, const QString& tenantId, const QString& description, Money credit, Money debit)
{
    DepositWriter(store).append(tenantId, description, credit, debit);
}

Money TakeFromDeposit(Store& store, const QString& tenantId, const QString& description, Money amount)
{
    return DepositWriter(store).take(tenantId, description, amount);
}

QString DepositText::shown(const QString& stored)
{
    // The date is taken lazily so the optional suffix can match; " *" takes the trailing space
    // that paymentAdded, paymentReduced and paymentDeleted end with. No suffix means the plain
    // paymentOn form.
    static const QRegularExpression payment(
        "^Payment on (.+?)( was added| was reduced \\(Adjustment\\)| was deleted)? *$");
    static const QRegularExpression bill("^Bill : (.*) was (removed|lowered)$");
    if (const QRegularExpressionMatch m = payment.match(stored); m.hasMatch()) {
        // A date not in ISO form, from older books, is shown as it was written.
        const QDate day = QDate::fromString(m.captured(1), Qt::ISODate);
        const QString date = day.isValid() ? DateText::shown(day) : m.captured(1);
        const QString what = m.captured(2).trimmed();
        if (what == "was added")
            return Words::tr("Payment on %1 was added").arg(date);
        if (what == "was deleted")
            return Words::tr("Payment on %1 was deleted").arg(date);
        // Any other captured suffix can only be the reduced form.
        if (!what.isEmpty())
            return Words::tr("Payment on %1 was reduced (Adjustment)").arg(date);
        return Words::tr("Payment on %1").arg(date);
    }
    if (const QRegularExpressionMatch m = bill.match(stored); m.hasMatch())
        return m.captured(2) == "removed" ? Words::tr("Bill : %1 was removed").arg(m.captured(1))
                                          : Words::tr("Bill : %1 was lowered").arg(m.captured(1));
    // 11 is the length of "Pay bill : ", so the bill ID follows.
    if (stored.startsWith("Pay bill : "))
        return Words::tr("Pay bill : %1").arg(stored.mid(11));
    if (stored == roundingToCents)
        return Words::tr("Rounding to whole cents");
    if (stored == "Security deposit applied")
        return Words::tr("Security deposit applied");
    // Descriptions of no known form, such as hand-written ones, stay untouched.
    return stored;
}

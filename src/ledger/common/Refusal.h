#pragma once
#include "ledger/common/Money.h"

#include <QString>
#include <stdexcept>

// An input the ledger refuses, with the message shown to the user. Thrown
// before anything is written; the unit of work around it writes nothing.
// `field` names the column the refusal is about, where it is one, so that a
// window can put the cursor into its box.
class Refusal : public std::runtime_error
{
public:
    explicit Refusal(const QString& message, const QString& field = {}) :
        std::runtime_error(message.toStdString()), m_message(message), m_field(field)
    {}
    const QString& message() const { return m_message; }
    const QString& field() const { return m_field; }

private:
    QString m_message;
    QString m_field;
};

// Refusals of a row that is not (or no longer) stored.
namespace RefusalText {
QString unknownTenant(const QString& id);
QString unknownPrivateBill(const QString& tenantId, const QString& billId);
QString unknownBillType(const QString& code);
QString unknownBillEntry(qint64 xNo);
QString unknownPayment(qint64 xNo);
// Money is whole cents, wherever it is typed.
QString tooManyDecimals(const QString& caption);
QString aboveMoneyLimit(const QString& caption);
// A percentage is exact to four decimals (Rate).
QString tooManyRateDecimals(const QString& caption);
// A typed text that is no number, or one that could be read two ways in
// `place` (LocalNumber::Unclear): the refusal names the text.
QString notAnAmount(const QString& caption, const QString& text);
QString unclearNumber(const QString& caption, const QString& text, const QLocale& place);
// A text longer than its column.
QString tooLong(const QString& caption, int width);
} // namespace RefusalText

// Refuses a text that does not fit its column, naming the field: longer than
// the column allows, or (a text column holds one line) with a line break or
// another control character.
void RequireWidth(const QString& table, const QString& column, const QString& value, const QString& caption);

// Refuses an amount above MaxMoney, naming the field.
void RequireMoneyLimit(Money value, const QString& caption);
// An amount a window's box or a rate column holds as a double: refused,
// naming the field, when it is not a whole number of cents or is above
// MaxMoney; otherwise the amount.
Money RequireWholeCents(double value, const QString& caption);
// An amount typed in a window, read in the place's way (ParseLocalMoney):
// refused, naming the field and the text, when it is no amount, unclear,
// not whole cents or above MaxMoney. An empty text is 0.
Money RequireTypedMoney(const QString& text, const QString& caption, const QLocale& place = MoneyLocale());
// A late-fee rate typed in a window, read alike: an amount or a percentage,
// with up to four decimals. An empty text is 0.
double RequireTypedRate(const QString& text, const QString& caption, const QLocale& place = MoneyLocale());
// A late-fee rate: 0 or more and not above MaxMoney; unless `usePct` (a
// percentage keeps its decimals) it is an amount, in whole cents.
// The caption is "Late Fee" when none is given.
void RequireLateFee(double value, bool usePct, const QString& caption = {});
// A yes/no answer as a file gives it: "yes" or "no" in any letter case;
// any other text is refused, naming the caption.
bool RequireYesNo(const QString& text, const QString& caption);
// An answer as files and the command line write it.
inline QString YesNoText(bool answer)
{
    return answer ? QStringLiteral("Yes") : QStringLiteral("No");
}

/*
 * Checks values typed or given for the books and throws a Refusal with a translated message;
 * RefusalText builds the messages so every caller shares their wording. Typed money and rates are
 * read in the way of the given place, and each parse status maps to its own message.
 */
#include "Refusal.h"

#include "Rate.h"
#include "store/Schema.h"
#include "store/Words.h"

#include <QRegularExpression>
#include <cmath>

void RequireWidth(const QString& table, const QString& column, const QString& value, const QString& caption)
{
    const int width = Schema::width(table, column);
    // A width of zero or less is taken as no limit to check.
    if (width <= 0)
        return;
    if (value.size() > width)
        throw Refusal(RefusalText::tooLong(caption, width), column);
    // Other_Control covers line breaks and tabs as well.
    for (const QChar c : value)
        if (c.category() == QChar::Other_Control)
            throw Refusal(Words::tr("%1 can not hold a line break or another control character").arg(caption), column);
}

QString RefusalText::unknownTenant(const QString& id)
{
    return Words::tr("Tenant ID %1 does not exist").arg(id);
}

QString RefusalText::unknownPrivateBill(const QString& tenantId, const QString& billId)
{
    return Words::tr("Tenant %1 has no private bill %2").arg(tenantId, billId);
}

QString RefusalText::unknownBillType(const QString& code)
{
    return Words::tr("Bill ID %1 does not exist").arg(code);
}

QString RefusalText::unknownBillEntry(qint64 xNo)
{
    return Words::tr("Bill entry %1 does not exist").arg(xNo);
}

QString RefusalText::unknownPayment(qint64 xNo)
{
    return Words::tr("Payment %1 does not exist").arg(xNo);
}

QString RefusalText::tooManyDecimals(const QString& caption)
{
    return Words::tr("%1 can have no more than two decimals").arg(caption);
}

QString RefusalText::tooLong(const QString& caption, int width)
{
    return Words::tr("%1 can not be longer than %2 characters").arg(caption, QString::number(width));
}

QString RefusalText::aboveMoneyLimit(const QString& caption)
{
    return Words::tr("%1 can not be more than %2").arg(caption, MaxMoney.toPlainString());
}

QString RefusalText::tooManyRateDecimals(const QString& caption)
{
    return Words::tr("%1 can have no more than four decimals").arg(caption);
}

QString RefusalText::notAnAmount(const QString& caption, const QString& text)
{
    return Words::tr("%1 \"%2\" is not an amount").arg(caption, text);
}

QString RefusalText::unclearNumber(const QString& caption, const QString& text, const QLocale& place)
{
    // The example number is written in the place's own forms, such as "1,234.50" in an English
    // place.
    return Words::tr("%1 \"%2\" can be read more than one way: type the decimals after \"%3\", as in %4")
        .arg(caption, text, place.decimalPoint(), place.toString(1234.5, 'f', 2));
}

void RequireMoneyLimit(Money value, const QString& caption)
{
    if (value > MaxMoney)
        throw Refusal(RefusalText::aboveMoneyLimit(caption));
}

Money RequireWholeCents(double value, const QString& caption)
{
    // Only a finite value above the limit gets this message; anything else goes on to
    // isWholeCents.
    if (std::isfinite(value) && value > MaxMoney.toDouble())
        throw Refusal(RefusalText::aboveMoneyLimit(caption));
    if (!Money::isWholeCents(value))
        throw Refusal(RefusalText::tooManyDecimals(caption));
    return Money::nearest(value);
}

Money RequireTypedMoney(const QString& text, const QString& caption, const QLocale& place)
{
    // Empty or blank text is read as zero, not refused.
    if (text.trimmed().isEmpty())
        return ZeroMoney;
    const ParsedMoney parsed = ParseLocalMoney(text, place);
    switch (parsed.status) {
    case ParsedMoney::Ok: break;
    case ParsedMoney::TooManyDecimals: throw Refusal(RefusalText::tooManyDecimals(caption));
    case ParsedMoney::TooLarge: throw Refusal(RefusalText::aboveMoneyLimit(caption));
    case ParsedMoney::Unclear: throw Refusal(RefusalText::unclearNumber(caption, text.trimmed(), place));
    case ParsedMoney::NotANumber: throw Refusal(RefusalText::notAnAmount(caption, text.trimmed()));
    }
    // The magnitude is checked, so a negative amount meets the same limit as a positive one.
    RequireMoneyLimit(parsed.amount < ZeroMoney ? -parsed.amount : parsed.amount, caption);
    return parsed.amount;
}

double RequireTypedRate(const QString& text, const QString& caption, const QLocale& place)
{
    if (text.trimmed().isEmpty())
        return 0;
    const ParsedRate parsed = ParseLocalRate(text, place);
    switch (parsed.status) {
    case ParsedRate::Ok: break;
    case ParsedRate::TooManyDecimals: throw Refusal(RefusalText::tooManyRateDecimals(caption));
    case ParsedRate::Unclear: throw Refusal(RefusalText::unclearNumber(caption, text.trimmed(), place));
    case ParsedRate::NotANumber: throw Refusal(RefusalText::notAnAmount(caption, text.trimmed()));
    }
    const double value = parsed.rate.toDouble();
    // A rate is held to the same number as money, taken in percent.
    if (std::abs(value) > MaxMoney.toDouble())
        throw Refusal(RefusalText::aboveMoneyLimit(caption));
    return value;
}

bool RequireYesNo(const QString& text, const QString& caption)
{
    // Compares with the text for each answer, ignoring case and surrounding spaces.
    for (const bool answer : {true, false})
        if (text.trimmed().compare(YesNoText(answer), Qt::CaseInsensitive) == 0)
            return answer;
    throw Refusal(Words::tr("%1 must be Yes or No").arg(caption));
}

void RequireLateFee(double value, bool usePct, const QString& givenCaption)
{
    const QString caption = givenCaption.isEmpty() ? Words::tr("Late Fee") : givenCaption;
    // NaN fails `value >= 0`, so it is refused here too.
    if (!(value >= 0) || !std::isfinite(value))
        throw Refusal(Words::tr("%1 can not be below zero").arg(caption));
    if (value > MaxMoney.toDouble())
        throw Refusal(RefusalText::aboveMoneyLimit(caption));
    // A fixed fee needs whole cents and a percentage four decimals; only the throw of
    // RequireWholeCents matters, its result is not used.
    if (!usePct)
        RequireWholeCents(value, caption);
    else if (!Rate::isExact(value))
        throw Refusal(RefusalText::tooManyRateDecimals(caption));
}

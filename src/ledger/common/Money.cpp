#include "Money.h"

#include <QLocale>
#include <QMultiHash>
#include <QRegularExpression>
#include <cmath>

namespace {

// Money read from its digits, so that no decimal is lost on the way.
ParsedMoney moneyOf(bool negative, QString whole, const QString& fraction)
{
    while (whole.size() > 1 && whole.startsWith('0'))
        whole.remove(0, 1);
    if (fraction.mid(2).contains(QRegularExpression("[1-9]")))
        return {ParsedMoney::TooManyDecimals, {}};
    // The digit count first, so that the cents below cannot overflow.
    if (whole.size() > 15)
        return {ParsedMoney::TooLarge, {}};
    const qint64 cents = whole.toLongLong() * 100 + fraction.left(2).leftJustified(2, '0').toLongLong();
    if (cents > MaxMoney.cents())
        return {ParsedMoney::TooLarge, {}};
    return {ParsedMoney::Ok, Money::fromCents(negative ? -cents : cents)};
}

// Digits grouped by threes: "1G234G567", the first group without a leading zero.
bool groupedByThrees(const QString& marked)
{
    const QStringList groups = marked.split('G');
    if (groups.size() < 2 || groups.front().isEmpty() || groups.front().size() > 3 || groups.front().startsWith('0'))
        return false;
    for (qsizetype i = 1; i < groups.size(); ++i)
        if (groups[i].size() != 3 || groups[i].contains(QRegularExpression("\\D")))
            return false;
    return true;
}

// One mark followed by one or two digits and nothing else: a decimal mark,
// for no thousands separator stands there.
bool endsInCents(const QString& marked, QChar mark)
{
    const qsizetype at = marked.indexOf(mark);
    const qsizetype after = marked.size() - at - 1;
    return marked.count(mark) == 1 && after >= 1 && after <= 2;
}

} // namespace

ParsedMoney ParseMoney(const QString& text)
{
    static const QRegularExpression decimal("^\\s*([+-]?)(\\d*)(?:\\.(\\d*))?\\s*$");
    const QRegularExpressionMatch m = decimal.match(text);
    if (m.hasMatch() && !(m.captured(2).isEmpty() && m.captured(3).isEmpty()))
        return moneyOf(m.captured(1) == "-", m.captured(2), m.captured(3));
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok); // "1e3" and the like
    if (!ok || !std::isfinite(value))
        return {ParsedMoney::NotANumber, {}};
    if (std::abs(value) > MaxMoney.toDouble())
        return {ParsedMoney::TooLarge, {}};
    if (!Money::isWholeCents(value))
        return {ParsedMoney::TooManyDecimals, {}};
    return {ParsedMoney::Ok, Money::nearest(value)};
}

namespace {

QString booksCurrency;

// Every currency Qt knows, with the regions that use it.
const QMultiHash<QString, QLocale>& currencyRegions()
{
    static const QMultiHash<QString, QLocale> regions = [] {
        QMultiHash<QString, QLocale> out;
        for (const QLocale& locale :
             QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
            const QString code = locale.currencySymbol(QLocale::CurrencyIsoCode);
            if (!code.isEmpty())
                out.insert(code, locale);
        }
        return out;
    }();
    return regions;
}

// The region that writes `isoCode` best for a reader of `region`: the region
// itself where it is the currency's; else a region of the same language;
// else one that is its language's main region (the US for dollars).
std::optional<QLocale> writerOf(const QString& isoCode, const QLocale& region)
{
    if (CurrencyOf(region) == isoCode)
        return region;
    const QList<QLocale> users = currencyRegions().values(isoCode);
    std::optional<QLocale> found;
    for (const QLocale& user : users)
        if (user.language() == region.language() && (!found || user.name() < found->name()))
            found = user;
    if (!found)
        for (const QLocale& user : users)
            if (QLocale(user.language()).territory() == user.territory() && (!found || user.name() < found->name()))
                found = user;
    if (!found && !users.isEmpty())
        found = users.front();
    return found;
}

} // namespace

void SetBooksCurrency(const QString& isoCode)
{
    booksCurrency = isoCode.trimmed().toUpper();
}

QString CurrencyOf(const QLocale& region)
{
    return region.currencySymbol(QLocale::CurrencyIsoCode);
}

QString CurrencyInForce()
{
    if (IsKnownCurrency(booksCurrency))
        return booksCurrency;
    const QString regions = CurrencyOf(QLocale());
    return regions.isEmpty() ? QString("USD") : regions;
}

bool IsKnownCurrency(const QString& isoCode)
{
    return !isoCode.isEmpty() && currencyRegions().contains(isoCode);
}

const QStringList& KnownCurrencies()
{
    static const QStringList codes = [] {
        QStringList out = currencyRegions().uniqueKeys();
        out.sort();
        return out;
    }();
    return codes;
}

QString CurrencyCaption(const QString& isoCode)
{
    const std::optional<QLocale> writer = writerOf(isoCode, MoneyLocale());
    // The name in the region's language where a region of that language uses it.
    const QString name = writer ? writer->currencySymbol(QLocale::CurrencyDisplayName) : QString();
    return name.isEmpty() ? isoCode : isoCode + " - " + name;
}

LocalNumber ReadLocalNumber(const QString& typed, const QLocale& place)
{
    LocalNumber out;
    QString text = typed.trimmed();
    // A sign, in parentheses as negative money is shown, or before the
    // amount; the currency symbol before or after it.
    const auto takeSign = [&] {
        if (text.size() > 1 && text.startsWith('(') && text.endsWith(')')) {
            text = text.mid(1, text.size() - 2).trimmed();
            out.negative = true;
        }
        for (const QString& minus : {QString("-"), place.negativeSign()})
            if (!minus.isEmpty() && text.startsWith(minus)) {
                text = text.mid(minus.size()).trimmed();
                out.negative = true;
                break;
            }
    };
    takeSign();
    // The place's symbol, or the one of the books' currency as amounts are shown ("CHF 30.00").
    for (const QString& symbol : {MoneySymbol(), place.currencySymbol()}) {
        if (symbol.isEmpty())
            continue;
        if (text.startsWith(symbol)) {
            text = text.mid(symbol.size()).trimmed();
            break;
        }
        if (text.endsWith(symbol)) {
            text.chop(symbol.size());
            break;
        }
    }
    text = text.trimmed();
    if (!out.negative)
        takeSign();

    // Each character as what it is here: a digit, D the decimal mark, G the
    // thousands separator (any space where spaces group), O the other mark.
    const QChar decimal = place.decimalPoint().size() == 1 ? place.decimalPoint().front() : QChar('.');
    const QChar group = place.groupSeparator().size() == 1 ? place.groupSeparator().front() : QChar(',');
    const QChar other = decimal == ',' ? '.' : ',';
    QString marked;
    for (const QChar c : text) {
        if (c.isDigit())
            marked += QChar('0' + c.digitValue());
        else if (c == decimal)
            marked += 'D';
        else if (c == group || (group.isSpace() && c.isSpace()))
            marked += 'G';
        else if (c == other)
            marked += 'O';
        else
            return out;
    }
    if (!marked.contains(QRegularExpression("\\d")))
        return out;

    out.status = LocalNumber::Unclear;
    const bool groups = marked.contains('G'), others = marked.contains('O');
    if (marked.count('D') > 1)
        return out;
    if (marked.contains('D')) {
        const QString whole = marked.section('D', 0, 0), fraction = marked.section('D', 1);
        if (fraction.contains(QRegularExpression("\\D")) || whole.contains('O')
            || (whole.contains('G') && !groupedByThrees(whole)))
            return out;
        out.whole = QString(whole).remove('G');
        out.fraction = fraction;
    } else if (groups && others) {
        return out;
    } else if (others || (groups && group == other)) {
        // The other usual mark (as the place's own thousands separator or not).
        const QChar mark = others ? 'O' : 'G';
        if (endsInCents(marked, mark)) {
            out.whole = marked.section(mark, 0, 0);
            out.fraction = marked.section(mark, 1);
        } else if (groups && groupedByThrees(marked)) {
            out.whole = QString(marked).remove('G');
        } else {
            return out;
        }
    } else if (groups) {
        if (!groupedByThrees(marked))
            return out;
        out.whole = QString(marked).remove('G');
    } else {
        out.whole = marked;
    }
    out.status = LocalNumber::Ok;
    return out;
}

double LocalNumber::toDouble() const
{
    const double value = QString("%1.%2").arg(whole.isEmpty() ? "0" : whole, fraction + '0').toDouble();
    return negative ? -value : value;
}

ParsedMoney ParseLocalMoney(const QString& text, const QLocale& place)
{
    const LocalNumber number = ReadLocalNumber(text, place);
    switch (number.status) {
    case LocalNumber::Ok: return moneyOf(number.negative, number.whole, number.fraction);
    case LocalNumber::Unclear: return {ParsedMoney::Unclear, {}};
    case LocalNumber::NotANumber: break;
    }
    return {ParsedMoney::NotANumber, {}};
}

QLocale MoneyLocale()
{
    QLocale locale;
    if (CurrencyOf(locale).isEmpty()) // the C locale: show dollars the US way
        locale = QLocale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

QString MoneySymbol()
{
    const QLocale region = MoneyLocale();
    const QString code = CurrencyInForce();
    // Asked for every amount a report shows: found once for the region and currency.
    thread_local QString key, symbol;
    if (key == region.name() + code)
        return symbol;
    key = region.name() + code;
    const std::optional<QLocale> writer = writerOf(code, region);
    symbol = writer ? writer->currencySymbol() : QString();
    if (symbol.isEmpty()) // a region that names the code but writes no symbol for it
        symbol = code;
    // Canadian dollars shown as "$" in the US would read as US dollars.
    if (code != CurrencyOf(region) && symbol == region.currencySymbol())
        symbol = code;
    return symbol;
}

QString FormatMoney(Money amount)
{
    const QLocale locale = MoneyLocale();
    const QString symbol = MoneySymbol();
    QString shown = locale.toCurrencyString(amount.toDouble(), symbol, 2);
    // A symbol of letters ("CHF", "US$") written against the digits needs a space.
    const qsizetype at = shown.indexOf(symbol);
    if (at >= 0 && !symbol.isEmpty()) {
        const qsizetype after = at + symbol.size();
        if (symbol.back().isLetter() && after < shown.size() && shown[after].isDigit())
            shown.insert(after, QChar(0x00a0));
        else if (symbol.front().isLetter() && at > 0 && shown[at - 1].isDigit())
            shown.insert(at, QChar(0x00a0));
    }
    return shown;
}

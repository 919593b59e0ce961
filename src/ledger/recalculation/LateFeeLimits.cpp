/*
 * Reads the typed late fee cap into a value, writes a value back as text, and checks the grace
 * days and cap a bill may hold. ParseLateFeeCap strips a trailing percent sign and reads the
 * number in a locale's way or as the C locale does. It then passes the result to
 * CheckLateFeeLimits with 0 grace days, so only the cap is judged. LateFeeCapText writes a stored
 * value in the same shape.
 */
#include "LateFeeLimits.h"

#include "ledger/common/Money.h"
#include "ledger/common/Rate.h"
#include "ledger/common/Refusal.h"
#include "store/Words.h"

#include <QLocale>
#include <cmath>

LateFeeCapValue ParseLateFeeCap(const QString& typed, const std::optional<QLocale>& place)
{
    QString text = typed.trimmed();
    LateFeeCapValue cap;
    // Empty text means no cap, not a refusal.
    if (text.isEmpty())
        return cap;
    // "10%" sets CapPct and leaves "10" to be read.
    if (text.endsWith('%')) {
        text.chop(1);
        cap.CapPct = true;
    }
    const QString caption = Words::tr("Late Fee Cap");
    bool ok = false;
    double value = 0;
    if (place) {
        const LocalNumber number = ReadLocalNumber(text, *place);
        // An unclear reading gets its own refusal, naming the place, before the general one below.
        if (number.status == LocalNumber::Unclear)
            throw Refusal(RefusalText::unclearNumber(caption, typed.trimmed(), *place));
        ok = number.status == LocalNumber::Ok;
        value = number.toDouble();
    } else {
        value = QLocale::c().toDouble(text.trimmed(), &ok);
    }
    // Values that do not come out finite are refused just like unreadable text.
    if (!ok || !std::isfinite(value))
        throw Refusal(Words::tr("Late Fee Cap must be an amount, such as 50, or a percentage, such as 10%"));
    cap.LateFeeCap = value;
    CheckLateFeeLimits(0, cap.LateFeeCap, cap.CapPct);
    return cap;
}

QString LateFeeCapText(std::optional<double> cap, bool capPct, const std::optional<QLocale>& place)
{
    if (!cap)
        return {};
    QLocale shown = place.value_or(QLocale::c());
    // Group separators are left out, so an amount of 1234.5 shows as "1234.50", not "1,234.50".
    shown.setNumberOptions(QLocale::OmitGroupSeparator);
    if (capPct)
        return Rate::nearest(*cap).toString(shown) + '%';
    return shown.toString(Money::nearest(*cap).toDouble(), 'f', 2);
}

void CheckLateFeeLimits(int graceDays, std::optional<double> cap, bool capPct)
{
    if (graceDays < 0 || graceDays > 365)
        throw Refusal(Words::tr("Grace Days must be a number of days from 0 to 365"));
    if (!cap)
        return;
    // Written as !(cap > 0), so NaN is refused along with zero and negatives.
    if (!(*cap > 0))
        throw Refusal(Words::tr("Late Fee Cap must be higher than zero"));
    if (capPct) {
        if (*cap > 100)
            throw Refusal(Words::tr("Late Fee Cap can not be more than 100%"));
        if (!Rate::isExact(*cap))
            throw Refusal(RefusalText::tooManyRateDecimals(Words::tr("Late Fee Cap")));
    } else {
        RequireWholeCents(*cap, Words::tr("Late Fee Cap"));
    }
}

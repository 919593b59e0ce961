/*
 * A ReportPeriod runs in whole months from fromMonth/fromYear to toMonth/toYear. These functions
 * give its first and last days, its length in months and its captions. They also check typed
 * input, turning a bad year or a reversed period into a Refusal that carries a translated message.
 */
#include "ReportPeriod.h"

#include "ledger/common/Dates.h"
#include "ledger/common/Refusal.h"
#include "store/Words.h"

#include <QStringList>

QDate ReportPeriod::start() const
{
    return QDate(fromYear, fromMonth, 1);
}

QDate ReportPeriod::end() const
{
    // The end is the last day of toMonth, so the whole final month is included.
    return LastDayOfMonth(toMonth, toYear);
}

int ReportPeriod::months() const
{
    // For example, November 2023 to February 2024 gives 12 + (2 - 11) + 1 = 4. A reversed period
    // counts 0 or less and is reported as 0, which CheckPeriod refuses.
    const int count = (toYear - fromYear) * 12 + (toMonth - fromMonth) + 1;
    return count > 0 ? count : 0;
}

QString ReportPeriod::fromText() const
{
    return MonthName(fromMonth) + ' ' + QString::number(fromYear);
}

QString ReportPeriod::toText() const
{
    return MonthName(toMonth) + ' ' + QString::number(toYear);
}

ReportPeriod ReportPeriod::monthOf(const QDate& day)
{
    // A period covering the single month of the given day.
    return {day.month(), day.year(), day.month(), day.year()};
}

QString MonthName(int month)
{
    static const char* const names[] = {
        QT_TRANSLATE_NOOP("Words", "January"),   QT_TRANSLATE_NOOP("Words", "February"),
        QT_TRANSLATE_NOOP("Words", "March"),     QT_TRANSLATE_NOOP("Words", "April"),
        QT_TRANSLATE_NOOP("Words", "May"),       QT_TRANSLATE_NOOP("Words", "June"),
        QT_TRANSLATE_NOOP("Words", "July"),      QT_TRANSLATE_NOOP("Words", "August"),
        QT_TRANSLATE_NOOP("Words", "September"), QT_TRANSLATE_NOOP("Words", "October"),
        QT_TRANSLATE_NOOP("Words", "November"),  QT_TRANSLATE_NOOP("Words", "December")};
    // A month outside 1 to 12 gives an empty name.
    return month >= 1 && month <= 12 ? Words::tr(names[month - 1]) : QString();
}

int ParseYear(const QString& typed)
{
    bool whole = false;
    const int year = typed.trimmed().toInt(&whole);
    // Refuses text that is not a whole number, as well as any year outside 1 to 9999.
    if (!whole || year < 1 || year > 9999)
        throw Refusal(Words::tr("'%1' is not a valid year: type a whole number such as 2024").arg(typed.trimmed()));
    return year;
}

void CheckPeriod(const ReportPeriod& period)
{
    if (period.months() == 0)
        throw Refusal(Words::tr("The period ends before it begins: choose a To month on or after the From month"));
}

QString PeriodCaption(const ReportPeriod& period)
{
    return Words::tr("Period %1 -> %2").arg(period.fromText(), period.toText());
}

QString TenantCaption(const QString& tenantId, const QString& name)
{
    // A tenant without a name is shown by ID alone.
    return name.isEmpty() ? Words::tr("Tenant : %1").arg(tenantId) : Words::tr("Tenant : %1 (%2)").arg(tenantId, name);
}

QString TenantPeriodCaption(const ReportPeriod& period)
{
    return Words::tr("Period : %1 -> %2").arg(period.fromText(), period.toText());
}

#pragma once
#include <QDate>
#include <QString>

// The period a report covers: from the first day of one month through the
// last day of another (28, 29, 30 or 31 days by month and leap year).
struct ReportPeriod
{
    int fromMonth = 1; // 1 to 12
    int fromYear = 0;
    int toMonth = 1;
    int toYear = 0;

    QDate start() const;
    QDate end() const;
    // Calendar months covered; 0 when the period ends before it starts.
    int months() const;
    // "January 2024", as the month and year boxes show it.
    QString fromText() const;
    QString toText() const;

    // The one month that holds `day`.
    static ReportPeriod monthOf(const QDate& day);
};

// "January" to "December".
QString MonthName(int month);

// A year as typed into a year box: a whole number from 1 to 9999. Anything
// else is refused with a message.
int ParseYear(const QString& typed);

// Refuses a period whose end lies before its start.
void CheckPeriod(const ReportPeriod& period);

// The caption lines under a report's title.
// "Period January 2024 -> March 2024"
QString PeriodCaption(const ReportPeriod& period);
// "Tenant : T1 (Ann Lee)" (the name where there is one) and
// "Period : January 2024 -> March 2024" (one arrow in every report)
QString TenantCaption(const QString& tenantId, const QString& name);
QString TenantPeriodCaption(const ReportPeriod& period);

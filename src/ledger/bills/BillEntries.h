#pragma once
#include "ledger/common/Money.h"

#include <QDate>
#include <QString>

class Store;

// A general bill as entered: the values of a new `billentry` row.
struct BillEntryInput
{
    QString BillID;
    Money Amount;
    QDate xDueDate;
    QString xStatus;    // "UNPAID", "PAID", "PARTIAL" or empty
    bool again = false; // the user agreed to a second entry of the type in the month
    // The days the bill covers; each left invalid is that end of the due
    // date's month.
    QDate xFrom;
    QDate xTo;
};

// The days a general bill covers: those given, else the due date's month.
struct BillPeriod
{
    QDate from, to;
};
BillPeriod PeriodOf(const QDate& dueDate, const QDate& from, const QDate& to);

// The bill entry wizard's first check: a blank code.
void CheckBillEntryCode(const QString& code);

// A status chosen for an entered bill: "UNPAID", "PAID" or "PARTIAL".
void CheckBillStatus(const QString& status);

// Whether the type has an entry whose entry date lies in the month of the
// new due date: a second one is entered only when the user agrees.
bool HasEntryInMonth(Store& store, const QString& code, const QDate& dueDate);

namespace BillEntryText {
// Why a second entry of a type in a month is likely a mistake: the command
// line's refusal and the windows' question.
QString secondEntryRefusal();
QString secondEntryQuestion();
} // namespace BillEntryText

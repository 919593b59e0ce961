#pragma once
#include <QDateTime>
#include <QString>
#include <vector>

class Store;
struct UserRow;

// The password lock's comparisons, against the stored hashes. Only a password
// that is set can match, exactly (case and spaces count): an empty entry
// never unlocks, whatever is stored.
bool PasswordUnlocks(const UserRow& user, const QString& entry);
// The reminder: only an answer that was stored matches, and an empty answer never.
bool AnswerMatches(const UserRow& user, const QString& answer);

// Texts of log.Status.
namespace LogStatus {
inline const QString Success = "Success";
inline const QString Fail = "Fail";
// A password or the backup password set or removed (settings window, first
// run or command line).
inline const QString Changed = "Changed";
// The lock password set anew after the reminder's question was answered.
inline const QString Reset = "Reset";
// On books on a server, who entered, changed or removed money: a payment, a
// bill entry (entered or revised) and their removals.
inline const QString Payment = "Payment";
inline const QString PaymentChanged = "Pay. edit";
inline const QString PaymentRemoved = "Pay. del.";
inline const QString BillEntry = "Bill";
inline const QString BillRemoved = "Bill del.";
} // namespace LogStatus

// One row of `log`: a password check.
struct LogRow
{
    qint64 XNo = 0;
    QDateTime LogTime;
    QString CompUser;
    QString Status;
    QString CompName;
};

// This computer as the log names it, and how far its clock is from UTC
// (the server writes log times in the desk's time).
QString ThisComputer();
int UtcOffsetSeconds();
std::vector<LogRow> LogEntries(Store& store);

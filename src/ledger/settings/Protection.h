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

// Appends one row, now, with the user's and the computer's names (cut to
// their widths), stored at once. On a server the server's function writes
// it, with the server's clock and the person's server login for the user.
void AppendLogEntry(Store& store, const QString& status, const QString& compUser, const QString& compName);
// On books on a server, a log row naming the person's server login and this
// computer, in the unit of work under way; on a file nothing (one person
// keeps those books).
void LogServerAction(Store& store, const QString& status);
// This computer as the log names it, and how far its clock is from UTC
// (the server writes log times in the desk's time).
QString ThisComputer();
int UtcOffsetSeconds();
std::vector<LogRow> LogEntries(Store& store);
// Deletes one row; a row no longer stored is refused.
void DeleteLogEntry(Store& store, qint64 xNo);
// Deletes every row; returns how many there were.
int DeleteAllLogEntries(Store& store);

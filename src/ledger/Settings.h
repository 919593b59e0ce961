#pragma once
#include <QDate>
#include <QString>
#include <optional>

class Store;

// The one row of `optional`: the owner's details, the mail settings and the
// note printed on every bill. Columns no window edits stay as stored.
struct OptionalRow
{
    QString NoteOnBill;
    QString MailServer;
    QString EmailAddress;
    QString EmailName;
    QString Address;
    QString City;
    QString Zip;
    QString State;
    QString internet = "No";
    QString FirstName;
    QString LastName;

    bool operator==(const OptionalRow&) const = default;
};

// The one row of `user`: the password lock and the idle-lock delay.
struct UserRow
{
    QString firstpass;
    QString secondpass;
    QString enabled = "No"; // a new row never starts locked
    QString passquestion;
    QString passkey;
    QDate tgl;
    std::optional<int> LockTrayIcon; // minutes; empty or 0 never locks

    bool operator==(const UserRow&) const = default;
};

// The stored rows; nullopt while the table is empty.
std::optional<OptionalRow> FindOptional(Store& store);
std::optional<UserRow> FindUser(Store& store);

// The longest idle-lock delay a timer can hold (minutes).
constexpr int MaxLockMinutes = 35791;

// The checks of the settings window, the first-run wizard and the command
// line: field widths, yes/no values, the idle-lock delay, and protection only
// with a password (an empty password would let anyone in).
void CheckOptional(const OptionalRow& row);
void CheckUser(const UserRow& row);

// The settings window's OK: stores the rows given (nullopt: left as stored),
// each in place of the table's row or as its first row, in one unit of work.
void SaveSettings(Store& store, const std::optional<OptionalRow>& optional, const std::optional<UserRow>& user);

// The first-run wizard's check of its names step.
void CheckFirstRunNames(const QString& firstName, const QString& lastName);

// The first-run wizard's Finish, as one unit of work: the owner as a tenant
// (when `addMeAsTenant`), the `optional` row with EmailName made of the names,
// and the `user` row dated today. A refusal stores nothing.
void FinishFirstRun(Store& store, OptionalRow optional, UserRow user, bool addMeAsTenant);

// EmailName as the first run sets it: first name, a space, last name, cut to its width.
QString EmailNameOf(const QString& firstName, const QString& lastName);

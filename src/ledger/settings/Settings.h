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
    bool internet = false; // the computer reaches the Internet (asked at the first run)
    QString FirstName;
    QString LastName;
    // The books' currency (ISO 4217); empty: the region's (Money.h).
    QString Currency;
    // The landlord's bank account, which bills name (BankAccount.h); empty: none.
    QString IBAN;
    QString BIC;

    bool operator==(const OptionalRow&) const = default;
};

// The one row of `user`: the password lock and the idle-lock delay. The
// password, the backup password and the reminder's answer are their hashes
// as stored (store/SecretHash.h), empty when none is set: new ones are given
// as UserSecrets, never written into these fields.
struct UserRow
{
    QString firstpass;
    QString secondpass;
    bool enabled = false; // the password is asked at start; a new row never starts locked
    QString passquestion;
    QString passkey;
    QDate tgl;
    std::optional<int> LockTrayIcon; // minutes; empty or 0 never locks

    bool operator==(const UserRow&) const = default;
};

// The secrets of the `user` row as typed in a window or given on the command
// line: nullopt keeps the stored one, an empty text removes it, any other
// text is stored as its hash.
struct UserSecrets
{
    std::optional<QString> firstpass;  // "Password"
    std::optional<QString> secondpass; // "Backup Password"
    std::optional<QString> passkey;    // "Your Answer"

    bool any() const { return firstpass || secondpass || passkey; }
};

// Who a row of the log names: the operating system's user and computer.
struct LogOrigin
{
    QString compUser;
    QString compName;
};

// The stored rows; nullopt while the table is empty.
std::optional<OptionalRow> FindOptional(Store& store);
std::optional<UserRow> FindUser(Store& store);
// The landlord's note to the tenant-referral service (optional.RSMessage),
// which every message to it carries; empty while none is stored.
QString ReferralServiceNote(Store& store);

// The longest idle-lock delay a timer can hold (minutes).
constexpr int MaxLockMinutes = 35791;

// The checks of the settings window, the first-run wizard and the command
// line: field widths (of the secrets as typed), yes/no values, a currency
// Qt knows, a bank account with a right IBAN (BankAccount::check), a reminder
// answer only with its question, the idle-lock delay, and protection only
// with a password (an empty password would let anyone in).
void CheckOptional(const OptionalRow& row);
void CheckUser(const UserRow& row, const UserSecrets& secrets = {});

// The currency of the books (empty while they name none) is the one money
// is shown in from now on, in this run (SetBooksCurrency).
void ApplyBooksCurrency(Store& store);

// The first-run wizard's check of its names step.
void CheckFirstRunNames(const QString& firstName, const QString& lastName);

// EmailName as the first run sets it: first name, a space, last name, cut to its width.
QString EmailNameOf(const QString& firstName, const QString& lastName);

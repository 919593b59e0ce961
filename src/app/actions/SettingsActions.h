#pragma once
#include "ledger/settings/MailSettings.h"
#include "ledger/settings/Settings.h"

#include <QString>
#include <optional>

class Store;

// The user's actions on the settings, the password lock and its log. Each is
// one unit of work, the same for the windows and the command line.
namespace Books {

// What one saving of the settings stores: the rows given in place of the
// stored ones (nullopt: left as stored; the windows pass the rows they read
// and edited, the command line the stored rows with its options applied),
// the secrets as typed, and the mail login.
struct SettingsToSave
{
    std::optional<OptionalRow> optional;
    std::optional<UserRow> user;
    UserSecrets secrets;
    std::optional<MailSettings> mail;     // the server, the sender and the login
    std::optional<QString> smtpPassword;  // with `mail`: nullopt keeps the stored one
    std::optional<int> depositReturnDays; // the days to return a security deposit
};

// The settings window's OK, `settings set` and `settings mail`: the checks of
// each part, then everything given in one unit of work; a changed password is
// logged for `origin`. Returns the mail settings as stored when `mail` was
// given (SmtpPassword not empty: it is kept in the books).
std::optional<MailSettings> SaveSettings(Store& store, const SettingsToSave& settings, const LogOrigin& origin);

// The first-run wizard's Finish (ledger FinishFirstRun).
void FinishFirstRun(Store& store, const OptionalRow& optional, const UserRow& user, bool addMeAsTenant,
                    const UserSecrets& secrets, const LogOrigin& origin);

// The reminder's way back in (ledger ResetLockPassword).
void ResetLockPassword(Store& store, const QString& answer, const QString& password, const QString& confirmation,
                       const LogOrigin& origin);

// One attempt at the password lock, logged with its status.
void LogPasswordAttempt(Store& store, const QString& status, const LogOrigin& origin);
// Deletes one row of the log; a row no longer stored is refused.
void RemoveLogEntry(Store& store, qint64 xNo);
// Deletes every row of the log; returns how many there were.
int ClearLog(Store& store);

} // namespace Books

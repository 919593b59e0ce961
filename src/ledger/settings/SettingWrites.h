#pragma once
#include "ledger/settings/Settings.h"

// The settings window's OK: stores the rows given (nullopt: left as stored),
// each in place of the table's row or as its first row, with the secrets
// given hashed into the user row, in one unit of work. A password (or backup
// password) set or removed adds a "Changed" row to the log for `origin`,
// without the password.
void SaveSettings(Store& store, const std::optional<OptionalRow>& optional, const std::optional<UserRow>& user,
                  const UserSecrets& secrets = {}, const LogOrigin& origin = {});

// The reminder's way back in: for the stored answer, the lock password is
// replaced by `password` (not empty; typed twice, the two alike) and a "Reset"
// row is logged for `origin`, without the password. The backup password stays.
// Refuses a wrong answer ("Invalid Answer") before anything else.
void ResetLockPassword(Store& store, const QString& answer, const QString& password, const QString& confirmation,
                       const LogOrigin& origin);

// The first-run wizard's Finish, as one unit of work: the owner as a tenant
// (when `addMeAsTenant`), the `optional` row with EmailName made of the names,
// and the `user` row dated today with the secrets given (logged as
// SaveSettings does). A refusal stores nothing.
void FinishFirstRun(Store& store, OptionalRow optional, UserRow user, bool addMeAsTenant,
                    const UserSecrets& secrets = {}, const LogOrigin& origin = {});

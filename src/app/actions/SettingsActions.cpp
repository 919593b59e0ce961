/*
 * Runs the settings, password-lock and log actions, most by handing to the ledger. SaveSettings
 * checks the deposit days before its unit of work opens, then writes each part that was given.
 * When mail is given, StoreMailSettings commits the unit through a callback; otherwise
 * SaveSettings commits it. The shown currency changes only after that commit.
 */
#include "SettingsActions.h"

#include "app/actions/MailSettingsActions.h"
#include "ledger/deposit/SecurityDepositWrites.h"
#include "ledger/settings/ProtectionWrites.h"
#include "ledger/settings/SettingWrites.h"
#include "store/UnitOfWork.h"

namespace Books {

std::optional<MailSettings> SaveSettings(Store& store, const SettingsToSave& settings, const LogOrigin& origin)
{
    // Checked before the unit opens, so bad days refuse before anything is written.
    if (settings.depositReturnDays)
        CheckDepositReturnDays(*settings.depositReturnDays);
    UnitOfWork unit(store);
    if (settings.depositReturnDays)
        SetDepositReturnDays(store, *settings.depositReturnDays);
    // The ledger's SaveSettings runs only when it has something to store: a row given or any
    // secret typed.
    if (settings.optional || settings.user || settings.secrets.any())
        ::SaveSettings(store, settings.optional, settings.user, settings.secrets, origin);
    std::optional<MailSettings> stored;
    // StoreMailSettings commits through the callback; without mail the unit is committed here.
    if (settings.mail)
        stored = StoreMailSettings(store, *settings.mail, settings.smtpPassword, [&] { unit.commit(); });
    else
        unit.commit();
    // Money is shown in a currency chosen from now on.
    if (settings.optional)
        SetBooksCurrency(settings.optional->Currency);
    return stored;
}

void FinishFirstRun(Store& store, const OptionalRow& optional, const UserRow& user, bool addMeAsTenant,
                    const UserSecrets& secrets, const LogOrigin& origin)
{
    ::FinishFirstRun(store, optional, user, addMeAsTenant, secrets, origin);
    // Set only after the ledger's first run has returned, so a refused wizard leaves the shown
    // currency as it was.
    SetBooksCurrency(optional.Currency);
}

void ResetLockPassword(Store& store, const QString& answer, const QString& password, const QString& confirmation,
                       const LogOrigin& origin)
{
    ::ResetLockPassword(store, answer, password, confirmation, origin);
}

void LogPasswordAttempt(Store& store, const QString& status, const LogOrigin& origin)
{
    // Only the origin's user and computer names are logged with the status.
    AppendLogEntry(store, status, origin.compUser, origin.compName);
}

void RemoveLogEntry(Store& store, qint64 xNo)
{
    DeleteLogEntry(store, xNo);
}

int ClearLog(Store& store)
{
    return DeleteAllLogEntries(store);
}

} // namespace Books

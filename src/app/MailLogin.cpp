#include "MailLogin.h"

#include "SecretStore.h"
#include "ledger/common/Refusal.h"
#include "store/Store.h"
#include "store/UnitOfWork.h"
#include "store/Words.h"

#include <QFileInfo>

namespace {

// One entry per books file: two sets of books may log in differently.
QString keyOf(const Store& store)
{
    const QFileInfo file(store.filePath());
    const QString canonical = file.canonicalFilePath();
    return "smtp-password:" + (canonical.isEmpty() ? file.absoluteFilePath() : canonical);
}

// Where a password given in clear ends up: the secret store when it takes it.
void placePassword(Store& store, MailSettings& s)
{
    if (s.SmtpPassword.isEmpty() || SecretStore::write(keyOf(store), s.SmtpPassword) != SecretStore::Outcome::Done)
        return;
    s.SmtpPassword.clear();
    s.PasswordInKeychain = true;
}

} // namespace

MailSettings MailSettingsWith(const MailSettings& stored, const MailSettings& entered,
                              const std::optional<QString>& password)
{
    MailSettings s = entered;
    s.SmtpPassword = password.value_or(stored.SmtpPassword);
    s.PasswordInKeychain = !password && stored.PasswordInKeychain;
    if (!password && s.SmtpUser.isEmpty()) {
        s.SmtpPassword.clear();
        s.PasswordInKeychain = false;
    }
    return s;
}

MailSettings StoreMailSettings(Store& store, const MailSettings& settings, const std::optional<QString>& password)
{
    const MailSettings stored = LoadMailSettings(store);
    MailSettings s = MailSettingsWith(stored, settings, password);
    // Refused before the secret store is touched.
    CheckMailSettings(s);
    if (!s.PasswordInKeychain)
        placePassword(store, s);

    UnitOfWork unit(store);
    SaveMailSettings(store, s);
    unit.commit();
    // The secret store lets go of a password the books no longer use.
    if (stored.PasswordInKeychain && !s.PasswordInKeychain)
        SecretStore::remove(keyOf(store));
    return s;
}

MailSettings LoadMailSettingsToSend(Store& store)
{
    MailSettings s = LoadMailSettings(store);
    if (!s.PasswordInKeychain)
        return s;
    const SecretStore::ReadResult kept = SecretStore::read(keyOf(store));
    switch (kept.outcome) {
    case SecretStore::Outcome::Done: s.SmtpPassword = kept.secret; break;
    case SecretStore::Outcome::NotFound:
        throw Refusal(
            Words::tr("The SMTP password is not in this desktop's secret store: enter it again on the Email page "
                      "of Settings"));
    case SecretStore::Outcome::Unavailable:
        throw Refusal(Words::tr("The SMTP password is kept in the desktop's secret store, which does not answer (%1)")
                          .arg(kept.detail));
    }
    return s;
}

bool SmtpPasswordInBooks(Store& store)
{
    return !LoadMailSettings(store).SmtpPassword.isEmpty();
}

bool MoveSmtpPasswordToSecretStore(Store& store)
{
    const MailSettings stored = LoadMailSettings(store);
    // Storing the settings as they are moves the password where it can.
    return !stored.SmtpPassword.isEmpty() && StoreMailSettings(store, stored, std::nullopt).PasswordInKeychain;
}

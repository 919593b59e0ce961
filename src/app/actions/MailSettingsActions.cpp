#include "MailSettingsActions.h"

#include "app/SecretStore.h"
#include "ledger/common/Refusal.h"
#include "ledger/settings/MailSettingWrites.h"
#include "store/Store.h"
#include "store/StoreError.h"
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

// A password put in the secret store before the unit of work that stores
// the settings is committed: when that unit fails, the entry is put back as
// it was, so the secret store and the books never disagree unseen.
class PlacedPassword
{
public:
    // The secret store takes a password given in clear when it can.
    void place(Store& store, MailSettings& s)
    {
        if (s.SmtpPassword.isEmpty())
            return;
        const QString key = keyOf(store);
        const SecretStore::ReadResult before = SecretStore::read(key);
        if (SecretStore::write(key, s.SmtpPassword) != SecretStore::Outcome::Done)
            return;
        m_key = key;
        m_before = before;
        s.SmtpPassword.clear();
        s.PasswordInKeychain = true;
    }

    // Rethrows the failure being handled, once the entry is back as it was;
    // one that can not be put back is added to the failure's words.
    [[noreturn]] void failed() const
    {
        if (m_key.isEmpty() || putBack())
            throw;
        const QString stuck = Words::tr("The SMTP password in the desktop's secret store is the new one all the same: "
                                        "enter it again on the Email page of Settings");
        try {
            throw;
        } catch (const Refusal& e) {
            throw Refusal(e.message() + "\n" + stuck, e.field());
        } catch (const StoreError& e) {
            throw StoreError(e.message() + "\n" + stuck);
        }
    }

private:
    bool putBack() const
    {
        switch (m_before.outcome) {
        case SecretStore::Outcome::Done:
            return SecretStore::write(m_key, m_before.secret) == SecretStore::Outcome::Done;
        case SecretStore::Outcome::NotFound:
        case SecretStore::Outcome::Unavailable: return SecretStore::remove(m_key) != SecretStore::Outcome::Unavailable;
        }
        return false;
    }

    QString m_key;
    SecretStore::ReadResult m_before;
};

} // namespace

namespace Books {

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
    UnitOfWork unit(store);
    return StoreMailSettings(store, settings, password, [&] { unit.commit(); });
}

MailSettings StoreMailSettings(Store& store, const MailSettings& settings, const std::optional<QString>& password,
                               const std::function<void()>& commit)
{
    const MailSettings stored = LoadMailSettings(store);
    MailSettings s = MailSettingsWith(stored, settings, password);
    // Refused before the secret store is touched.
    CheckMailSettings(s);
    PlacedPassword placed;
    try {
        if (!s.PasswordInKeychain)
            placed.place(store, s);
        SaveMailSettings(store, s);
        commit();
    } catch (...) {
        placed.failed();
    }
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

} // namespace Books

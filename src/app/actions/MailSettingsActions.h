#pragma once
#include "ledger/settings/MailSettings.h"
#include "store/LaterWords.h"

#include <QString>
#include <functional>
#include <optional>

class Store;

// The SMTP password is the one secret the program must give back, so it can
// not be hashed: it is kept in the desktop's secret store (SecretStore.h),
// keyed by the books' file, and the books only note that it is there. Where
// no secret store answers (a server, the command line over SSH) it is kept in
// the books instead, and the settings window and `settings show` say so.
namespace MailLoginText {
inline const LaterWords KeptInBooks{QT_TRANSLATE_NOOP("Words", "the SMTP password is kept in the books file")};
} // namespace MailLoginText

namespace Books {

// Stores the mail settings with the checks of SaveMailSettings, in a unit
// of work of its own. `password`: nullopt keeps the stored one (an empty
// SMTP user removes the whole login); a text replaces it, empty for none. A
// password kept in the books moves to the secret store whenever one answers;
// a unit of work that fails puts the secret store's entry back as it was, or
// says in the failure's words that it could not. Returns the settings as
// stored.
MailSettings StoreMailSettings(Store& store, const MailSettings& settings, const std::optional<QString>& password);
// The same within the caller's unit of work, which `commit` commits.
MailSettings StoreMailSettings(Store& store, const MailSettings& settings, const std::optional<QString>& password,
                               const std::function<void()>& commit);

// What StoreMailSettings stores before the secret store is asked: the
// settings entered with the password given, or with the stored password
// where it is kept (none without an SMTP user). Windows check this first.
MailSettings MailSettingsWith(const MailSettings& stored, const MailSettings& entered,
                              const std::optional<QString>& password);

// The settings to send mail with: the password read back from the secret
// store where it is kept. Refuses (Refusal) when the secret store does not
// answer or does not hold it, saying what to do.
MailSettings LoadMailSettingsToSend(Store& store);

// Whether a stored SMTP password is kept in the books file.
bool SmtpPasswordInBooks(Store& store);

// A password that older books, or books stored where no secret store
// answered, keep in clear goes to the secret store when one answers now.
// Returns whether it moved.
bool MoveSmtpPasswordToSecretStore(Store& store);

} // namespace Books

#pragma once
#include "ledger/settings/MailSettings.h"

// Checks, then stores the settings as one unit of work (or inside the
// caller's): the server, address and name in the owner's row of `optional`
// (made when missing), the login in `smtpauth` (the password only when it is
// not kept in the secret store). The other columns of `optional` stay as they
// are. app/actions/MailSettingsActions.h decides where the password goes.
void SaveMailSettings(Store& store, const MailSettings& settings);

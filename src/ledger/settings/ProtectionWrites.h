#pragma once
#include "ledger/settings/Protection.h"

// Appends one row, now, with the user's and the computer's names (cut to
// their widths), stored at once. On a server the server's function writes
// it, with the server's clock and the person's server login for the user.
void AppendLogEntry(Store& store, const QString& status, const QString& compUser, const QString& compName);

// On books on a server, a log row naming the person's server login and this
// computer, in the unit of work under way; on a file nothing (one person
// keeps those books).
void LogServerAction(Store& store, const QString& status);

// Deletes one row; a row no longer stored is refused.
void DeleteLogEntry(Store& store, qint64 xNo);

// Deletes every row; returns how many there were.
int DeleteAllLogEntries(Store& store);

#pragma once
#include "backup/Backup.h"

#include <QString>

// Putting a backup's books in place, the same for the backup window and
// `backup restore`.
namespace Books {

// Restores the backup `file` onto the books `books` (a store file, or books
// on a server, as BooksLocation reads them) in the engine's own way: a file
// is replaced in its home folder (RestoreBackup); books on a server take the
// backup's rows on a connection of the restore's own (RestoreBackupOnto).
// Restored books are then brought up to date as at start-up (RunStartup).
// `password` is asked as RestoreBackup asks it. `replace`, when given, is
// asked before books are replaced: a file's always, with `present` empty;
// books on a server only when they hold anything, with their counts. A
// start-up that fails after the restore throws, the books restored.
RestoreResult RestoreBooks(const QString& books, const QString& file, const PasswordProvider& password,
                           const ReplaceConfirm& replace = {});

} // namespace Books

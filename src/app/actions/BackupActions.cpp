/*
 * Restores a backup onto the books, then reruns the start-up recalculations on the restored books;
 * server books are restored through a store opened on them, file books through their home folder.
 */
#include "BackupActions.h"

#include "RecalculationActions.h"
#include "store/BooksLocation.h"
#include "store/Store.h"

#include <QDir>
#include <QFileInfo>

namespace Books {

RestoreResult RestoreBooks(const QString& books, const QString& file, const PasswordProvider& password,
                           const ReplaceConfirm& replace)
{
    const BooksLocation location = BooksLocation::parse(books);
    RestoreResult result;
    if (location.onServer) {
        Store target(books);
        result = RestoreBackupOnto(target, file, password, replace);
        if (result.restored())
            RunStartup(target);
        return result;
    }
    // The store file lives in Data/ of its home folder.
    const QString home = QDir::cleanPath(QFileInfo(location.file).absolutePath() + "/..");
    RestoreConfirm confirm;
    // The file restore confirms with the manifest alone, so the replace question gets an empty
    // first argument.
    if (replace)
        confirm = [&](const BackupManifest& backup) { return replace({}, backup); };
    result = RestoreBackup(home, file, password, confirm);
    if (result.restored()) {
        // Opened only after the restore, so the recalculations read the restored file.
        Store restored(location.file);
        RunStartup(restored);
    }
    return result;
}

} // namespace Books

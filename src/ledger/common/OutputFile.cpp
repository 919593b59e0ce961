/*
 * Decides whether a path the user names may be written or read, and writes output through a
 * temporary file beside the file that path resolves to. Paths are resolved through links first, so
 * the checks and the final move act on the real file, and the books' own files are matched both by
 * resolved path and by device and inode. An OutputFile checks the name when built and takes writes
 * into its temporary file. Then sync flushes it, fsyncs it, closes it and sets it to 0600, and
 * commit runs sync before moving it over the target and syncing the folder. A failed write, sync
 * or move throws a Refusal through cannotWrite, naming the file as the user typed it.
 */
#include "OutputFile.h"

#include "ledger/common/Refusal.h"
#include "store/FaultPoint.h"
#include "store/Files.h"
#include "store/Store.h"
#include "store/Words.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The file a name leads to, links resolved; for a file not there yet, its
// name in its folder with the folder's links resolved.
QString resolved(const QString& file)
{
    const QFileInfo info(file);
    // For an existing file, canonicalFilePath resolves every link on the way.
    if (info.exists())
        return info.canonicalFilePath();
    // canonicalPath is empty when the folder is missing, so the plain absolute path is returned
    // and CheckOutputFile can report the missing folder; with a link "out" to "/data",
    // "out/report.pdf" gives "/data/report.pdf".
    const QString folder = info.absoluteDir().canonicalPath();
    return folder.isEmpty() ? info.absoluteFilePath() : QDir(folder).filePath(info.fileName());
}

bool statOf(const QString& path, struct stat& st)
{
    // stat follows links, so the result describes the file a link reaches; false when nothing is
    // there.
    return ::stat(QFile::encodeName(path).constData(), &st) == 0;
}

// The store's file or one of the journal files SQLite keeps beside it.
bool isStoreFile(const QString& target)
{
    struct stat wanted;
    // `wanted` is filled only when `exists` is true, so the inode comparison below is guarded by
    // it.
    const bool exists = statOf(target, wanted);
    for (const QString& store : BooksInUse::files())
        for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
            const QString file = store + suffix;
            if (resolved(file) == target)
                return true;
            struct stat st;
            // Device and inode also catch a hard link to a store file, whose path never matches.
            if (exists && statOf(file, st) && st.st_dev == wanted.st_dev && st.st_ino == wanted.st_ino)
                return true;
        }
    return false;
}

} // namespace

void CheckOutputFile(const QString& file)
{
    if (file.trimmed().isEmpty())
        throw Refusal(Words::tr("Please name the file to write."));
    const QString shown = ShownPath(file);
    // Resolved before the store check, so a name that is a link is judged by the file it reaches.
    const QString target = resolved(file);
    if (isStoreFile(target))
        throw Refusal(Words::tr("%1 holds the books themselves: choose another file.").arg(shown));
    struct stat st;
    if (statOf(target, st)) {
        if (S_ISDIR(st.st_mode))
            throw Refusal(Words::tr("%1 is a folder: choose a file.").arg(shown));
        if (!S_ISREG(st.st_mode))
            throw Refusal(
                Words::tr("%1 is not an ordinary file (a device, a pipe or a socket): choose a file.").arg(shown));
    } else if (!QFileInfo(QFileInfo(target).absolutePath()).isDir()) {
        // Reached only when nothing exists at the target and its folder is no directory; the
        // message shows that folder as the user named it.
        throw Refusal(Words::tr("The folder %1 does not exist.").arg(ShownPath(QFileInfo(file).absolutePath())));
    }
}

void CheckInputFile(const QString& file)
{
    const QString shown = ShownPath(file);
    struct stat st;
    if (file.trimmed().isEmpty() || !statOf(file, st))
        throw Refusal(Words::tr("%1 does not exist").arg(shown));
    if (S_ISDIR(st.st_mode))
        throw Refusal(Words::tr("%1 is a folder, not a file").arg(shown));
    if (S_ISFIFO(st.st_mode))
        throw Refusal(Words::tr("%1 is a pipe, not a file").arg(shown));
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode))
        throw Refusal(Words::tr("%1 is a device, not a file").arg(shown));
    if (!S_ISREG(st.st_mode))
        throw Refusal(Words::tr("%1 is a socket, not a file").arg(shown));
    if (!QFileInfo(file).isReadable())
        throw Refusal(Words::tr("%1 can not be read").arg(shown));
}

bool OutputFileExists(const QString& file)
{
    struct stat st;
    // A blank name is never taken as an existing file.
    return !file.trimmed().isEmpty() && statOf(resolved(file), st) && S_ISREG(st.st_mode);
}

void PrepareOwnerOnlyFile(const QString& file)
{
    CheckOutputFile(file);
    // Without O_TRUNC an existing file keeps its content; the mode given to open applies only when
    // the file is created, hence the fchmod for one already there.
    const int fd = ::open(QFile::encodeName(resolved(file)).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0 || ::fchmod(fd, 0600) != 0) {
        // The error is read before close, which could change errno.
        const QString why = LastSystemError();
        if (fd >= 0)
            ::close(fd);
        OutputFile::cannotWrite(file, why);
    }
    ::close(fd);
}

void OutputFile::cannotWrite(const QString& file, const QString& reason)
{
    throw Refusal(Words::tr("Could not write %1: %2").arg(ShownPath(file), reason));
}

OutputFile::OutputFile(const QString& file) : m_file(file)
{
    CheckOutputFile(file);
    // Kept so commit replaces the file a link points to, not the link.
    m_target = resolved(file);
    const QFileInfo target(m_target);
    // Hidden beside the target: on the same file system, so the rename is one step.
    m_temp.setFileTemplate(target.absoluteDir().filePath("." + target.fileName() + ".XXXXXX"));
    FaultPoint("output file: temporary file");
    if (!m_temp.open())
        cannotWrite(file, m_temp.errorString());
}

void OutputFile::write(const QByteArray& bytes)
{
    // Cleared so an errno left from an earlier call is not given as the reason.
    errno = 0;
    if (m_temp.write(bytes) == bytes.size())
        return;
    // A write cut short by a full disk leaves the file without an error of
    // its own: the system's says why.
    cannotWrite(m_file, errno != 0 ? LastSystemError() : m_temp.errorString());
}

void OutputFile::sync()
{
    // Makes sync callable twice: commit calls it again after a caller's own sync, without a second
    // fsync or chmod.
    if (m_synced)
        return;
    const QByteArray temp = QFile::encodeName(m_temp.fileName());
    if (m_temp.isOpen()) {
        if (!m_temp.flush() || ::fsync(m_temp.handle()) != 0)
            cannotWrite(m_file, LastSystemError());
        m_temp.close();
    } else if (!SyncToDisk(m_temp.fileName())) {
        cannotWrite(m_file, LastSystemError());
    }
    // Written anew for its owner alone, whatever the file it replaces allowed.
    if (::chmod(temp.constData(), 0600) != 0)
        cannotWrite(m_file, LastSystemError());
    // Set only after every step succeeded; a throw before it leaves the next call to do them all
    // again.
    m_synced = true;
}

void OutputFile::commit()
{
    sync();
    FaultPoint("output file: in place");
    if (!MoveReplacing(m_temp.fileName(), m_target))
        cannotWrite(m_file, LastSystemError());
    m_temp.setAutoRemove(false); // it is the file now
    // The folder is synced so that the rename itself reaches the disk.
    SyncToDisk(QFileInfo(m_target).absolutePath());
}

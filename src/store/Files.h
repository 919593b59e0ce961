#pragma once
#include <QString>

// File handling shared by the files the program writes: reports, bills,
// backups and the restore.

// A path as the user reads it in a message.
QString ShownPath(const QString& path);
// Renames `from` to `to`, replacing a file of that name, in one step.
bool MoveReplacing(const QString& from, const QString& to);
// Makes a file's content, or a folder's entries, reach the disk.
bool SyncToDisk(const QString& path);
// The text of the last failed system call.
QString LastSystemError();

// A lock that one process at a time holds on a file of its own, taken
// without waiting; the file is removed when the lock is let go. A process
// that is killed lets go of it at once, so a lock that can be taken belongs
// to no running process.
class FileLock
{
public:
    explicit FileLock(const QString& path);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool held() const { return m_fd >= 0; }
    // Not held because another process holds it (not for want of a folder).
    bool busy() const { return m_busy; }
    // The open lock file, for a note kept in it.
    int handle() const { return m_fd; }

private:
    QString m_path;
    int m_fd = -1;
    bool m_busy = false;
};

#pragma once
#include <QString>

// File handling shared by the backup and the restore.

// A path as the user reads it in a message.
QString ShownPath(const QString& path);
// Renames `from` to `to`, replacing a file of that name, in one step.
bool MoveReplacing(const QString& from, const QString& to);
// Makes a file's content, or a folder's entries, reach the disk.
bool SyncToDisk(const QString& path);
// The text of the last failed system call.
QString LastSystemError();

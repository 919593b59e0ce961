#pragma once
// Looks for secrets in clear where the books lie: every file of Data/ and
// the store inside a backup.
#include "backup/Backup.h"
#include "backup/BackupArchive.h"

#include <QDir>
#include <QFile>
#include <QStringList>

// Every byte of the files in `home`/Data (the store, its journal files).
inline QByteArray BooksBytes(const QString& home)
{
    QByteArray bytes;
    for (const QFileInfo& f : QDir(QDir(home).filePath("Data")).entryInfoList(QDir::Files | QDir::Hidden)) {
        QFile file(f.filePath());
        if (file.open(QIODevice::ReadOnly))
            bytes += file.readAll();
    }
    return bytes;
}

// The store inside the backup `archive`, unpacked in memory.
inline QByteArray BackupStoreBytes(const QString& archive, const QString& password)
{
    const ArchiveReader reader(archive);
    QByteArray bytes;
    reader.read(int(reader.names().indexOf(BackupFormat::StoreEntry)), password, [&](const char* data, qint64 n) {
        bytes.append(data, n);
        return true;
    });
    return bytes;
}

// The secrets of `secrets` that `bytes` holds in clear.
inline QStringList SecretsIn(const QByteArray& bytes, const QStringList& secrets)
{
    QStringList found;
    for (const QString& secret : secrets)
        if (bytes.contains(secret.toUtf8()))
            found << secret;
    return found;
}

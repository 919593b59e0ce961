#pragma once
#include <QString>
#include <QtGlobal>
#include <optional>

// A store file as it stands: which file it is, its size, when its content
// and its attributes last changed, and the change counter SQLite keeps in
// its header. The stamp of books last found sound, or left so by this
// program after its own writes, is kept beside them ("haverlet.db.sound"),
// so that the check before a command writes runs only when another hand
// (another program, a copy, a failing disk that a write reached) changed
// the file since. Kept in a file of its own rather than in a table: the
// books themselves are what it vouches for, a read never writes them, and a
// copy or a restore of the books does not carry it along.
struct StoreStamp
{
    qint64 device = 0, inode = 0, size = 0;
    qint64 modified = 0, changed = 0; // nanoseconds since the epoch
    quint32 changeCounter = 0;

    bool operator==(const StoreStamp&) const = default;

    // The file's stamp now; none when it is missing or unreadable, or when
    // its write-ahead log holds what is not yet in the file (another
    // connection has it open, or one ended without closing it).
    static std::optional<StoreStamp> of(const QString& storeFile);
    // The stamp kept beside the file; none when there is none.
    static std::optional<StoreStamp> kept(const QString& storeFile);
    // Whether the file is as it was when last found sound.
    static bool unchangedSinceSound(const QString& storeFile);
    // Keeps `stamp` (or the file's stamp now) as the file found sound. Waits
    // first, a few milliseconds at most, until a later write to the file can
    // no longer carry the same modification time. Failing to keep it only
    // means the next writing command checks again.
    static void keepSound(const QString& storeFile, const StoreStamp& stamp);
    static void keepSound(const QString& storeFile);
    // Damage found: the next writing command checks again.
    static void forget(const QString& storeFile);

    // Where the stamp is kept.
    static QString keptFile(const QString& storeFile);
};

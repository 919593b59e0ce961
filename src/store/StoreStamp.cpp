/*
 * Takes a snapshot of a store file (device, inode, size, modification and status-change times in
 * nanoseconds, and the header's change counter), keeps it as one line of text in a file beside the
 * store, and compares a fresh snapshot with the kept one. of() reads the live file, kept() parses
 * the kept line, and unchangedSinceSound() needs both to exist and be equal. keepSound() replaces
 * the kept file as a whole, and forget() deletes it. A non-empty "-wal" file beside the store
 * means no snapshot, so no match can be claimed while one exists.
 */
#include "StoreStamp.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <QtEndian>
#include <chrono>
#include <sys/stat.h>
#include <thread>
#include <time.h>

namespace {

qint64 nanoseconds(const timespec& t)
{
    // Seconds and nanoseconds folded into one count, e.g. tv_sec 2 and tv_nsec 5 give 2000000005.
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// The clock the file system takes modification times from, a tick at a time.
qint64 fileClockNow()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME_COARSE, &now);
    return nanoseconds(now);
}

} // namespace

std::optional<StoreStamp> StoreStamp::of(const QString& storeFile)
{
    const QByteArray name = QFile::encodeName(storeFile);
    struct stat st;
    // Anything other than a regular file, such as a directory, gives no stamp.
    if (::stat(name.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    struct stat wal;
    // Only a "-wal" file that exists and holds bytes refuses the stamp; a missing or empty one
    // lets it through.
    if (::stat((name + "-wal").constData(), &wal) == 0 && wal.st_size > 0)
        return std::nullopt;
    StoreStamp stamp{qint64(st.st_dev), qint64(st.st_ino), qint64(st.st_size), nanoseconds(st.st_mtim),
                     nanoseconds(st.st_ctim)};
    QFile file(storeFile);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The file change counter: bytes 24 to 27 of the header, big-endian.
    const QByteArray header = file.read(28);
    // A file shorter than the header keeps changeCounter at 0, and the stamp is still returned.
    if (header.size() == 28)
        stamp.changeCounter = qFromBigEndian<quint32>(header.constData() + 24);
    return stamp;
}

QString StoreStamp::keptFile(const QString& storeFile)
{
    return storeFile + ".sound";
}

std::optional<StoreStamp> StoreStamp::kept(const QString& storeFile)
{
    QFile file(keptFile(storeFile));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // At most 200 bytes are read; the newline that keepSound() writes stays on the sixth field
    // until trimmed() removes it.
    const QStringList fields = QString::fromLatin1(file.read(200)).split(' ', Qt::SkipEmptyParts);
    if (fields.size() != 6)
        return std::nullopt;
    qint64 values[6] = {};
    for (int i = 0; i < 6; ++i) {
        bool ok = false;
        values[i] = fields[i].trimmed().toLongLong(&ok);
        if (!ok)
            return std::nullopt;
    }
    // The sixth value is narrowed to quint32 to match the changeCounter field.
    return StoreStamp{values[0], values[1], values[2], values[3], values[4], quint32(values[5])};
}

bool StoreStamp::unchangedSinceSound(const QString& storeFile)
{
    const std::optional<StoreStamp> now = of(storeFile);
    // Comparing with the optional from kept() gives false when nothing is kept, so a stamp must
    // exist on both sides.
    return now && now == kept(storeFile);
}

void StoreStamp::keepSound(const QString& storeFile, const StoreStamp& stamp)
{
    // A write within the same tick of the file system's clock as the last
    // one would leave the modification time as it is: wait for the next tick.
    using namespace std::chrono_literals;
    // At most 50 sleeps of 1 ms, comparing the coarse clock with the later of the two stamped
    // times; after that the stamp is written anyway.
    for (int waited = 0; fileClockNow() <= std::max(stamp.modified, stamp.changed) && waited < 50; ++waited)
        std::this_thread::sleep_for(1ms);
    QSaveFile file(keptFile(storeFile));
    // If the kept file cannot be opened, nothing is written and the previous kept file is left as
    // it was.
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner); // beside the owner's books
    file.write(QString("%1 %2 %3 %4 %5 %6\n")
                   .arg(stamp.device)
                   .arg(stamp.inode)
                   .arg(stamp.size)
                   .arg(stamp.modified)
                   .arg(stamp.changed)
                   .arg(stamp.changeCounter)
                   .toLatin1());
    // The kept file is replaced only if commit() succeeds, so a reader never sees a half-written
    // line; the result is not checked.
    file.commit();
}

void StoreStamp::keepSound(const QString& storeFile)
{
    // When the store has no stamp now, nothing is written and any earlier kept file stays.
    if (const std::optional<StoreStamp> now = of(storeFile))
        keepSound(storeFile, *now);
}

void StoreStamp::forget(const QString& storeFile)
{
    QFile::remove(keptFile(storeFile));
}

#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <list>
#include <stdexcept>

struct zip;
struct zip_source;

// What went wrong with an archive, as far as the ZIP layer can tell.
enum class ArchiveFault {
    Unreadable,    // the file cannot be opened or read
    NotAZip,       // not a ZIP archive at all
    Damaged,       // a ZIP archive, but cut short or corrupted
    WrongPassword, // the password does not open the entry
    BadChecksum,   // an entry's data does not match its checksum
    Unwritable,    // the archive could not be written
};

class ArchiveError : public std::runtime_error
{
public:
    ArchiveError(ArchiveFault fault, const QString& detail) :
        std::runtime_error(detail.toStdString()), m_fault(fault), m_detail(detail)
    {}
    ArchiveFault fault() const { return m_fault; }
    const QString& detail() const { return m_detail; }

private:
    ArchiveFault m_fault;
    QString m_detail;
};

// Writes a ZIP archive whose every entry is AES-256 encrypted with one
// password. Entries are only named here; zip_close reads, compresses and
// encrypts them in one streaming pass, so a file entry is never held in memory.
class ArchiveWriter
{
public:
    // `path` is an existing empty file; the archive keeps its permissions.
    ArchiveWriter(const QString& path, const QString& password);
    ~ArchiveWriter(); // an archive not closed is discarded
    ArchiveWriter(const ArchiveWriter&) = delete;
    ArchiveWriter& operator=(const ArchiveWriter&) = delete;

    void addBytes(const QString& name, const QByteArray& data);
    void addFile(const QString& name, const QString& sourceFile);
    // Writes the archive; throws ArchiveError (Unwritable) when it cannot.
    void close();

private:
    void add(const QString& name, zip_source* source);
    void encrypt(qint64 index, const QString& name);

    zip* m_zip = nullptr;
    QString m_path;
    QByteArray m_password;
    std::list<QByteArray> m_buffers; // kept in place until the archive is written
};

// Reads the entries of a ZIP archive, one at a time and in chunks.
class ArchiveReader
{
public:
    // Throws ArchiveError: Unreadable, NotAZip or Damaged.
    explicit ArchiveReader(const QString& path);
    ~ArchiveReader();
    ArchiveReader(const ArchiveReader&) = delete;
    ArchiveReader& operator=(const ArchiveReader&) = delete;

    // The entry names as stored, in archive order (index = position).
    QStringList names() const;
    bool isAes256(int index) const;
    qint64 size(int index) const;

    // Reads the entry to its end, handing each chunk to `sink` (which returns
    // false to stop with Unwritable). Only a complete read has been checked
    // against the entry's checksum. Throws ArchiveError: WrongPassword when
    // the password is refused at the start, BadChecksum when the data does
    // not decode or match its checksum (a wrong password that passes the
    // quick check at the start ends this way too), Damaged otherwise.
    void read(int index, const QString& password, const std::function<bool(const char*, qint64)>& sink) const;

private:
    zip* m_zip = nullptr;
};

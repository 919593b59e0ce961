#include "BackupArchive.h"

#include <QDateTime>
#include <QFile>
#include <zip.h>

namespace {

// The archive is for safety, not for mail: the fastest level. Measured on
// books of 10,000 tenants over two years (a 189 MiB store; processor time of
// the whole backup, snapshot included): level 1 1.8 s and 28.6 MiB, level 3
// 2.5 s and 29.7 MiB, level 6 4.7 s and 26.8 MiB. Any level restores.
constexpr zip_uint32_t CompressionLevel = 1;
constexpr qint64 ChunkSize = 256 * 1024;

QString errorText(zip_error_t* error)
{
    return QString::fromUtf8(zip_error_strerror(error));
}

QString errorText(int code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString text = errorText(&error);
    zip_error_fini(&error);
    return text;
}

// A file that begins like a ZIP archive but cannot be opened as one was cut
// short or damaged; anything else is simply not a ZIP archive.
bool startsLikeZip(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(4) == QByteArray("PK\x03\x04", 4);
}

} // namespace

ArchiveWriter::ArchiveWriter(const QString& path, const QString& password) : m_path(path), m_password(password.toUtf8())
{
    int code = 0;
    m_zip = zip_open(QFile::encodeName(path).constData(), ZIP_TRUNCATE, &code);
    if (!m_zip)
        throw ArchiveError(ArchiveFault::Unwritable, errorText(code));
}

ArchiveWriter::~ArchiveWriter()
{
    if (m_zip)
        zip_discard(m_zip);
}

void ArchiveWriter::encrypt(qint64 index, const QString& name)
{
    if (index < 0)
        throw ArchiveError(ArchiveFault::Unwritable, QString("%1: %2").arg(name, errorText(zip_get_error(m_zip))));
    const zip_uint64_t i = zip_uint64_t(index);
    if (zip_file_set_encryption(m_zip, i, ZIP_EM_AES_256, m_password.constData()) != 0
        || zip_set_file_compression(m_zip, i, ZIP_CM_DEFLATE, CompressionLevel) != 0
        || zip_file_set_mtime(m_zip, i, QDateTime::currentSecsSinceEpoch(), 0) != 0)
        throw ArchiveError(ArchiveFault::Unwritable, QString("%1: %2").arg(name, errorText(zip_get_error(m_zip))));
}

void ArchiveWriter::add(const QString& name, zip_source* source)
{
    if (!source)
        throw ArchiveError(ArchiveFault::Unwritable, errorText(zip_get_error(m_zip)));
    const qint64 index = zip_file_add(m_zip, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0)
        zip_source_free(source);
    encrypt(index, name);
}

void ArchiveWriter::addBytes(const QString& name, const QByteArray& data)
{
    m_buffers.push_back(data);
    add(name, zip_source_buffer(m_zip, m_buffers.back().constData(), m_buffers.back().size(), 0));
}

void ArchiveWriter::addFile(const QString& name, const QString& sourceFile)
{
    add(name, zip_source_file(m_zip, QFile::encodeName(sourceFile).constData(), 0, -1));
}

void ArchiveWriter::close()
{
    if (zip_close(m_zip) != 0)
        throw ArchiveError(ArchiveFault::Unwritable, errorText(zip_get_error(m_zip)));
    m_zip = nullptr;
}

ArchiveReader::ArchiveReader(const QString& path)
{
    int code = 0;
    m_zip = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (m_zip)
        return;
    switch (code) {
    case ZIP_ER_OPEN:
    case ZIP_ER_READ:
    case ZIP_ER_NOENT:
    case ZIP_ER_SEEK:
    case ZIP_ER_MEMORY: throw ArchiveError(ArchiveFault::Unreadable, errorText(code));
    case ZIP_ER_NOZIP:
        throw ArchiveError(startsLikeZip(path) ? ArchiveFault::Damaged : ArchiveFault::NotAZip, errorText(code));
    default: throw ArchiveError(ArchiveFault::Damaged, errorText(code));
    }
}

ArchiveReader::~ArchiveReader()
{
    if (m_zip)
        zip_discard(m_zip);
}

QStringList ArchiveReader::names() const
{
    QStringList out;
    const zip_int64_t count = zip_get_num_entries(m_zip, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(m_zip, zip_uint64_t(i), 0);
        out << (name ? QString::fromUtf8(name) : QString());
    }
    return out;
}

bool ArchiveReader::isAes256(int index) const
{
    zip_stat_t st;
    return zip_stat_index(m_zip, zip_uint64_t(index), 0, &st) == 0 && (st.valid & ZIP_STAT_ENCRYPTION_METHOD)
        && st.encryption_method == ZIP_EM_AES_256;
}

qint64 ArchiveReader::size(int index) const
{
    zip_stat_t st;
    if (zip_stat_index(m_zip, zip_uint64_t(index), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
        return -1;
    return qint64(st.size);
}

void ArchiveReader::read(int index, const QString& password, const std::function<bool(const char*, qint64)>& sink) const
{
    // libzip takes an empty password for a missing argument.
    if (password.isEmpty())
        throw ArchiveError(ArchiveFault::WrongPassword, errorText(ZIP_ER_NOPASSWD));
    const QByteArray pw = password.toUtf8();
    zip_file_t* file = zip_fopen_index_encrypted(m_zip, zip_uint64_t(index), 0, pw.constData());
    if (!file) {
        const int code = zip_error_code_zip(zip_get_error(m_zip));
        zip_error_clear(m_zip); // the archive stays usable for another try
        if (code == ZIP_ER_WRONGPASSWD || code == ZIP_ER_NOPASSWD)
            throw ArchiveError(ArchiveFault::WrongPassword, errorText(code));
        throw ArchiveError(ArchiveFault::Damaged, errorText(code));
    }
    // An AES entry of the AE-2 kind (7-Zip writes them) keeps no checksum
    // (0), yet this libzip checks one when the entry is not tiny: read whole,
    // such an entry is taken as read, and what it holds is judged by its
    // reader (the manifest must parse, the books pass SQLite's check).
    zip_stat_t st;
    const bool noChecksum = zip_stat_index(m_zip, zip_uint64_t(index), 0, &st) == 0 && (st.valid & ZIP_STAT_CRC)
        && st.crc == 0 && (st.valid & ZIP_STAT_SIZE) && isAes256(index);
    qint64 total = 0;
    const auto checksumOnly = [&](int code) {
        return code == ZIP_ER_CRC && noChecksum && zip_uint64_t(total) == st.size;
    };
    QByteArray chunk(ChunkSize, Qt::Uninitialized);
    for (;;) {
        const zip_int64_t n = zip_fread(file, chunk.data(), zip_uint64_t(chunk.size()));
        if (n < 0) {
            zip_error_t* error = zip_file_get_error(file);
            const int code = zip_error_code_zip(error);
            const QString detail = errorText(error);
            zip_fclose(file);
            if (checksumOnly(code))
                return;
            const bool undecodable = code == ZIP_ER_CRC || code == ZIP_ER_ZLIB || code == ZIP_ER_COMPRESSED_DATA;
            throw ArchiveError(undecodable ? ArchiveFault::BadChecksum : ArchiveFault::Damaged, detail);
        }
        if (n == 0)
            break;
        total += n;
        if (!sink(chunk.constData(), n)) {
            zip_fclose(file);
            throw ArchiveError(ArchiveFault::Unwritable, QString());
        }
    }
    const int closed = zip_fclose(file);
    if (closed != 0 && !checksumOnly(closed))
        throw ArchiveError(closed == ZIP_ER_CRC ? ArchiveFault::BadChecksum : ArchiveFault::Damaged, errorText(closed));
}

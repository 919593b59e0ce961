#pragma once
#include <QString>
#include <QTemporaryFile>

// The files the program writes where the user says (a report's PDF or CSV,
// printed bills, a backup, any export): one check decides whether a name may
// be written, and one writer puts the file in place whole and owner-only,
// since these files hold tenants' data.
//
//     OutputFile out(fileName);          // refuses a name that may not be written
//     out.device().write(bytes);
//     out.commit();                      // in place, on the disk, 0600

// Refuses (Refusal naming the file) a name the program must never write: the
// books this process works with (BooksInUse) or one of their journal files
// (compared by resolved path and by device and inode, so a link to them is
// refused too), an existing folder, device, FIFO or socket, or a name in a
// folder that does not exist.
void CheckOutputFile(const QString& file);

// Refuses (Refusal naming the file and saying what it is) a file the program
// is given to read that is no ordinary readable file: missing, a folder, a
// pipe, a device or a socket (a pipe or a device could be read forever).
void CheckInputFile(const QString& file);

// Whether `file` is an existing ordinary file that writing it would replace:
// the windows ask before they do.
bool OutputFileExists(const QString& file);

// For a file another writer puts in place itself (the printer, printing to
// a file): checks the name, and makes the file owner-only before it is
// written (made empty when missing). Throws Refusal.
void PrepareOwnerOnlyFile(const QString& file);

class OutputFile
{
public:
    // Checks the name (CheckOutputFile) and opens an owner-only temporary
    // file beside the file it names (beside a link's target, for a link), so
    // that putting it in place is one rename. Throws Refusal.
    explicit OutputFile(const QString& file);
    // A file not committed goes with its temporary file.
    ~OutputFile() = default;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Where to write, open; a writer that wants a path (the backup's ZIP
    // library) closes it and writes `tempName()`.
    QFileDevice& device() { return m_temp; }
    QString tempName() const { return m_temp.fileName(); }
    const QString& fileName() const { return m_file; }

    // Writes `bytes` whole to device(). Throws Refusal ("Could not write
    // FILE: why") when they do not all fit.
    void write(const QByteArray& bytes);
    // Makes all that was written reach the disk, owner-only, and closes it:
    // the file is whole from here, though not yet in place. Throws Refusal
    // ("Could not write FILE: why").
    void sync();
    // Puts the written file in place of the name, replacing a file there, once
    // all of it is on the disk (sync). Throws Refusal.
    void commit();

    // "Could not write FILE: reason"
    [[noreturn]] static void cannotWrite(const QString& file, const QString& reason);

private:
    QString m_file;   // as the user named it
    QString m_target; // the file it names, links resolved
    QTemporaryFile m_temp;
    bool m_synced = false;
};

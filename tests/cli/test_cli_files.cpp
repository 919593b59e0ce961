// haverlet-cli and the files it writes where the user says, as a careless or
// unlucky user meets them: a name that is the books or a device, a file that
// is there already, a backup or a restore killed at each of its file
// operations, and a full disk.
#include "CliProcessTest.h"
#include "store/StoreCheck.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

namespace {

QByteArray hashOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256) : "";
}

int modeOf(const QString& path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
}

// Every file and folder under `folder`, by relative name.
QStringList entriesUnder(const QString& folder)
{
    QStringList out;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(folder).relativeFilePath(it.next());
    out.sort();
    return out;
}

// A small disk of its own for one test: a tmpfs, which only root may mount
// (as CI runs); unmounted when the test ends, however it ends.
class SmallDisk
{
public:
    explicit SmallDisk(int kilobytes)
    {
        m_mounted = m_dir.isValid()
            && QProcess::execute("mount",
                                 {"-t", "tmpfs", "-o", QString("size=%1k").arg(kilobytes), "tmpfs", m_dir.path()})
                == 0;
    }
    ~SmallDisk()
    {
        if (m_mounted)
            QProcess::execute("umount", {"-l", m_dir.path()});
    }
    bool mounted() const { return m_mounted; }
    QString path(const QString& name) const { return m_dir.filePath(name); }
    // Takes every byte still free.
    void fill()
    {
        QFile filler(path("filler"));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return;
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {
        }
        const QByteArray byte(1, 'x');
        while (filler.write(byte) == 1) {
        }
    }
    void makeRoom() { QFile::remove(path("filler")); }

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
};

class CliFiles : public CliProcessTest
{
protected:
    // Tenant A1, billed on paper, with a month's rent; a payment.
    void SetUp() override
    {
        ASSERT_TRUE(out.isValid());
        ok({"tenant", "add", "A1", "--first", "Ann", "--notify-by", "Printer"});
        ok({"private", "add", "A1", "Rent", "--amount", "100", "--day", "5"});
        ok({"pay", "A1", "30"});
    }
    QString store() const { return Store::fileIn(home.path()); }
    QString data() const { return home.filePath("Data"); }
    // What the books hold, as the command line shows them.
    QString books() { return ok({"balances"}) + ok({"tenant", "search"}) + ok({"archive", "list"}); }
    // A command run with HAVERLET_KILL_AT=n: whether it was killed there.
    bool killedAt(int n, const QStringList& args, QString* step)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HAVERLET_HOME", home.path());
        env.insert("HAVERLET_TODAY", "2026-05-10");
        env.insert("HAVERLET_KILL_AT", QString::number(n));
        p.setProcessEnvironment(env);
        p.start(HAVERLET_CLI, args);
        EXPECT_TRUE(p.waitForFinished(60000));
        *step = QString::fromUtf8(p.readAllStandardError()).trimmed();
        if (p.exitStatus() == QProcess::NormalExit)
            EXPECT_EQ(p.exitCode(), 0) << args.join(' ').toStdString() << ": " << step->toStdString();
        return p.exitStatus() == QProcess::CrashExit;
    }
    // Leftovers: the home holds the books (with the stamp of their last
    // sound state) and an empty restore folder; the archive's folder holds
    // the archive alone, if it was made.
    void expectNoLeftovers(const QString& archive)
    {
        QStringList allowed = {"Data",    "Data/haverlet.db",      "Data/haverlet.db-shm", "Data/haverlet.db-wal",
                               "restore", "Data/haverlet.db.sound"};
        for (const QString& entry : entriesUnder(home.path()))
            EXPECT_TRUE(allowed.contains(entry)) << "left over: " << entry.toStdString();
        for (const QString& entry : entriesUnder(out.path()))
            EXPECT_EQ(entry, QFileInfo(archive).fileName()) << "left over: " << entry.toStdString();
    }

    QTemporaryDir out;
};

} // namespace

// No writer puts its file in place of the books (their file or a journal,
// by name or through a link), of a device, a pipe or a folder: each is
// refused by name, and nothing is written or archived.
TEST_F(CliFiles, NoWriterTakesThePlaceOfTheBooksOrOfADevice)
{
    const QString link = out.filePath("link.pdf");
    ASSERT_TRUE(QFile::link(store(), link));
    const QString pipe = out.filePath("pipe");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QStringList targets = {store(), store() + "-wal", store() + "-shm", link, "/dev/null", data(), pipe};
    const QList<QStringList> writers = {
        {"report", "CURBAL", "--csv"},
        {"report", "PAYHIST", "--from", "2026-05", "--to", "2026-05", "--pdf"},
        {"bills", "send", "--tenant", "A1", "--by", "print", "--pdf"},
        {"backup", "create", "--password", "pw"},
    };
    const QByteArray before = hashOf(store());
    const QString held = books();
    for (const QStringList& writer : writers)
        for (const QString& target : targets) {
            const CliResult r = run(writer + QStringList{target});
            const std::string what = (writer + QStringList{target}).join(' ').toStdString();
            EXPECT_EQ(r.code, 1) << what << ": " << r.err.toStdString();
            EXPECT_TRUE(r.err.contains(QFileInfo(target).absoluteFilePath())) << what << ": " << r.err.toStdString();
            EXPECT_TRUE(r.out.isEmpty()) << what << ": " << r.out.toStdString();
        }
    EXPECT_EQ(hashOf(store()), before);
    EXPECT_EQ(books(), held);
    EXPECT_EQ(ok({"check"}).left(14), "The data store");
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(entriesUnder(out.path()), QStringList({"link.pdf", "pipe"}));
}

// A statement to read that is a folder, a pipe or a device is refused,
// saying what it is, before anything reads it (a pipe or a device would be
// read forever).
TEST_F(CliFiles, AFolderAPipeOrADeviceIsNoStatementToRead)
{
    const QString pipe = out.filePath("march.csv");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    ASSERT_TRUE(QDir(out.path()).mkdir("april.ofx"));
    const struct
    {
        QString file;
        const char* says;
    } cases[] = {
        {out.filePath("april.ofx"), "is a folder, not a file"},
        {pipe, "is a pipe, not a file"},
        {"/dev/zero", "is a device, not a file"},
        {out.filePath("may.ofx"), "does not exist"},
    };
    for (const auto& c : cases) {
        const CliResult r = run({"import", "bank", c.file, "--format", "ofx"});
        EXPECT_EQ(r.code, 1) << c.file.toStdString();
        EXPECT_EQ(r.err.trimmed(), QFileInfo(c.file).absoluteFilePath() + " " + c.says);
    }
}

// A file that is there is replaced whole, and written anew for its owner
// alone whatever it allowed others: reports, printed bills and backups.
TEST_F(CliFiles, AFileThereIsReplacedForItsOwnerAlone)
{
    const QList<QStringList> writers = {
        {"report", "CURBAL", "--csv"},
        {"report", "PAYHIST", "--from", "2026-05", "--to", "2026-05", "--pdf"},
        {"bills", "send", "--tenant", "A1", "--by", "print", "--pdf"},
        {"backup", "create", "--password", "pw"},
    };
    for (const QStringList& writer : writers) {
        const QString target = out.filePath("written");
        QFile old(target);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("an old letter");
        old.close();
        ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0644), 0);
        ok(writer + QStringList{target});
        EXPECT_EQ(modeOf(target), 0600) << writer.join(' ').toStdString();
        EXPECT_NE(hashOf(target), QCryptographicHash::hash("an old letter", QCryptographicHash::Sha256));
        EXPECT_EQ(entriesUnder(out.path()), QStringList{"written"});
    }
}

// A backup and a restore killed at each of their file operations: the store
// path holds whole books at that moment, and the next command finds books
// that pass the check, those of before or those of after, and nothing left
// over.
TEST_F(CliFiles, KilledAtAnyStepTheBooksSurvive)
{
    ok({"startup"});
    QTemporaryDir kept;
    const QString archive = kept.filePath("books.hvbk");
    ok({"backup", "create", archive, "--password", "pw"});
    const QString fromBackup = books();
    ok({"tenant", "add", "B2", "--first", "Bob"});
    const QString present = books();
    ASSERT_NE(present, fromBackup);
    QFile storeFile(store());
    ASSERT_TRUE(storeFile.open(QIODevice::ReadOnly));
    const QByteArray presentBytes = storeFile.readAll();
    storeFile.close();
    const auto resetBooks = [&] {
        QDir(data()).removeRecursively();
        QDir(home.filePath("restore")).removeRecursively();
        QDir().mkpath(data());
        QFile f(store());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(presentBytes);
    };

    const QString made = out.filePath("made.hvbk");
    struct Run
    {
        QStringList args;
        QString archive; // the archive it writes, if any
        bool replaces;   // its books may replace the present ones
    };
    const Run runs[] = {
        {{"backup", "create", made, "--password", "pw"}, made, false},
        {{"backup", "restore", archive, "--password", "pw"}, archive, true},
    };
    for (const Run& r : runs) {
        int killed = 0;
        for (int n = 1;; ++n) {
            resetBooks();
            QFile::remove(made);
            QString step;
            if (!killedAt(n, r.args, &step))
                break;
            ++killed;
            SCOPED_TRACE(r.args.join(' ').toStdString() + ", " + step.toStdString());
            // Whole books at the store path the moment it was killed, before anything tidies up.
            const StoreCheckResult atKill = CheckStoreFile(store(), CheckDepth::Full);
            EXPECT_TRUE(atKill.sound) << atKill.problems.join("; ").toStdString();
            const CliResult checked = run({"check"});
            EXPECT_EQ(checked.code, 0) << checked.err.toStdString();
            const QString now = books();
            EXPECT_TRUE(now == present || (r.replaces && now == fromBackup));
            expectNoLeftovers(r.archive);
        }
        EXPECT_GE(killed, 5) << r.args.join(' ').toStdString(); // it has that many file operations
        expectNoLeftovers(r.archive);
        EXPECT_EQ(books(), r.replaces ? fromBackup : present);
    }
    // The backup made whole at the last try restores.
    ok({"backup", "create", made, "--password", "pw"});
    ok({"backup", "restore", made, "--password", "pw"});
    EXPECT_EQ(modeOf(home.filePath("restore")), 0700);
}

// A full disk is no damage: every write says that nothing was saved and
// why, the books stay as they were, and work again once there is room.
TEST_F(CliFiles, AFullDiskSavesNothingAndSaysWhy)
{
    SmallDisk disk(2048);
    if (!disk.mounted())
        GTEST_SKIP() << "a small disk can not be mounted here (root only)";
    const QString archive = out.filePath("books.hvbk");
    ok({"backup", "create", archive, "--password", "pw"});
    // Books on the small disk, and the books of the test's home elsewhere.
    const QStringList there = {"--home", disk.path("home")};
    ASSERT_EQ(run(there + QStringList{"tenant", "add", "A1", "--first", "Ann"}).code, 0);
    const auto booksThere = [&] {
        return run(there + QStringList{"balances"}).out + run(there + QStringList{"tenant", "search"}).out;
    };
    const QString heldThere = booksThere();
    const QString held = books();
    disk.fill();

    const struct
    {
        QStringList args;
        const char* says;
    } writes[] = {
        {there + QStringList{"tenant", "add", "B2", "--first", "Bob"}, "is full. Nothing was saved"},
        {there + QStringList{"backup", "restore", archive, "--password", "pw"}, "No space left on device"},
        {{"report", "CURBAL", "--csv", disk.path("report.csv")}, "No space left on device"},
        {{"report", "CURBAL", "--pdf", disk.path("report.pdf")}, "No space left on device"},
        {{"bills", "send", "--tenant", "A1", "--by", "print", "--pdf", disk.path("bills.pdf")},
         "No space left on device"},
        {{"backup", "create", disk.path("b.hvbk"), "--password", "pw"}, "No space left on device"},
    };
    for (const auto& w : writes) {
        const CliResult r = run(w.args);
        const std::string what = w.args.join(' ').toStdString();
        EXPECT_EQ(r.code, 1) << what;
        EXPECT_TRUE((r.err + r.out).contains(w.says)) << what << ": " << r.err.toStdString() << r.out.toStdString();
        EXPECT_FALSE((r.err + r.out).contains("damaged")) << what << ": " << r.err.toStdString();
    }
    EXPECT_EQ(QDir(disk.path("")).entryList(QDir::Files | QDir::Hidden), QStringList{"filler"});
    EXPECT_EQ(books(), held); // the printed bills were not archived

    disk.makeRoom();
    EXPECT_EQ(run(there + QStringList{"check"}).code, 0);
    EXPECT_EQ(booksThere(), heldThere);
    EXPECT_EQ(run(there + QStringList{"tenant", "add", "B2", "--first", "Bob"}).code, 0);
}

// A PDF larger than the room left on its disk is cut short mid-way: that is
// said as a full disk, not as an unknown error, and no part of it is left.
TEST_F(CliFiles, APdfLargerThanTheRoomLeftSaysTheDiskIsFull)
{
    SmallDisk disk(64);
    if (!disk.mounted())
        GTEST_SKIP() << "a small disk can not be mounted here (root only)";
    const QStringList many = {"--home", out.filePath("many")};
    ASSERT_EQ(run(many + QStringList{"demo", "--tenants", "200", "--months", "2"}).code, 0);
    const CliResult r = run(many + QStringList{"report", "CURBAL", "--pdf", disk.path("balances.pdf")});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err.trimmed(), "Could not write " + disk.path("balances.pdf") + ": No space left on device");
    EXPECT_EQ(QDir(disk.path("")).entryList(QDir::Files | QDir::Hidden), QStringList{});
}

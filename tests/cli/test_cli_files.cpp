// haverlet-cli and the files it writes where the user says, as a careless or
// unlucky user meets them: a name that is the books or a device, a file that
// is there already, a backup or a restore killed at each of its file
// operations, and a full disk.
#include "CliProcessTest.h"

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
    // Leftovers: the home holds the books and an empty restore folder; the
    // archive's folder holds the archive alone, if it was made.
    void expectNoLeftovers(const QString& archive)
    {
        QStringList allowed = {"Data", "Data/haverlet.db", "Data/haverlet.db-shm", "Data/haverlet.db-wal", "restore"};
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

// A backup and a restore killed at each of their file operations: the next
// command finds whole books that pass the check, those of before or those of
// after, and nothing left over.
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

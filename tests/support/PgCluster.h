#pragma once
// A PostgreSQL server of the tests' own: a cluster made with initdb in a
// temporary folder, listening on a Unix socket in that folder only (no TCP
// port), with databases made on demand. The server is stopped and the folder
// removed when the object goes, and by a watchdog should the test process die
// without unwinding (a crash, an abort, a kill), so no server outlives its test.
// The system's own PostgreSQL service is never touched.
//
//     PgCluster cluster;                       // initdb + start
//     QString url = cluster.createDatabase();  // postgresql://USER@%2Ftmp%2F...:PORT/NAME
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <atomic>
#include <stdexcept>
#include <unistd.h>

class PgCluster
{
public:
    static QString binaries() { return "/usr/lib/postgresql/15/bin"; }
    static bool installed() { return QFile::exists(binaries() + "/initdb"); }

    PgCluster() : m_folder(QDir::tempPath() + "/hvpg-XXXXXX")
    {
        if (!installed())
            throw std::runtime_error("PostgreSQL 15 is not installed (package postgresql)");
        if (!m_folder.isValid())
            throw std::runtime_error("no temporary folder for the cluster");
        m_folder.setAutoRemove(false); // the watchdog or the destructor removes it, after the server stops
        startWatchdog();
        try {
            // The server refuses to run as root: as root, the folder and the
            // server belong to the `postgres` user the package made.
            if (geteuid() == 0)
                run("chown", {"postgres:", m_folder.path()});
            run(binaries() + "/initdb",
                {"-D", dataFolder(), "-U", user(), "-A", "trust", "-E", "UTF8", "--locale=C.UTF-8", "--no-sync"}, true);
            startServer();
        } catch (...) {
            stop();
            throw;
        }
    }

    ~PgCluster() { stop(); }
    PgCluster(const PgCluster&) = delete;
    PgCluster& operator=(const PgCluster&) = delete;

    // The folder of the server's socket: the host of a connection to it.
    QString socketFolder() const { return m_folder.path(); }
    // The socket's number (no TCP port is opened; libpq names the socket after it).
    static int port() { return 5439; }
    static QString user() { return "haverlet"; }

    // A new, empty database owned by user(); its URL.
    QString createDatabase()
    {
        static std::atomic<int> next{0};
        const QString name = QString("books%1").arg(++next);
        run(binaries() + "/createdb", {"-h", socketFolder(), "-p", QString::number(port()), "-U", user(), name});
        return url(name);
    }
    void dropDatabase(const QString& name)
    {
        run(binaries() + "/dropdb",
            {"-h", socketFolder(), "-p", QString::number(port()), "-U", user(), "--if-exists", "--force", name});
    }

    // postgresql://USER@SOCKETFOLDER:PORT/NAME, the folder percent-encoded as libpq reads it.
    QString url(const QString& database, const QString& role = {}) const
    {
        return QString("postgresql://%1@%2:%3/%4")
            .arg(role.isEmpty() ? user() : role, QString::fromLatin1(QUrl::toPercentEncoding(socketFolder())),
                 QString::number(port()), database);
    }

    // Runs SQL as the cluster's superuser (or as `role`) in `database`
    // (psql); its output. A statement the server refuses throws with its words.
    QString psql(const QString& database, const QString& sql, const QString& role = {})
    {
        return run(binaries() + "/psql",
                   {"-h", socketFolder(), "-p", QString::number(port()), "-U", role.isEmpty() ? user() : role, "-d",
                    database, "-v", "ON_ERROR_STOP=1", "-qAt", "-c", sql});
    }

    // The server stopped at once, as a crash or a pulled cable would, and
    // started again on the same data.
    void stopServer()
    {
        m_running = false;
        run(binaries() + "/pg_ctl", {"-D", dataFolder(), "-m", "immediate", "-w", "stop"}, true);
    }
    bool serving() const { return m_running; }
    void startServer()
    {
        // fsync off: a test cluster holds nothing worth a disk flush.
        run(binaries() + "/pg_ctl",
            {"-D", dataFolder(), "-l", m_folder.path() + "/server.log", "-w", "-t", "60", "-o",
             QString("-k %1 -h '' -p %2 -F -c max_connections=40").arg(m_folder.path()).arg(port()), "start"},
            true);
        m_running = true;
    }

private:
    QString dataFolder() const { return m_folder.path() + "/data"; }

    // A program run to its end; throws with its output when it fails.
    QString run(const QString& program, QStringList args, bool asServerUser = false)
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        if (asServerUser && geteuid() == 0) {
            args.prepend(program);
            args = QStringList{"-u", "postgres", "--"} + args;
            p.start("runuser", args);
        } else {
            p.start(program, args);
        }
        if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            const QString out = QString::fromLocal8Bit(p.readAll());
            p.kill();
            throw std::runtime_error(QString("%1 failed: %2").arg(program, out).toStdString());
        }
        return QString::fromUtf8(p.readAll());
    }

    // A shell that waits for this process to end and then stops the server
    // (immediately: nothing in it is kept) and removes the folder. In the
    // ordinary case the destructor has done both and it finds nothing to do.
    void startWatchdog()
    {
        const QString stopCmd = QString("%1/pg_ctl -D %2 -m immediate -w stop").arg(binaries(), dataFolder());
        const QString asServer = geteuid() == 0 ? "runuser -u postgres -- " : "";
        const QString script = QString("while kill -0 %1 2>/dev/null; do sleep 1; done;"
                                       " [ -f %2/postmaster.pid ] && %3%4 >/dev/null 2>&1; rm -rf %5")
                                   .arg(QString::number(getpid()), dataFolder(), asServer, stopCmd, m_folder.path());
        // Detached from this process's output too: a reader of that output
        // (a parent waiting for its end) must not wait for the watchdog.
        QProcess watchdog;
        watchdog.setProgram("sh");
        watchdog.setArguments({"-c", script});
        watchdog.setStandardInputFile(QProcess::nullDevice());
        watchdog.setStandardOutputFile(QProcess::nullDevice());
        watchdog.setStandardErrorFile(QProcess::nullDevice());
        watchdog.startDetached();
    }

    void stop()
    {
        if (m_running) {
            m_running = false;
            try {
                run(binaries() + "/pg_ctl", {"-D", dataFolder(), "-m", "immediate", "-w", "stop"}, true);
            } catch (...) {
                // The watchdog tries again when the process ends.
            }
        }
        if (!QFile::exists(dataFolder() + "/postmaster.pid"))
            QDir(m_folder.path()).removeRecursively();
    }

    QTemporaryDir m_folder;
    bool m_running = false;
};

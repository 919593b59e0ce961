#include "PgCluster.h"

#include <QDir>
#include <QFile>
#include <QThread>
#include <gtest/gtest.h>

namespace {

bool gone(const QString& folder)
{
    // The watchdog looks once a second; allow it a generous while on a busy machine.
    for (int i = 0; i < 300 && QDir(folder).exists(); ++i)
        QThread::msleep(100);
    return !QDir(folder).exists();
}

} // namespace

// The server answers on its socket, databases come and go, and the folder with
// the socket and the data is gone once the cluster is.
TEST(PgCluster, ServesAndLeavesNothingBehind)
{
    QString folder;
    {
        PgCluster cluster;
        folder = cluster.socketFolder();
        ASSERT_TRUE(QFile::exists(folder + QString("/.s.PGSQL.%1").arg(PgCluster::port())));
        const QString url = cluster.createDatabase();
        const QString name = url.section('/', -1);
        EXPECT_EQ(cluster.psql(name, "SELECT 6 * 7").trimmed(), "42");
        EXPECT_EQ(cluster.psql("postgres", "SHOW listen_addresses").trimmed(), "");
        cluster.dropDatabase(name);
        EXPECT_EQ(cluster.psql("postgres", "SELECT count(*) FROM pg_database WHERE datname = '" + name + "'").trimmed(),
                  "0");
    }
    EXPECT_FALSE(QDir(folder).exists());
}

// A test process that dies without unwinding still leaves no server running.
TEST(PgCluster, StoppedWhenTheProcessDies)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const QString note = QDir::tempPath() + QString("/hvpg-note-%1").arg(getpid());
    EXPECT_DEATH(
        {
            PgCluster cluster;
            QFile f(note);
            f.open(QIODevice::WriteOnly);
            f.write(cluster.socketFolder().toUtf8());
            f.close();
            std::abort();
        },
        "");
    QFile f(note);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString folder = QString::fromUtf8(f.readAll());
    f.remove();
    ASSERT_FALSE(folder.isEmpty());
    EXPECT_TRUE(gone(folder)) << folder.toStdString() << " outlived the test process";
}

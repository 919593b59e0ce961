#include "PgCluster.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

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

#pragma once
// Tests of haverlet-cli as a user runs it: one process per command, on a home
// folder of the test's own, today pinned. HAVERLET_CLI names the program.
#include "store/Statement.h"
#include "store/Store.h"

#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Texts in failure messages as text.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

struct CliResult
{
    int code;
    QString out, err;
};

class CliProcessTest : public ::testing::Test
{
protected:
    CliResult run(const QStringList& args, const QString& today = "2026-05-10")
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HAVERLET_HOME", home.path());
        env.insert("HAVERLET_TODAY", today);
        for (auto it = environment.cbegin(); it != environment.cend(); ++it)
            env.insert(it.key(), it.value());
        p.setProcessEnvironment(env);
        p.start(HAVERLET_CLI, args);
        EXPECT_TRUE(p.waitForFinished(60000));
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
                QString::fromUtf8(p.readAllStandardError())};
    }
    // Runs a command that must succeed.
    QString ok(const QStringList& args)
    {
        const CliResult r = run(args);
        EXPECT_EQ(r.code, 0) << args.join(' ').toStdString() << ": " << r.err.toStdString();
        return r.out;
    }
    qint64 count(const QString& table)
    {
        Store store(Store::fileIn(home.path()));
        return Statement(store, "SELECT count(*) FROM " + table).scalar().toLongLong();
    }

    QTemporaryDir home;
    // More of the environment for every command, such as LC_ALL.
    QMap<QString, QString> environment;
};

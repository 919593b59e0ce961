#pragma once
#include "cli/Cli.h"
#include "store/Clock.h"
#include "store/SecretHash.h"
#include "store/Statement.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// haverlet-cli run in-process on a store in a temporary home folder, on a
// fixed day (`today`, set by the test).
class CliTest : public ::testing::Test
{
protected:
    struct Result
    {
        int code;
        QString out, err;
    };

    explicit CliTest(const char* day) : today(day) { SecretHash::useLowestCostForTests(); }

    // The command with --home and --today in front, unless `asGiven`;
    // secrets not on the command line come from `input`.
    Result run(const QStringList& words, bool asGiven = false, SecretInput* input = nullptr)
    {
        Result r{};
        QTextStream out(&r.out), err(&r.err);
        const QStringList global = asGiven ? QStringList{} : QStringList{"--home", home.path(), "--today", today};
        r.code = RunCli(global + words, out, err, input);
        out.flush();
        err.flush();
        return r;
    }
    // Runs a command that must succeed.
    void ok(const QStringList& words)
    {
        const Result r = run(words);
        ASSERT_EQ(r.code, 0) << words.join(' ').toStdString() << ": " << r.err.toStdString();
    }
    QString file() const { return Store::fileIn(home.path()); }
    QVariant scalar(const QString& sql)
    {
        Store store(file());
        return Statement(store, sql).scalar();
    }
    void TearDown() override { Clock::setToday({}); }

    QTemporaryDir home;
    QString today;
};

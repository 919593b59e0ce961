// Secrets on the command line: each in a file's first line, standard input's
// first line, asked without echo at a terminal, or given as it is; what is
// refused writes nothing. Also the runtime folder of the drawing commands.
#include "CliProcessTest.h"
#include "CliTest.h"
#include "cli/Secrets.h"
#include "ledger/settings/MailSettings.h"
#include "ledger/settings/Protection.h"
#include "ledger/settings/Settings.h"

#include <QFile>
#include <QStandardPaths>
#include <unistd.h>

namespace {

// Standard input and the terminal, from a script.
struct ScriptedInput : SecretInput
{
    bool terminal = false;
    QStringList lines; // standard input, or the answers typed at the terminal
    QStringList asked; // the questions, in order

    bool isTerminal() const override { return terminal; }
    QString readLine() override { return lines.isEmpty() ? QString() : lines.takeFirst(); }
    QString ask(const QString& prompt) override
    {
        asked << prompt;
        return readLine();
    }
};

class CliSecrets : public CliTest
{
protected:
    CliSecrets() : CliTest("2026-05-10") {}

    QString secretFile(const QByteArray& content)
    {
        const QString path = home.filePath(QString("secret-%1").arg(++m_files));
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(content);
        return path;
    }
    UserRow user()
    {
        Store store(file());
        return FindUser(store).value_or(UserRow{});
    }

private:
    int m_files = 0;
};

} // namespace

// Every form sets the same secret; a file gives its first line (without CR),
// standard input its first line, a terminal asks (a new password twice).
TEST_F(CliSecrets, EachFormOfASecret)
{
    struct Case
    {
        const char* what;
        QStringList args;
        bool terminal;
        QStringList lines;
        QStringList asked;
    };
    const Case cases[] = {
        {"given", {"--password", "pw-1"}, false, {}, {}},
        {"a file", {"--password-file", secretFile("pw-1\nsecond line\n")}, false, {}, {}},
        {"a file written on Windows", {"--password-file", secretFile("pw-1\r\n")}, false, {}, {}},
        {"standard input", {"--password-stdin"}, false, {"pw-1"}, {}},
        {"a terminal", {"--password-stdin"}, true, {"pw-1", "pw-1"}, {"Password: ", "Again: "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ok({"settings", "set", "--password", "other"});
        ScriptedInput input;
        input.terminal = c.terminal;
        input.lines = c.lines;
        const Result r = run(QStringList{"settings", "set"} + c.args, false, &input);
        ASSERT_EQ(r.code, 0) << r.err.toStdString();
        EXPECT_TRUE(PasswordUnlocks(user(), "pw-1"));
        EXPECT_EQ(input.asked, c.asked);
    }

    ScriptedInput answer;
    answer.lines = {"Oslo"};
    ASSERT_EQ(run({"settings", "set", "--backup-password-file", secretFile("spare"), "--question", "City of Birth",
                   "--answer-stdin"},
                  false, &answer)
                  .code,
              0);
    EXPECT_TRUE(PasswordUnlocks(user(), "spare"));
    EXPECT_TRUE(AnswerMatches(user(), "Oslo"));

    // Where no secret store answers (here), the SMTP password stays in the books, said so.
    ScriptedInput smtp;
    smtp.lines = {"mail-pw"};
    const Result mail = run({"settings", "mail", "--smtp-user", "lee", "--smtp-password-stdin"}, false, &smtp);
    ASSERT_EQ(mail.code, 0) << mail.err.toStdString();
    EXPECT_EQ(mail.out, "");
    EXPECT_EQ(mail.err, "Note: the SMTP password is kept in the books file (no secret store answers)\n");
    Store store(file());
    EXPECT_EQ(LoadMailSettings(store).SmtpPassword, "mail-pw");
}

// Two forms of one secret, two secrets from standard input, a backup
// password that can not be asked for, a file that can not be read, a
// terminal's two entries that differ: refused before the books are touched.
TEST_F(CliSecrets, RefusedFormsWriteNothing)
{
    struct Case
    {
        QStringList args;
        bool terminal;
        QStringList lines;
        int code;
        const char* err;
    };
    const QString archive = home.filePath("b.hvbk");
    const Case cases[] = {
        {{"settings", "set", "--password", "a", "--password-file", secretFile("b")},
         false,
         {},
         2,
         "give --password in one form only"},
        {{"settings", "set", "--password-stdin", "--answer-stdin"},
         false,
         {"a", "b"},
         2,
         "only one secret can be read from standard input"},
        {{"settings", "set", "--password-file", home.filePath("missing")}, false, {}, 1, "can not be read"},
        {{"settings", "set", "--password-stdin"},
         true,
         {"one", "other"},
         1,
         "The password and its confirmation do not match."},
        {{"backup", "create", archive},
         false,
         {},
         2,
         "backup create needs --password-file FILE, --password-stdin or --password S"},
        {{"backup", "restore", archive}, false, {}, 2, "backup restore needs --password-file FILE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        ScriptedInput input;
        input.terminal = c.terminal;
        input.lines = c.lines;
        const Result r = run(c.args, false, &input);
        EXPECT_EQ(r.code, c.code);
        EXPECT_TRUE(r.err.contains(c.err)) << r.err.toStdString();
        EXPECT_FALSE(QFile::exists(archive));
    }
    EXPECT_FALSE(QFile::exists(file())) << "no books were made";
}

// At a terminal a backup asks for its password (twice when it makes one).
TEST_F(CliSecrets, BackupAsksForItsPasswordAtATerminal)
{
    ok({"tenant", "add", "A", "--first", "Ann"});
    const QString archive = home.filePath("b.hvbk");
    ScriptedInput create;
    create.terminal = true;
    create.lines = {"bk-pw", "bk-pw"};
    ASSERT_EQ(run({"backup", "create", archive}, false, &create).code, 0);
    EXPECT_EQ(create.asked, (QStringList{"Password of the backup: ", "Again: "}));

    ScriptedInput restore;
    restore.terminal = true;
    restore.lines = {"bk-pw"};
    const Result r = run({"backup", "restore", archive}, false, &restore);
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(restore.asked, QStringList{"Password of the backup: "});
}

namespace {

class CliSecretsProcess : public CliProcessTest
{};

} // namespace

// The real standard input: a pipe gives its first line; a terminal (a pty
// here) is asked, and what is typed is not echoed back.
TEST_F(CliSecretsProcess, StandardInputAndTheTerminal)
{
    QProcess piped;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HAVERLET_HOME", home.path());
    piped.setProcessEnvironment(env);
    piped.start(HAVERLET_CLI, {"settings", "set", "--password-stdin"});
    piped.write("piped-pw\nnot this\n");
    piped.closeWriteChannel();
    ASSERT_TRUE(piped.waitForFinished(60000));
    ASSERT_EQ(piped.exitCode(), 0) << piped.readAllStandardError().toStdString();
    {
        Store store(Store::fileIn(home.path()));
        EXPECT_TRUE(PasswordUnlocks(*FindUser(store), "piped-pw"));
    }

    const QString python = "/usr/bin/python3";
    if (!QFile::exists(python))
        GTEST_SKIP() << "no python3 to open a terminal with";
    // Types the password at each question and prints all the terminal showed.
    const char* script = R"(
import os, pty, signal, sys
signal.alarm(50)  # never outlives the test; the command goes with its terminal
pid, fd = pty.fork()
if pid == 0:
    os.execv(sys.argv[1], sys.argv[1:])
seen = b''
def upto(text):
    global seen
    while text not in seen:
        chunk = os.read(fd, 1024)
        if not chunk:
            sys.exit(3)
        seen += chunk
upto(b'Password: ')
os.write(fd, b'tty-pw-7\n')
upto(b'Again: ')
os.write(fd, b'tty-pw-7\n')
try:
    while True:
        chunk = os.read(fd, 1024)
        if not chunk:
            break
        seen += chunk
except OSError:
    pass
_, status = os.waitpid(pid, 0)
sys.stdout.write(seen.decode('utf-8', 'replace'))
sys.exit(os.waitstatus_to_exitcode(status))
)";
    QProcess terminal;
    terminal.setProcessEnvironment(env);
    terminal.start(python, {"-c", script, HAVERLET_CLI, "settings", "set", "--password-stdin"});
    terminal.closeWriteChannel();
    ASSERT_TRUE(terminal.waitForFinished(60000));
    const QString shown = QString::fromUtf8(terminal.readAllStandardOutput());
    ASSERT_EQ(terminal.exitCode(), 0) << shown.toStdString() << terminal.readAllStandardError().toStdString();
    EXPECT_TRUE(shown.contains("Password: ")) << shown.toStdString();
    EXPECT_FALSE(shown.contains("tty-pw-7")) << "echoed: " << shown.toStdString();
    Store store(Store::fileIn(home.path()));
    EXPECT_TRUE(PasswordUnlocks(*FindUser(store), "tty-pw-7"));
}

// A report draws offscreen: without XDG_RUNTIME_DIR the command makes a
// private runtime folder of its own (not a name chosen in advance, which
// someone else could have made first) and removes it; with one, it makes none.
TEST_F(CliSecretsProcess, TheRuntimeFolderIsPrivateAndGoesAtExit)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const auto report = [&](bool withRuntime) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HAVERLET_HOME", home.path());
        env.insert("TMPDIR", temp.path());
        env.remove("XDG_RUNTIME_DIR");
        if (withRuntime)
            env.insert("XDG_RUNTIME_DIR", home.path());
        p.setProcessEnvironment(env);
        p.start(HAVERLET_CLI, {"report", "CURBAL", "--csv", home.filePath("balances.csv")});
        EXPECT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return QDir(temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    };
    EXPECT_EQ(report(false), QStringList{});
    EXPECT_EQ(report(true), QStringList{});

    // A folder under the name once used, made by someone else first, is left alone.
    const QString foreseen = temp.filePath(QString("runtime-%1").arg(getuid()));
    QDir().mkpath(foreseen);
    const QFile::Permissions open = QFile::Permissions(0x7777);
    QFile::setPermissions(foreseen, open);
    EXPECT_EQ(report(false), QStringList{QFileInfo(foreseen).fileName()});
    EXPECT_EQ(QFile::permissions(foreseen), open);
    EXPECT_TRUE(QDir(foreseen).isEmpty());
}

// The SMTP password in a real secret store: a session bus and GNOME Keyring
// of the test's own (skipped where Debian's dbus-daemon or gnome-keyring are
// not installed), stopped on every way out. The books and their backups then
// hold no secret in clear at all; the command line reads the password back
// and logs in with it.
#include "SecretSearch.h"
#include "SmtpServer.h"
#include "TestBooks.h"
#include "app/SecretStore.h"
#include "app/ServerPassword.h"
#include "app/actions/MailSettingsActions.h"
#include "app/actions/SettingsActions.h"
#include "backup/Backup.h"
#include "ledger/common/Refusal.h"
#include "ledger/settings/SettingWrites.h"
#include "store/BooksLocation.h"
#include "store/StoreError.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>

namespace {

// A child that ends with the test program, however that ends.
void startTiedToUs(QProcess& process, const QString& program, const QStringList& arguments)
{
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    process.start(program, arguments);
}

void stop(QProcess& process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(5000))
        process.kill();
    process.waitForFinished(5000);
}

// A private session bus with GNOME Keyring on it, its login keyring made and
// unlocked, in folders of its own.
class SecretService
{
public:
    SecretService()
    {
        const QString daemon = QStandardPaths::findExecutable("dbus-daemon");
        const QString keyring = QStandardPaths::findExecutable("gnome-keyring-daemon");
        if (daemon.isEmpty() || keyring.isEmpty() || !m_dir.isValid())
            return;
        QDir(m_dir.path()).mkpath("runtime");
        QFile::setPermissions(m_dir.filePath("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        startTiedToUs(m_bus, daemon,
                      {"--session", "--nofork", "--nopidfile", "--address=unix:path=" + m_dir.filePath("bus"),
                       "--print-address=1"});
        if (!m_bus.waitForReadyRead(10000))
            return;
        m_address = QString::fromUtf8(m_bus.readLine()).trimmed();

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DBUS_SESSION_BUS_ADDRESS", m_address);
        env.insert("HOME", m_dir.path());
        env.insert("XDG_DATA_HOME", m_dir.filePath("data"));
        env.insert("XDG_RUNTIME_DIR", m_dir.filePath("runtime"));
        m_keyring.setProcessEnvironment(env);
        startTiedToUs(m_keyring, keyring, {"--foreground", "--unlock", "--components=secrets"});
        // The login keyring's password (an empty one makes no login keyring).
        m_keyring.write("keyring-of-the-test");
        m_keyring.waitForBytesWritten(5000);
        m_keyring.closeWriteChannel();

        // Ready once it owns the Secret Service's name on the bus.
        QDBusConnection bus = QDBusConnection::connectToBus(m_address, "keychain-test-probe");
        for (QDeadlineTimer deadline(10000); !deadline.hasExpired(); QThread::msleep(50))
            if (bus.isConnected() && bus.interface()->isServiceRegistered("org.freedesktop.secrets")) {
                m_ready = true;
                break;
            }
        QDBusConnection::disconnectFromBus("keychain-test-probe");
    }
    ~SecretService()
    {
        stop(m_keyring);
        stop(m_bus);
    }

    bool ready() const { return m_ready; }
    const QString& address() const { return m_address; }

private:
    QTemporaryDir m_dir;
    QProcess m_bus;
    QProcess m_keyring;
    QString m_address;
    bool m_ready = false;
};

class Keychain : public ::testing::Test
{
protected:
    // One service for the whole program: the program's keychain thread keeps
    // its connection to the first bus it reached.
    static void SetUpTestSuite()
    {
        service = new SecretService;
        if (service->ready())
            qputenv("DBUS_SESSION_BUS_ADDRESS", service->address().toUtf8());
    }
    static void TearDownTestSuite()
    {
        // GLib's bus connection raises SIGTERM when its bus goes away: this
        // program is ending anyway.
        ::signal(SIGTERM, SIG_IGN);
        delete service;
        service = nullptr;
    }
    void SetUp() override
    {
        if (!service->ready())
            GTEST_SKIP() << "no dbus-daemon and gnome-keyring-daemon to run a secret store with";
    }

    static SecretService* service;
    TestBooks books;
};

SecretService* Keychain::service = nullptr;

const MailSettings Login{"localhost:2525", "lee@example.com", "Lee", "lee", {}};

} // namespace

// The proof: with a secret store, every secret set is absent from the books'
// files and from the store inside a backup; the password comes back to send.
TEST_F(Keychain, NoSecretInClearAnywhereInTheBooks)
{
    const QStringList secrets = {"lock-Secret-7", "backup-Spare-7", "answer-Oslo-7", "mail-Word-7"};
    UserRow lock;
    lock.enabled = true;
    lock.passquestion = "City of Birth";
    SaveSettings(books.store(), std::nullopt, lock, {secrets[0], secrets[1], secrets[2]});
    const MailSettings stored = Books::StoreMailSettings(books.store(), Login, secrets[3]);
    EXPECT_TRUE(stored.PasswordInKeychain);
    EXPECT_FALSE(Books::SmtpPasswordInBooks(books.store()));
    EXPECT_EQ(Books::LoadMailSettingsToSend(books.store()).SmtpPassword, secrets[3]);
    const QString archive = books.home.filePath("books.hvbk");
    CreateBackup(books.store(), archive, "pw");
    books.closeStore();

    EXPECT_EQ(SecretsIn(BooksBytes(books.home.path()), secrets), QStringList{});
    EXPECT_EQ(SecretsIn(BackupStoreBytes(archive, "pw"), secrets), QStringList{});

    // Restored under another file, the books find no password of theirs: said so.
    TestBooks elsewhere;
    ASSERT_TRUE(RestoreBackup(elsewhere.home.path(), archive, [](int) { return QString("pw"); }).restored());
    try {
        Books::LoadMailSettingsToSend(elsewhere.store());
        ADD_FAILURE() << "sent without a password";
    } catch (const Refusal& e) {
        EXPECT_EQ(e.message(),
                  "The SMTP password is not in this desktop's secret store: enter it again on the Email "
                  "page of Settings");
    }
}

// Books that kept the password in clear (an older version's, or stored where
// no secret store answered) hand it over once one answers, and keep no copy.
TEST_F(Keychain, APasswordKeptInTheBooksMovesIntoTheSecretStore)
{
    QDir().mkpath(QFileInfo(books.storeFile()).path());
    ASSERT_TRUE(QFile::copy(HAVERLET_STORE_FIXTURES "/haverlet-v4.db", books.storeFile()));
    QFile::setPermissions(books.storeFile(), QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_TRUE(Books::SmtpPasswordInBooks(books.store()));
    EXPECT_TRUE(Books::MoveSmtpPasswordToSecretStore(books.store()));
    EXPECT_FALSE(Books::MoveSmtpPasswordToSecretStore(books.store())); // nothing left to move
    EXPECT_EQ(Books::LoadMailSettingsToSend(books.store()).SmtpPassword, "mailpw4");

    // Removing the login lets go of the stored password too.
    MailSettings none = LoadMailSettings(books.store());
    none.SmtpUser.clear();
    const MailSettings stored = Books::StoreMailSettings(books.store(), none, std::nullopt);
    EXPECT_FALSE(stored.PasswordInKeychain);
    EXPECT_EQ(LoadMailSettings(books.store()), stored);
    books.closeStore();
    EXPECT_EQ(SecretsIn(BooksBytes(books.home.path()), {"mailpw4"}), QStringList{});
}

// Mail settings that the books refuse to take leave the secret store as it
// was: the former password where there was one, no entry where there was
// none; the books then still log in with what they hold.
TEST_F(Keychain, SettingsThatFailToCommitPutTheSecretBack)
{
    const auto refuseSmtpLogins = [&] {
        books.store().exec(
            "CREATE TRIGGER full BEFORE INSERT ON smtpauth BEGIN SELECT RAISE(FAIL, 'disk is full'); END");
    };
    refuseSmtpLogins();
    EXPECT_THROW(Books::StoreMailSettings(books.store(), Login, QString("first-pw")), StoreError);
    // The books' entry, named by their file.
    const QString key = "smtp-password:" + QFileInfo(books.storeFile()).canonicalFilePath();
    EXPECT_EQ(SecretStore::read(key).outcome, SecretStore::Outcome::NotFound);

    books.store().exec("DROP TRIGGER full");
    Books::StoreMailSettings(books.store(), Login, QString("first-pw"));
    refuseSmtpLogins();
    Books::SettingsToSave changed;
    changed.mail = Login;
    changed.smtpPassword = QString("second-pw");
    EXPECT_THROW(Books::SaveSettings(books.store(), changed, {}), StoreError);
    EXPECT_EQ(Books::LoadMailSettingsToSend(books.store()).SmtpPassword, "first-pw");
}

// The command line stores the password in the secret store without a note,
// reads it back when it sends, and logs in with it.
TEST_F(Keychain, TheCommandLineLogsInWithThePasswordItKeeps)
{
    QTemporaryDir dir;
    const auto [cert, key] = SmtpServer::makeCertificate(dir);
    SmtpServer server({"--tls", cert, key, "--require-tls", "--auth", "landlord:s3cret-7"});
    ASSERT_NE(server.port(), 0);
    const auto cli = [&](const QStringList& args, const QByteArray& input = {}) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HAVERLET_HOME", books.home.path());
        env.insert("HAVERLET_MAIL_CA", cert);
        p.setProcessEnvironment(env);
        p.start(HAVERLET_CLI, args);
        p.write(input);
        p.closeWriteChannel();
        EXPECT_TRUE(p.waitForFinished(60000));
        return std::make_pair(p.exitCode(), QString::fromUtf8(p.readAllStandardError()));
    };
    auto [code, err] = cli({"settings", "mail", "--server", server.address(), "--email", "lee@example.com",
                            "--smtp-user", "landlord", "--smtp-password-stdin"},
                           "s3cret-7\n");
    ASSERT_EQ(code, 0) << err.toStdString();
    EXPECT_EQ(err, "");
    std::tie(code, err) = cli({"settings", "show"});
    EXPECT_EQ(err, "");
    std::tie(code, err) = cli(
        {"referral", "message", "--subject", "Rooms", "--message", "Two free", "--to", "service@example.com"});
    EXPECT_EQ(code, 0) << err.toStdString();
    ASSERT_EQ(server.messages().size(), 1);
    EXPECT_EQ(server.events("auth").size(), 1u);
    EXPECT_EQ(SecretsIn(BooksBytes(books.home.path()), {"s3cret-7"}), QStringList{});
}

// The password of books on a server is kept between runs under the books'
// address, given to the connections when it is taken, and gone once forgotten.
TEST_F(Keychain, AServersPasswordIsKeptForItsBooksOnly)
{
    const QString address = "postgresql://ann@db.example.com:5432/books";
    const QString other = "postgresql://ann@db.example.com:5432/other";
    ServerPassword::Keep(address, "s3cret");
    EXPECT_FALSE(ServerPassword::UseKept(other));
    ASSERT_TRUE(ServerPassword::UseKept(address));
    EXPECT_EQ(BooksLocation::rememberedPassword(address), QString("s3cret"));
    ServerPassword::Forget(address);
    EXPECT_EQ(BooksLocation::rememberedPassword(address), QString());
    EXPECT_FALSE(ServerPassword::UseKept(address));
}

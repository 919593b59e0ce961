// Settings, the first run, the password lock's comparisons and its log.
#include "LedgerFixture.h"
#include "ledger/Protection.h"
#include "ledger/Refusal.h"
#include "ledger/Settings.h"

namespace {

class Settings : public LedgerTest
{
protected:
    OptionalRow owner()
    {
        OptionalRow row;
        row.FirstName = "Lee";
        row.LastName = "Ray";
        row.Address = "1 Elm Street";
        row.EmailAddress = "lee@example.com";
        row.NoteOnBill = "Pay by the 5th";
        return row;
    }
    UserRow lock(const QString& password = "pw", const QString& backup = {})
    {
        UserRow row;
        row.firstpass = password;
        row.secondpass = backup;
        row.enabled = "Yes";
        return row;
    }
    // Everything the settings tables, the tenants and the balances hold.
    qint64 rows() { return count("optional") + count("user") + count("tenant") + count("balance"); }
};

} // namespace

TEST_F(Settings, SaveStoresOnlyTheRowsGivenInPlaceOfTheStoredOnes)
{
    SaveSettings(store(), std::nullopt, lock());
    EXPECT_EQ(count("optional"), 0); // untouched: the first-run wizard still comes
    EXPECT_EQ(FindUser(store())->firstpass, "pw");

    UserRow user = *FindUser(store());
    user.LockTrayIcon = 5;
    user.passquestion = "City of Birth";
    SaveSettings(store(), owner(), user);
    SaveSettings(store(), owner(), user);
    EXPECT_EQ(count("optional"), 1);
    EXPECT_EQ(count("user"), 1);
    EXPECT_EQ(*FindOptional(store()), owner());
    EXPECT_EQ(*FindUser(store()), user);
    EXPECT_EQ(number("SELECT avgcost FROM optional"), 0.0);

    user.LockTrayIcon.reset(); // an empty delay is stored empty
    SaveSettings(store(), std::nullopt, user);
    EXPECT_TRUE(scalar("SELECT LockTrayIcon FROM user").isNull());
}

TEST_F(Settings, RefusalsWriteNothing)
{
    SaveSettings(store(), owner(), lock("old"));
    struct Case
    {
        const char* what;
        std::function<void(OptionalRow&, UserRow&)> change;
        const char* message;
    };
    const Case cases[] = {
        {"protection without a password", [](OptionalRow&, UserRow& u) { u.firstpass.clear(); },
         "Enter a password before you enable protection"},
        {"only a backup password",
         [](OptionalRow&, UserRow& u) {
             u.firstpass.clear();
             u.secondpass = "spare";
         },
         "Enter a password before you enable protection"},
        {"a delay below zero", [](OptionalRow&, UserRow& u) { u.LockTrayIcon = -1; },
         "The lock delay can not be below zero minutes"},
        {"a delay no timer holds", [](OptionalRow&, UserRow& u) { u.LockTrayIcon = MaxLockMinutes + 1; },
         "The lock delay can not be longer than 35791 minutes"},
        {"a name too long", [](OptionalRow& o, UserRow&) { o.EmailName = QString(26, 'x'); },
         "Name can not be longer than 25 characters"},
        {"a password too long", [](OptionalRow&, UserRow& u) { u.firstpass = QString(51, 'x'); },
         "Password can not be longer than 50 characters"},
        {"protection neither yes nor no", [](OptionalRow&, UserRow& u) { u.enabled = "yes"; },
         "Enable Protection must be Yes or No"},
        {"a server mail can not reach", [](OptionalRow& o, UserRow&) { o.MailServer = "smtp example net"; },
         "SMTP Server must be a server name, or a server name and a port (mail.example.com:587); smtps://host:port "
         "for TLS from the start, smtp://host:port for STARTTLS"},
        {"a sender that is no address", [](OptionalRow& o, UserRow&) { o.EmailAddress = "lee at home"; },
         "Your E-Mail lee at home is not an e-mail address"},
    };
    for (const Case& c : cases) {
        OptionalRow o = owner();
        o.City = "changed";
        UserRow u = lock("new");
        c.change(o, u);
        try {
            SaveSettings(store(), o, u);
            ADD_FAILURE() << c.what << ": not refused";
        } catch (const Refusal& e) {
            EXPECT_EQ(e.message(), c.message) << c.what;
        }
        EXPECT_EQ(FindOptional(store())->City, "") << c.what;
        EXPECT_EQ(FindUser(store())->firstpass, "old") << c.what;
    }
    // Protection off needs no password.
    UserRow off;
    SaveSettings(store(), std::nullopt, off);
    EXPECT_EQ(FindUser(store())->enabled, "No");
}

TEST_F(Settings, FinishFirstRunStoresTheOwnerAsOneUnit)
{
    OptionalRow o = owner();
    o.FirstName = "  Lee ";
    FinishFirstRun(store(), o, lock(), true);
    const OptionalRow stored = *FindOptional(store());
    EXPECT_EQ(stored.FirstName, "Lee");
    EXPECT_EQ(stored.EmailName, "Lee Ray");
    EXPECT_EQ(FindUser(store())->tgl, date("2026-05-10"));
    EXPECT_EQ(FindUser(store())->enabled, "Yes");
    const std::optional<TenantRow> me = FindTenant(store(), "Lee");
    ASSERT_TRUE(me);
    EXPECT_EQ(me->LastName, "Ray");
    EXPECT_EQ(me->Email, "lee@example.com");
    EXPECT_EQ(me->NotifyBy, "E-mail");
    EXPECT_EQ(*me->NotifyBefore, 2);
    EXPECT_EQ(me->SendHTML, "Yes");
    EXPECT_EQ(count("tenant"), 1);
    EXPECT_EQ(number("SELECT Balance FROM balance WHERE TenantID = 'Lee'"), 0.0);
}

TEST_F(Settings, FinishFirstRunWithoutTheTenantAndItsName)
{
    OptionalRow o = owner();
    o.FirstName = "Maximiliane";
    o.LastName = "Oberhollenzer-Wu";
    FinishFirstRun(store(), o, UserRow{}, false);
    EXPECT_EQ(FindOptional(store())->EmailName, "Maximiliane Oberhollenzer"); // cut to 25
    EXPECT_EQ(count("tenant") + count("balance"), 0);
    EXPECT_EQ(FindUser(store())->enabled, "No");
}

TEST_F(Settings, RefusedFirstRunLeavesNothingHalfStored)
{
    tenant("Lee"); // the owner's ID is taken
    const qint64 before = rows();
    struct Case
    {
        OptionalRow optional;
        UserRow user;
        const char* message;
    };
    OptionalRow blank = owner();
    blank.LastName = "   ";
    const Case cases[] = {
        {owner(), lock(), "Tenant ID was already taken, try to use another one"},
        {blank, lock(), "You have to fill First Name and Last Name"},
        {owner(), lock(""), "Enter a password before you enable protection"},
    };
    for (const Case& c : cases) {
        try {
            FinishFirstRun(store(), c.optional, c.user, true);
            ADD_FAILURE() << c.message << ": not refused";
        } catch (const Refusal& e) {
            EXPECT_EQ(e.message(), c.message);
        }
        EXPECT_EQ(rows(), before) << c.message;
    }
}

TEST_F(Settings, OnlyAPasswordThatIsSetUnlocks)
{
    struct Case
    {
        const char* first;
        const char* second;
        const char* entry;
        bool unlocks;
    };
    const Case cases[] = {
        {"Secret", "Spare", "Secret", true},
        {"Secret", "Spare", "Spare", true},
        {"Secret", "Spare", "secret", false},
        {"Secret", "Spare", "Secret ", false},
        {"Secret", "", "", false},
        {"", "Spare", "", false},
        {"", "", "", false},
        {"Secret", "", "Secret", true},
        {" ", "", " ", true},
    };
    for (const Case& c : cases) {
        UserRow user;
        user.firstpass = c.first;
        user.secondpass = c.second;
        EXPECT_EQ(PasswordUnlocks(user, c.entry), c.unlocks) << c.first << "/" << c.second << " <- '" << c.entry << "'";
    }
    UserRow user;
    EXPECT_FALSE(AnswerMatches(user, "")); // no answer stored: nothing reveals the password
    user.passkey = "Oslo";
    EXPECT_TRUE(AnswerMatches(user, "Oslo"));
    EXPECT_FALSE(AnswerMatches(user, "oslo"));
}

TEST_F(Settings, LogRowsAreAppendedAndDeleted)
{
    AppendLogEntry(store(), LogStatus::Fail, QString(40, 'u'), "host");
    AppendLogEntry(store(), LogStatus::Success, "lee", QString(40, 'h'));
    AppendLogEntry(store(), LogStatus::Success, "lee", "host");
    const std::vector<LogRow> rows = LogEntries(store());
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].Status, "Fail");
    EXPECT_EQ(rows[0].CompUser, QString(30, 'u'));
    EXPECT_EQ(rows[1].CompName, QString(30, 'h'));
    EXPECT_EQ(rows[1].LogTime.date(), date("2026-05-10"));

    DeleteLogEntry(store(), rows[1].XNo);
    EXPECT_EQ(count("log"), 2);
    EXPECT_THROW(DeleteLogEntry(store(), rows[1].XNo), Refusal);
    EXPECT_EQ(DeleteAllLogEntries(store()), 2);
    EXPECT_EQ(count("log"), 0);
    EXPECT_EQ(DeleteAllLogEntries(store()), 0);
}

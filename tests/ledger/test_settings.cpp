// Settings, the first run, the password lock's comparisons and its log.
#include "LedgerFixture.h"
#include "ledger/common/Refusal.h"
#include "ledger/settings/BankAccount.h"
#include "ledger/settings/Place.h"
#include "ledger/settings/ProtectionWrites.h"
#include "ledger/settings/SettingWrites.h"
#include "store/SecretHash.h"

namespace {

// Adds owner, lock and secret builders, an unlock check against the stored row, and a count of the
// rows a save could touch.
class Settings : public LedgerTest
{
protected:
    // The owner's optional row. City is left empty, which lets a test see whether a refused save
    // wrote anything.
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
    // Protection on; the passwords go with it as secrets().
    UserRow lock()
    {
        // Only the row: the passwords travel separately in UserSecrets, and a UserRow may hold
        // only their hashes.
        UserRow row;
        row.enabled = true;
        row.passquestion = "City of Birth";
        return row;
    }
    // The fields, in order, are the password, the backup password and the answer; nullopt for the
    // answer leaves the stored one as it is.
    UserSecrets secrets(const QString& password = "pw", const QString& backup = {})
    {
        return {password, backup, std::nullopt};
    }
    // With no user row stored, an empty row is checked, and no entry unlocks it.
    bool unlocks(const QString& entry) { return PasswordUnlocks(FindUser(store()).value_or(UserRow{}), entry); }
    // Everything the settings tables, the tenants and the balances hold.
    qint64 rows() { return count("optional") + count("user") + count("tenant") + count("balance"); }
};

} // namespace

TEST_F(Settings, SaveStoresOnlyTheRowsGivenInPlaceOfTheStoredOnes)
{
    // nullopt for the optional row leaves that table alone, so no owner row is written.
    SaveSettings(store(), std::nullopt, lock(), secrets());
    EXPECT_EQ(count("optional"), 0); // untouched: the first-run wizard still comes
    EXPECT_TRUE(unlocks("pw"));

    // The stored row already holds the password's hash, which the next save accepts as it stands.
    UserRow user = *FindUser(store());
    user.LockTrayIcon = 5;
    user.passquestion = "City of Birth";
    // Saved twice to show that a save replaces the row rather than adding one.
    SaveSettings(store(), owner(), user);
    SaveSettings(store(), owner(), user);
    EXPECT_EQ(count("optional"), 1);
    EXPECT_EQ(count("user"), 1);
    EXPECT_EQ(*FindOptional(store()), owner());
    // Every field reads back as given, the delay of 5 included.
    EXPECT_EQ(*FindUser(store()), user);
    // A column the row does not carry reads back as zero.
    EXPECT_EQ(number("SELECT avgcost FROM optional"), 0.0);

    user.LockTrayIcon.reset(); // an empty delay is stored empty
    SaveSettings(store(), std::nullopt, user);
    EXPECT_TRUE(scalar("SELECT LockTrayIcon FROM user").isNull());
}

TEST_F(Settings, RefusalsWriteNothing)
{
    // The baseline: an owner with an empty City, the password "old", and one log row for setting
    // it.
    SaveSettings(store(), owner(), lock(), secrets("old"));
    struct Case
    {
        const char* what;
        // Breaks one rule in rows that would otherwise save.
        std::function<void(OptionalRow&, UserRow&, UserSecrets&)> change;
        const char* message;
    };
    const Case cases[] = {
        {"protection without a password", [](OptionalRow&, UserRow&, UserSecrets& s) { s.firstpass = ""; },
         "Enter a password before you enable protection"},
        {"only a backup password",
         [](OptionalRow&, UserRow&, UserSecrets& s) {
             // A backup password alone does not count as the password.
             s.firstpass = "";
             s.secondpass = "spare";
         },
         "Enter a password before you enable protection"},
        {"a delay below zero", [](OptionalRow&, UserRow& u, UserSecrets&) { u.LockTrayIcon = -1; },
         "The lock delay can not be below zero minutes"},
        {"a delay no timer holds", [](OptionalRow&, UserRow& u, UserSecrets&) { u.LockTrayIcon = MaxLockMinutes + 1; },
         "The lock delay can not be longer than 35791 minutes"},
        {"a name too long", [](OptionalRow& o, UserRow&, UserSecrets&) { o.EmailName = QString(26, 'x'); },
         "Name can not be longer than 25 characters"},
        {"a password too long", [](OptionalRow&, UserRow&, UserSecrets& s) { s.firstpass = QString(51, 'x'); },
         "Password can not be longer than 50 characters"},
        {"an answer too long", [](OptionalRow&, UserRow&, UserSecrets& s) { s.passkey = QString(51, 'x'); },
         "Your Answer can not be longer than 50 characters"},
        {"an answer without its question",
         [](OptionalRow&, UserRow& u, UserSecrets& s) {
             // Once an answer is given, a blank question counts as none.
             u.passquestion = " ";
             s.passkey = "Oslo";
         },
         "Choose or type a Password Question for your answer"},
        {"a server mail can not reach",
         [](OptionalRow& o, UserRow&, UserSecrets&) { o.MailServer = "smtp example net"; },
         "SMTP Server must be a server name, or a server name and a port (mail.example.com:587); smtps://host:port "
         "for TLS from the start, smtp://host:port for STARTTLS"},
        {"a sender that is no address", [](OptionalRow& o, UserRow&, UserSecrets&) { o.EmailAddress = "lee at home"; },
         "Your E-Mail lee at home is not an e-mail address"},
        {"a currency Qt knows not", [](OptionalRow& o, UserRow&, UserSecrets&) { o.Currency = "EURO"; },
         "'EURO' is not a currency: give its ISO 4217 code, such as EUR, USD or GBP"},
        {"an IBAN with a wrong check digit",
         [](OptionalRow& o, UserRow&, UserSecrets&) { o.IBAN = "DE88 3704 0044 0532 0130 00"; },
         "DE88 3704 0044 0532 0130 00 is not an IBAN: check its letters and digits"},
        {"an IBAN a digit short", [](OptionalRow& o, UserRow&, UserSecrets&) { o.IBAN = "DE8937040044053201300"; },
         "DE89 3704 0044 0532 0130 0 is not an IBAN: check its letters and digits"},
        {"a BIC of 9 characters",
         [](OptionalRow& o, UserRow&, UserSecrets&) {
             // The IBAN is valid, so the refusal is for the BIC's 9 characters, which are neither
             // 8 nor 11.
             o.IBAN = "DE89370400440532013000";
             o.BIC = "COBADEFFX";
         },
         "COBADEFFX is not a BIC: it has 8 or 11 letters and digits"},
        {"a BIC without an IBAN", [](OptionalRow& o, UserRow&, UserSecrets&) { o.BIC = "COBADEFFXXX"; },
         "Give the IBAN of the account the BIC is of"},
        {"a Swiss account without its BIC",
         [](OptionalRow& o, UserRow&, UserSecrets&) { o.IBAN = "CH93 0076 2011 6238 5295 7"; },
         "An account outside the European Economic Area needs its BIC"},
    };
    // Each case starts from a save that would pass and that differs from the stored one in City
    // and password, so a partial write would show in one or the other.
    for (const Case& c : cases) {
        OptionalRow o = owner();
        o.City = "changed";
        UserRow u = lock();
        UserSecrets s = secrets("new");
        c.change(o, u, s);
        try {
            SaveSettings(store(), o, u, s);
            ADD_FAILURE() << c.what << ": not refused";
        } catch (const Refusal& e) {
            EXPECT_EQ(e.message(), c.message) << c.what;
        }
        // Still the empty City of the first save.
        EXPECT_EQ(FindOptional(store())->City, "") << c.what;
        // The old password still unlocks, so no secret was replaced.
        EXPECT_TRUE(unlocks("old")) << c.what;
    }
    EXPECT_EQ(count("log"), 1); // the first password only
    // Protection off needs no password.
    UserRow off;
    // Protection is disabled, so the empty password is not refused.
    SaveSettings(store(), std::nullopt, off, secrets(""));
    EXPECT_FALSE(FindUser(store())->enabled);
}

// The currency and the bank account are kept as the bills name them: the
// code in capitals, the IBAN and the BIC without spaces.
TEST_F(Settings, CurrencyAndBankAccountAreKeptInTheirNormalForm)
{
    OptionalRow o = owner();
    // A lower-case code, a spaced and padded IBAN, and a spaced lower-case BIC.
    o.Currency = "eur";
    o.IBAN = " de89 3704 0044 0532 0130 00 ";
    o.BIC = "cobadeff xxx";
    SaveSettings(store(), o, std::nullopt);
    const OptionalRow stored = *FindOptional(store());
    EXPECT_EQ(stored.Currency, "EUR");
    EXPECT_EQ(stored.IBAN, "DE89370400440532013000");
    EXPECT_EQ(stored.BIC, "COBADEFFXXX");
    // Within the European Economic Area the BIC may be left out; outside it
    // an account with its BIC is taken.
    o.BIC.clear();
    // A German account without a BIC is accepted.
    SaveSettings(store(), o, std::nullopt);
    o.IBAN = "CH9300762011623852957";
    o.BIC = "UBSWCHZH80A";
    // The Swiss account is accepted with its BIC, where alone it was refused.
    SaveSettings(store(), o, std::nullopt);
    EXPECT_EQ(FindOptional(store())->IBAN, "CH9300762011623852957");
    // Stored without spaces and shown in groups of four: 21 characters make five full groups and a
    // last one of one character.
    EXPECT_EQ(BankAccount::grouped("CH9300762011623852957"), "CH93 0076 2011 6238 5295 7");
}

// The landlord's address in the order of the region in force.
TEST(Addresses, LinesInTheRegionsOrder)
{
    struct Case
    {
        const char* region;
        QStringList lines;
    };
    // The C locale lays out the address as en_US does; de_DE puts the postcode before the city and
    // the state on a line of its own; en_GB gives each part its own line.
    const Case cases[] = {
        {"C", {"1 Elm Street", "Salem, OR 97301"}},
        {"en_US", {"1 Elm Street", "Salem, OR 97301"}},
        {"de_DE", {"1 Elm Street", "97301 Salem", "OR"}},
        {"en_GB", {"1 Elm Street", "Salem", "OR", "97301"}},
    };
    // Holds the default locale as it is now, put back at the end so later tests see it.
    const QLocale saved;
    for (const Case& c : cases) {
        QLocale::setDefault(QLocale(c.region));
        // The street's leading space and the postcode's trailing space are trimmed.
        EXPECT_EQ(AddressLines(" 1 Elm Street", "Salem", "OR", "97301 "), c.lines) << c.region;
    }
    QLocale::setDefault(QLocale("de_DE"));
    // An empty state adds no line.
    EXPECT_EQ(AddressLines("Königstraße 1", "Stuttgart", "", "70173"),
              QStringList({"Königstraße 1", "70173 Stuttgart"}));
    // When nothing is given, there are no lines.
    EXPECT_EQ(AddressLines("", "", "", ""), QStringList());
    QLocale::setDefault(saved);
}

// The secrets reach the store as salted hashes only: each save hashes anew,
// a secret not given stays as stored, an empty one removes it, and setting or
// removing a password (not the answer) is logged without the password.
TEST_F(Settings, SecretsAreStoredAsHashesAndPasswordChangesLogged)
{
    // The user and the computer written to each log row.
    const LogOrigin lee{"lee", "desk"};
    SaveSettings(store(), std::nullopt, lock(), {"Secret", "Spare", "Oslo"}, lee);
    const UserRow first = *FindUser(store());
    // All three secrets are stored as hashes.
    for (const QString& hash : {first.firstpass, first.secondpass, first.passkey})
        EXPECT_TRUE(SecretHash::isHash(hash)) << hash.toStdString();
    // Hashing the same secret again gives another value, so stored hashes are compared only
    // through PasswordUnlocks and AnswerMatches.
    EXPECT_NE(first.firstpass, SecretHash::make("Secret")); // salted
    EXPECT_TRUE(unlocks("Secret"));
    EXPECT_TRUE(unlocks("Spare"));
    EXPECT_TRUE(AnswerMatches(first, "Oslo"));

    UserRow changed = first;
    changed.LockTrayIcon = 5;
    // nullopt keeps the stored password, "" removes the backup, and "Rome" replaces the answer.
    SaveSettings(store(), std::nullopt, changed, {std::nullopt, "", "Rome"}, lee);
    const UserRow second = *FindUser(store());
    EXPECT_EQ(second.firstpass, first.firstpass);
    EXPECT_TRUE(second.secondpass.isEmpty());
    EXPECT_FALSE(unlocks("Spare"));
    EXPECT_TRUE(AnswerMatches(second, "Rome"));

    // With neither row given, the answer alone is written into the stored user row, whose other
    // fields stay.
    SaveSettings(store(), std::nullopt, std::nullopt, {std::nullopt, std::nullopt, "Paris"}, lee);
    EXPECT_TRUE(AnswerMatches(*FindUser(store()), "Paris"));
    EXPECT_EQ(FindUser(store())->LockTrayIcon, 5); // the secret alone changed the stored row

    const std::vector<LogRow> log = LogEntries(store());
    // One row for the first save, which set the passwords, and one for removing the backup;
    // answers log nothing.
    ASSERT_EQ(log.size(), 2u); // both password changes, not the answer's
    for (const LogRow& row : log) {
        EXPECT_EQ(row.Status, "Changed");
        EXPECT_EQ(row.CompUser, "lee");
        EXPECT_EQ(row.CompName, "desk");
    }
    // A row that carries a secret in clear never reaches the store.
    UserRow clear = second;
    // A clear password in the row is thrown as std::logic_error, not as a Refusal.
    clear.firstpass = "Secret";
    EXPECT_THROW(SaveSettings(store(), std::nullopt, clear), std::logic_error);
}

// The reminder's way back in: only the stored answer lets a new password in,
// twice alike; the backup password stays.
TEST_F(Settings, ResetLockPasswordNeedsTheAnswer)
{
    // Stores the password, the backup and the answer "Oslo".
    SaveSettings(store(), std::nullopt, lock(), {"Secret", "Spare", "Oslo"});
    const qint64 logged = count("log");
    struct Case
    {
        const char* answer;
        const char* password;
        const char* confirmation;
        const char* message;
    };
    // The answer compares with case, and an empty one fails. The new password must not be empty,
    // must equal its confirmation with case, and may hold at most 50 characters; these hold 52.
    const Case refused[] = {
        {"oslo", "New", "New", "Invalid Answer"},
        {"", "New", "New", "Invalid Answer"},
        {"Oslo", "", "", "The password can not be empty."},
        {"Oslo", "New", "new", "The password and its confirmation do not match."},
        {"Oslo", "0123456789012345678901234567890123456789012345678901",
         "0123456789012345678901234567890123456789012345678901", "Password can not be longer than 50 characters"},
    };
    for (const Case& c : refused) {
        try {
            ResetLockPassword(store(), c.answer, c.password, c.confirmation, {"lee", "desk"});
            ADD_FAILURE() << c.message << ": not refused";
        } catch (const Refusal& e) {
            EXPECT_EQ(e.message(), c.message);
        }
        // After each refusal the old password still unlocks and no log row was added.
        EXPECT_TRUE(unlocks("Secret")) << c.message;
        EXPECT_EQ(count("log"), logged) << c.message;
    }
    // Only the first password is replaced: the backup still unlocks, and the log gains a Reset
    // row.
    ResetLockPassword(store(), "Oslo", "New", "New", {"lee", "desk"});
    EXPECT_TRUE(unlocks("New"));
    EXPECT_FALSE(unlocks("Secret"));
    EXPECT_TRUE(unlocks("Spare"));
    EXPECT_EQ(LogEntries(store()).back().Status, "Reset");
}

TEST_F(Settings, FinishFirstRunStoresTheOwnerAsOneUnit)
{
    OptionalRow o = owner();
    o.FirstName = "  Lee ";
    // true also stores the owner as a tenant; the last two arguments are the secrets and the log
    // origin.
    FinishFirstRun(store(), o, lock(), true, secrets(), {"lee", "desk"});
    const OptionalRow stored = *FindOptional(store());
    // The first name is trimmed, and EmailName is built from the first and last names.
    EXPECT_EQ(stored.FirstName, "Lee");
    EXPECT_EQ(stored.EmailName, "Lee Ray");
    // tgl holds the store's today.
    EXPECT_EQ(FindUser(store())->tgl, date("2026-05-10"));
    EXPECT_TRUE(FindUser(store())->enabled);
    EXPECT_TRUE(unlocks("pw"));
    EXPECT_EQ(LogEntries(store()).at(0).Status, "Changed");
    // The tenant ID is the trimmed first name.
    const std::optional<TenantRow> me = FindTenant(store(), "Lee");
    ASSERT_TRUE(me);
    EXPECT_EQ(me->LastName, "Ray");
    EXPECT_EQ(me->Email, "lee@example.com");
    EXPECT_EQ(me->NotifyBy, "E-mail");
    // The owner is notified by e-mail 2 days before, in HTML.
    EXPECT_EQ(*me->NotifyBefore, 2);
    EXPECT_TRUE(me->SendHTML);
    EXPECT_EQ(count("tenant"), 1);
    // The owner also gets a balance row at zero.
    EXPECT_EQ(number("SELECT Balance FROM balance WHERE TenantID = 'Lee'"), 0.0);
}

TEST_F(Settings, FinishFirstRunWithoutTheTenantAndItsName)
{
    OptionalRow o = owner();
    o.FirstName = "Maximiliane";
    o.LastName = "Oberhollenzer-Wu";
    // false stores no tenant, and UserRow{} leaves protection off.
    FinishFirstRun(store(), o, UserRow{}, false);
    // "Maximiliane " is 12 characters and "Oberhollenzer" 13, so the cut at 25 falls inside the
    // last name.
    EXPECT_EQ(FindOptional(store())->EmailName, "Maximiliane Oberhollenzer"); // cut to 25
    EXPECT_EQ(count("tenant") + count("balance"), 0);
    EXPECT_FALSE(FindUser(store())->enabled);
}

TEST_F(Settings, RefusedFirstRunLeavesNothingHalfStored)
{
    // Takes the ID that the owner's first name would get.
    tenant("Lee"); // the owner's ID is taken
    // The log is counted too, since a run that got as far as the password would log it.
    const qint64 before = rows() + count("log");
    struct Case
    {
        OptionalRow optional;
        UserSecrets secrets;
        const char* message;
    };
    OptionalRow blank = owner();
    blank.LastName = "   ";
    // The name check and the password check both run before the ID check: the blank last name and
    // the empty password are reported, although "Lee" is taken in every case.
    const Case cases[] = {
        {owner(), secrets(), "Tenant ID was already taken, try to use another one"},
        {blank, secrets(), "You have to fill First Name and Last Name"},
        {owner(), secrets(""), "Enter a password before you enable protection"},
    };
    for (const Case& c : cases) {
        try {
            FinishFirstRun(store(), c.optional, lock(), true, c.secrets);
            ADD_FAILURE() << c.message << ": not refused";
        } catch (const Refusal& e) {
            EXPECT_EQ(e.message(), c.message);
        }
        // No tenant, balance, settings or log row is left by any refused run.
        EXPECT_EQ(rows() + count("log"), before) << c.message;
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
    // The comparison is exact: case and a trailing space count, an empty entry never unlocks even
    // where a slot is empty, and a single space is a password like any other.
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
    // An empty secret stays empty, meaning the slot is not set; any other secret is hashed.
    const auto hashOf = [](const QString& secret) { return secret.isEmpty() ? QString() : SecretHash::make(secret); };
    for (const Case& c : cases) {
        UserRow user;
        user.firstpass = hashOf(c.first);
        user.secondpass = hashOf(c.second);
        EXPECT_EQ(PasswordUnlocks(user, c.entry), c.unlocks) << c.first << "/" << c.second << " <- '" << c.entry << "'";
    }
    UserRow user;
    EXPECT_FALSE(AnswerMatches(user, "")); // no answer stored: nothing lets a new password in
    user.passkey = hashOf("Oslo");
    EXPECT_TRUE(AnswerMatches(user, "Oslo"));
    EXPECT_FALSE(AnswerMatches(user, "oslo"));
    EXPECT_FALSE(AnswerMatches(user, ""));
    user.passkey = "Oslo"; // a clear value as older books kept it: never compared as such
    EXPECT_FALSE(AnswerMatches(user, "Oslo"));
}

TEST_F(Settings, LogRowsAreAppendedAndDeleted)
{
    // A user name of 40 characters is cut to 30 when stored, and the host name on the next row
    // likewise.
    AppendLogEntry(store(), LogStatus::Fail, QString(40, 'u'), "host");
    AppendLogEntry(store(), LogStatus::Success, "lee", QString(40, 'h'));
    AppendLogEntry(store(), LogStatus::Success, "lee", "host");
    const std::vector<LogRow> rows = LogEntries(store());
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].Status, "Fail");
    EXPECT_EQ(rows[0].CompUser, QString(30, 'u'));
    EXPECT_EQ(rows[1].CompName, QString(30, 'h'));
    // LogTime carries the store's today.
    EXPECT_EQ(rows[1].LogTime.date(), date("2026-05-10"));

    // Deletes by row number; a second delete of the same row is refused.
    DeleteLogEntry(store(), rows[1].XNo);
    EXPECT_EQ(count("log"), 2);
    EXPECT_THROW(DeleteLogEntry(store(), rows[1].XNo), Refusal);
    // Returns how many rows it removed, and zero once the table is empty.
    EXPECT_EQ(DeleteAllLogEntries(store()), 2);
    EXPECT_EQ(count("log"), 0);
    EXPECT_EQ(DeleteAllLogEntries(store()), 0);
}

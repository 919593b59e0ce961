/*
 * Reads, checks and writes the single rows of the `optional` and `user` tables for the settings
 * window, the password reminder and the first-run wizard. Each save runs the checks
 * (CheckOptional, CheckUser) and opens a unit of work. It then updates the table's row when there
 * is one, or inserts the first, and commits last. Typed secrets travel beside the user row as
 * UserSecrets. applySecrets hashes them into the row, and writeUser stops on any secret left
 * unhashed. Setting or removing a password appends a "Changed" log row inside the same unit of
 * work.
 */
#include "Settings.h"
#include "SettingWrites.h"

#include "ledger/common/Refusal.h"
#include "ledger/common/StoredFlag.h"
#include "ledger/settings/BankAccount.h"
#include "ledger/settings/MailSettings.h"
#include "ledger/settings/ProtectionWrites.h"
#include "ledger/tenants/TenantWrites.h"
#include "store/Clock.h"
#include "store/Schema.h"
#include "store/SecretHash.h"
#include "store/Statement.h"
#include "store/UnitOfWork.h"
#include "store/Words.h"

#include <stdexcept>

namespace {

// The tables hold at most one row: it is replaced in place, or made.
void writeOptional(Store& store, const OptionalRow& row)
{
    // TableHasRows picks UPDATE or INSERT. The UPDATE has no WHERE, so it rewrites every row,
    // which is the table's one row. avgcost is set to 0 only when the row is first made, and on
    // update the columns not named here stay as stored.
    Statement q(store,
                TableHasRows(store, "optional")
                    ? "UPDATE optional SET NoteOnBill = :note, MailServer = :server, EmailAddress = :email,"
                      " EmailName = :name, Address = :address, City = :city, Zip = :zip, State = :state,"
                      " internet = :internet, FirstName = :first, LastName = :last, Currency = :currency,"
                      " IBAN = :iban, BIC = :bic"
                    : "INSERT INTO optional(NoteOnBill, MailServer, EmailAddress, EmailName, Address, City, Zip,"
                      " State, internet, FirstName, LastName, Currency, IBAN, BIC, avgcost) VALUES(:note, :server,"
                      " :email, :name, :address, :city, :zip, :state, :internet, :first, :last, :currency, :iban,"
                      " :bic, 0)",
                Writes{"optional"});
    // Currency, IBAN and BIC are stored in the same normalized form CheckOptional checked them in,
    // so " eur " is stored as "EUR".
    q.bind(":note", row.NoteOnBill)
        .bind(":server", row.MailServer)
        .bind(":email", row.EmailAddress)
        .bind(":name", row.EmailName)
        .bind(":address", row.Address)
        .bind(":city", row.City)
        .bind(":zip", row.Zip)
        .bind(":state", row.State)
        .bind(":internet", StoredFlag::word(row.internet))
        .bind(":first", row.FirstName)
        .bind(":last", row.LastName)
        .bind(":currency", row.Currency.trimmed().toUpper())
        .bind(":iban", BankAccount::normalIban(row.IBAN))
        .bind(":bic", BankAccount::normalBic(row.BIC))
        .exec();
}

// Writes the row as given, with its secrets already hashed. A secret that is not a hash throws
// std::logic_error, not a Refusal, before anything is written.
void writeUser(Store& store, const UserRow& row)
{
    // A secret reaches the store only as its hash.
    for (const QString* secret : {&row.firstpass, &row.secondpass, &row.passkey})
        if (!secret->isEmpty() && !SecretHash::isHash(*secret))
            throw std::logic_error("a secret of the user row is not hashed");
    Statement q(store,
                TableHasRows(store, "user")
                    ? "UPDATE \"user\" SET firstpass = :first, secondpass = :second, enabled = :enabled,"
                      " passquestion = :question, passkey = :key, tgl = :tgl, LockTrayIcon = :minutes"
                    : "INSERT INTO \"user\"(firstpass, secondpass, enabled, passquestion, passkey, tgl,"
                      " LockTrayIcon) VALUES(:first, :second, :enabled, :question, :key, :tgl, :minutes)",
                Writes{"user"});
    q.bind(":first", row.firstpass)
        .bind(":second", row.secondpass)
        .bind(":enabled", StoredFlag::word(row.enabled))
        .bind(":question", row.passquestion)
        .bind(":key", row.passkey)
        .bind(":tgl", row.tgl)
        .bind(":minutes", row.LockTrayIcon)
        .exec();
}

// The row with the secrets given hashed in; whether a password was set or removed.
bool applySecrets(UserRow& row, const UserSecrets& secrets)
{
    // Returns whether the field changed. A nullopt keeps the field. An empty text over an empty
    // field changes nothing. An empty text over a stored hash clears the field. Any other text is
    // hashed in. For example, typing "" for a stored backup password clears it and counts as a
    // removal.
    const auto apply = [](QString& field, const std::optional<QString>& typed) {
        if (!typed || (typed->isEmpty() && field.isEmpty()))
            return false;
        field = typed->isEmpty() ? QString() : SecretHash::make(*typed);
        return true;
    };
    const bool password = apply(row.firstpass, secrets.firstpass);
    const bool backup = apply(row.secondpass, secrets.secondpass);
    // A changed answer alone is not reported: only the two passwords decide whether a log row is
    // written.
    apply(row.passkey, secrets.passkey);
    return password || backup;
}

// Writes the user row with the secrets given; a changed password is logged.
void storeUser(Store& store, UserRow row, const UserSecrets& secrets, const LogOrigin& origin)
{
    // The log row is appended before the user row is written; both stay inside the caller's unit
    // of work.
    if (applySecrets(row, secrets))
        AppendLogEntry(store, LogStatus::Changed, origin.compUser, origin.compName);
    writeUser(store, row);
}

} // namespace

std::optional<OptionalRow> FindOptional(Store& store)
{
    Statement q(store,
                "SELECT NoteOnBill, MailServer, EmailAddress, EmailName, Address, City, Zip, State, internet,"
                " FirstName, LastName, Currency, IBAN, BIC FROM optional LIMIT 1");
    q.exec();
    if (!q.next())
        return std::nullopt;
    return OptionalRow{.NoteOnBill = q.text(0),
                       .MailServer = q.text(1),
                       .EmailAddress = q.text(2),
                       .EmailName = q.text(3),
                       .Address = q.text(4),
                       .City = q.text(5),
                       .Zip = q.text(6),
                       .State = q.text(7),
                       .internet = StoredFlag::from(q.text(8)),
                       .FirstName = q.text(9),
                       .LastName = q.text(10),
                       .Currency = q.text(11),
                       .IBAN = q.text(12),
                       .BIC = q.text(13)};
}

QString ReferralServiceNote(Store& store)
{
    // RSMessage is read on its own because OptionalRow does not carry it.
    return Statement(store, "SELECT RSMessage FROM optional LIMIT 1").scalar().toString();
}

std::optional<UserRow> FindUser(Store& store)
{
    Statement q(
        store, "SELECT firstpass, secondpass, enabled, passquestion, passkey, tgl, LockTrayIcon FROM \"user\" LIMIT 1");
    q.exec();
    if (!q.next())
        return std::nullopt;
    UserRow row{.firstpass = q.text(0),
                .secondpass = q.text(1),
                .enabled = StoredFlag::from(q.text(2)),
                .passquestion = q.text(3),
                .passkey = q.text(4),
                .tgl = q.date(5)};
    // A NULL delay stays nullopt rather than 0.
    if (!q.value(6).isNull())
        row.LockTrayIcon = int(q.integer(6));
    return row;
}

void CheckOptional(const OptionalRow& row)
{
    // Each text is checked against its column's width in the schema, and the refusal names the
    // field by its window caption.
    RequireWidth("optional", "EmailName", row.EmailName, Words::tr("Name"));
    RequireWidth("optional", "FirstName", row.FirstName, Words::tr("First Name"));
    RequireWidth("optional", "LastName", row.LastName, Words::tr("Last Name"));
    RequireWidth("optional", "Address", row.Address, Words::tr("Address"));
    RequireWidth("optional", "City", row.City, Words::tr("City"));
    RequireWidth("optional", "State", row.State, Words::tr("State"));
    RequireWidth("optional", "Zip", row.Zip, Words::tr("Zip"));
    RequireWidth("optional", "MailServer", row.MailServer, Words::tr("SMTP Server"));
    RequireWidth("optional", "EmailAddress", row.EmailAddress, Words::tr("Your E-Mail"));
    // Printed and mailed on every bill: lines and tabs, but no other control
    // character, which would garble the page and the mail.
    for (const QChar c : row.NoteOnBill)
        if (c.category() == QChar::Other_Control && c != '\n' && c != '\r' && c != '\t')
            throw Refusal(Words::tr("Bill Message can not hold a control character other than a line break or a tab"),
                          "NoteOnBill");
    // A server or sender that mail could never go out with is refused here already.
    CheckMailSettings({row.MailServer, row.EmailAddress, row.EmailName, {}, {}});
    // The currency is checked in the form writeOptional stores, so " usd " passes as USD. An empty
    // one passes. The refusal quotes the text as typed.
    const QString currency = row.Currency.trimmed().toUpper();
    if (!currency.isEmpty() && !IsKnownCurrency(currency))
        throw Refusal(
            Words::tr("'%1' is not a currency: give its ISO 4217 code, such as EUR, USD or GBP").arg(row.Currency),
            "Currency");
    // The bank account is checked in the normalized form writeOptional stores.
    BankAccount::check(BankAccount::normalIban(row.IBAN), BankAccount::normalBic(row.BIC));
}

void ApplyBooksCurrency(Store& store)
{
    // The stored code is read back, so money display follows a saved currency only after this is
    // called.
    SetBooksCurrency(Statement(store, "SELECT Currency FROM optional LIMIT 1").scalar().toString());
}

void CheckUser(const UserRow& row, const UserSecrets& secrets)
{
    // Widths are checked on the secrets as typed, never on stored hashes; a secret not given is
    // checked as empty.
    RequireWidth("user", "firstpass", secrets.firstpass.value_or(QString()), Words::tr("Password"));
    RequireWidth("user", "secondpass", secrets.secondpass.value_or(QString()), Words::tr("Backup Password"));
    RequireWidth("user", "passquestion", row.passquestion, Words::tr("Password Question"));
    RequireWidth("user", "passkey", secrets.passkey.value_or(QString()), Words::tr("Your Answer"));
    // An answer is asked with its question at the lock: without one it could never be given.
    const bool hasAnswer = secrets.passkey ? !secrets.passkey->isEmpty() : !row.passkey.isEmpty();
    if (hasAnswer && row.passquestion.trimmed().isEmpty())
        throw Refusal(Words::tr("Choose or type a Password Question for your answer"), "passquestion");
    // Typing an empty password while enabling protection is refused, even when a password is
    // stored.
    const bool hasPassword = secrets.firstpass ? !secrets.firstpass->isEmpty() : !row.firstpass.isEmpty();
    if (row.enabled && !hasPassword)
        throw Refusal(Words::tr("Enter a password before you enable protection"), "firstpass");
    // Zero is allowed, and a zero delay never locks.
    if (row.LockTrayIcon && *row.LockTrayIcon < 0)
        throw Refusal(Words::tr("The lock delay can not be below zero minutes"), "LockTrayIcon");
    if (row.LockTrayIcon && *row.LockTrayIcon > MaxLockMinutes)
        throw Refusal(Words::tr("The lock delay can not be longer than %1 minutes").arg(MaxLockMinutes),
                      "LockTrayIcon");
}

void SaveSettings(Store& store, const std::optional<OptionalRow>& optional, const std::optional<UserRow>& user,
                  const UserSecrets& secrets, const LogOrigin& origin)
{
    // The optional row is checked before the unit of work opens. The user row is checked only
    // inside it, because its base may be the stored row.
    if (optional)
        CheckOptional(*optional);
    UnitOfWork unit(store);
    // Secrets alone change the stored row (or a new one).
    std::optional<UserRow> row = user;
    // When only secrets are given, the stored user row, or an empty new one, is the base, so the
    // user's other fields stay as stored.
    if (!row && secrets.any())
        row = FindUser(store).value_or(UserRow{});
    if (row)
        CheckUser(*row, secrets);
    // Both writes come after every check, and the commit comes only after both writes.
    if (optional)
        writeOptional(store, *optional);
    if (row)
        storeUser(store, *row, secrets, origin);
    unit.commit();
}

void ResetLockPassword(Store& store, const QString& answer, const QString& password, const QString& confirmation,
                       const LogOrigin& origin)
{
    UnitOfWork unit(store);
    // A missing row reads as an empty one, whose empty passkey no answer matches, so the reset is
    // refused.
    UserRow row = FindUser(store).value_or(UserRow{});
    if (!AnswerMatches(row, answer))
        throw Refusal(Words::tr("Invalid Answer"));
    if (password.isEmpty())
        throw Refusal(Words::tr("The password can not be empty."));
    if (password != confirmation)
        throw Refusal(Words::tr("The password and its confirmation do not match."));
    RequireWidth("user", "firstpass", password, Words::tr("Password"));
    // Only the lock password is given, so the backup password and the answer stay. The "Changed"
    // result is ignored, because a "Reset" row is logged below instead.
    applySecrets(row, {password, std::nullopt, std::nullopt});
    writeUser(store, row);
    AppendLogEntry(store, LogStatus::Reset, origin.compUser, origin.compName);
    unit.commit();
}

void CheckFirstRunNames(const QString& firstName, const QString& lastName)
{
    if (firstName.trimmed().isEmpty() || lastName.trimmed().isEmpty())
        throw Refusal(Words::tr("You have to fill First Name and Last Name"));
}

QString EmailNameOf(const QString& firstName, const QString& lastName)
{
    // "Ann" and "Lee" give "Ann Lee", cut to EmailName's column width.
    return (firstName + ' ' + lastName).left(Schema::width("optional", "EmailName"));
}

void FinishFirstRun(Store& store, OptionalRow optional, UserRow user, bool addMeAsTenant, const UserSecrets& secrets,
                    const LogOrigin& origin)
{
    // The names are trimmed before they are checked and before EmailName is made, so "  Ann " is
    // stored as "Ann".
    optional.FirstName = optional.FirstName.trimmed();
    optional.LastName = optional.LastName.trimmed();
    CheckFirstRunNames(optional.FirstName, optional.LastName);
    optional.EmailName = EmailNameOf(optional.FirstName, optional.LastName);
    // The row is dated today before it is checked and written.
    user.tgl = Clock::today();
    // All checks run before the unit of work opens, so a refusal leaves the store untouched.
    CheckOptional(optional);
    CheckUser(user, secrets);

    UnitOfWork unit(store);
    if (addMeAsTenant) {
        // What the owner gave, and bills by e-mail as HTML two days ahead:
        // the owner asked for them with their address; the rest as every new
        // tenant has it.
        const TenantRow me{.ID = optional.FirstName,
                           .FirstName = optional.FirstName,
                           .LastName = optional.LastName,
                           .Email = optional.EmailAddress,
                           .NotifyBy = "E-mail",
                           .NotifyBefore = 2,
                           .SendHTML = true};
        // The tenant, whose ID is the first name, is stored inside the same unit of work as the
        // two settings rows.
        StoreTenant(store, me, true);
    }
    writeOptional(store, optional);
    storeUser(store, user, secrets, origin);
    unit.commit();
}

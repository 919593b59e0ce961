/*
 * Reads, checks and writes the one-row tables optional and user for the settings window and the
 * first-run wizard. The Check functions throw a Refusal before any UnitOfWork opens, so a refused
 * value writes nothing. writeOptional and writeUser then either update the existing row or insert
 * the first one. FinishFirstRun trims the names, derives EmailName and dates the user row before
 * checking, and can store the owner as a tenant in the same unit of work.
 */
#include "Settings.h"

#include "MailSettings.h"
#include "Refusal.h"
#include "Tenants.h"
#include "store/Clock.h"
#include "store/Schema.h"
#include "store/Statement.h"
#include "store/UnitOfWork.h"

namespace {

// The tables hold at most one row: it is replaced in place, or made.
void writeOptional(Store& store, const OptionalRow& row)
{
    // The UPDATE has no WHERE clause, so it rewrites whatever row is there. avgcost is set to 0
    // only on insert and is left untouched by the update.
    Statement q(store,
                TableHasRows(store, "optional")
                    ? "UPDATE optional SET NoteOnBill = :note, MailServer = :server, EmailAddress = :email,"
                      " EmailName = :name, Address = :address, City = :city, Zip = :zip, State = :state,"
                      " internet = :internet, FirstName = :first, LastName = :last"
                    : "INSERT INTO optional(NoteOnBill, MailServer, EmailAddress, EmailName, Address, City, Zip,"
                      " State, internet, FirstName, LastName, avgcost) VALUES(:note, :server, :email, :name,"
                      " :address, :city, :zip, :state, :internet, :first, :last, 0)");
    q.bind(":note", row.NoteOnBill)
        .bind(":server", row.MailServer)
        .bind(":email", row.EmailAddress)
        .bind(":name", row.EmailName)
        .bind(":address", row.Address)
        .bind(":city", row.City)
        .bind(":zip", row.Zip)
        .bind(":state", row.State)
        .bind(":internet", row.internet)
        .bind(":first", row.FirstName)
        .bind(":last", row.LastName)
        .exec();
}

void writeUser(Store& store, const UserRow& row)
{
    // The same update-or-insert choice as for optional. The update sets every column the window
    // edits.
    Statement q(store,
                TableHasRows(store, "user")
                    ? "UPDATE user SET firstpass = :first, secondpass = :second, enabled = :enabled,"
                      " passquestion = :question, passkey = :key, tgl = :tgl, LockTrayIcon = :minutes"
                    : "INSERT INTO user(firstpass, secondpass, enabled, passquestion, passkey, tgl,"
                      " LockTrayIcon) VALUES(:first, :second, :enabled, :question, :key, :tgl, :minutes)");
    q.bind(":first", row.firstpass)
        .bind(":second", row.secondpass)
        .bind(":enabled", row.enabled)
        .bind(":question", row.passquestion)
        .bind(":key", row.passkey)
        .bind(":tgl", row.tgl)
        .bind(":minutes", row.LockTrayIcon)
        .exec();
}

} // namespace

std::optional<OptionalRow> FindOptional(Store& store)
{
    Statement q(store,
                "SELECT NoteOnBill, MailServer, EmailAddress, EmailName, Address, City, Zip, State, internet,"
                " FirstName, LastName FROM optional LIMIT 1");
    q.exec();
    // An empty table gives nullopt, which SaveSettings takes as leaving that table as stored.
    if (!q.next())
        return std::nullopt;
    return OptionalRow{q.text(0), q.text(1), q.text(2), q.text(3), q.text(4), q.text(5),
                       q.text(6), q.text(7), q.text(8), q.text(9), q.text(10)};
}

std::optional<UserRow> FindUser(Store& store)
{
    Statement q(store,
                "SELECT firstpass, secondpass, enabled, passquestion, passkey, tgl, LockTrayIcon FROM user LIMIT 1");
    q.exec();
    if (!q.next())
        return std::nullopt;
    UserRow row{q.text(0), q.text(1), q.text(2), q.text(3), q.text(4), q.date(5), std::nullopt};
    // A NULL delay stays nullopt rather than becoming 0.
    if (!q.value(6).isNull())
        row.LockTrayIcon = int(q.integer(6));
    return row;
}

void CheckOptional(const OptionalRow& row)
{
    RequireWidth("optional", "EmailName", row.EmailName, "Name");
    RequireWidth("optional", "FirstName", row.FirstName, "First Name");
    RequireWidth("optional", "LastName", row.LastName, "Last Name");
    RequireWidth("optional", "Address", row.Address, "Address");
    RequireWidth("optional", "City", row.City, "City");
    RequireWidth("optional", "State", row.State, "State");
    RequireWidth("optional", "Zip", row.Zip, "Zip");
    RequireWidth("optional", "MailServer", row.MailServer, "SMTP Server");
    RequireWidth("optional", "EmailAddress", row.EmailAddress, "Your E-Mail");
    // Internet Connection may also be empty. The mail check gets the server, address and name,
    // plus two empty values.
    RequireYesNo(row.internet, "Internet Connection", true);
    // Printed and mailed on every bill: lines and tabs, but no other control
    // character, which would garble the page and the mail.
    for (const QChar c : row.NoteOnBill)
        if (c.category() == QChar::Other_Control && c != '\n' && c != '\r' && c != '\t')
            throw Refusal("Bill Message can not hold a control character other than a line break or a tab",
                          "NoteOnBill");
    // A server or sender that mail could never go out with is refused here already.
    CheckMailSettings({row.MailServer, row.EmailAddress, row.EmailName, {}, {}});
}

void CheckUser(const UserRow& row)
{
    RequireWidth("user", "firstpass", row.firstpass, "Password");
    RequireWidth("user", "secondpass", row.secondpass, "Backup Password");
    RequireWidth("user", "passquestion", row.passquestion, "Password Question");
    RequireWidth("user", "passkey", row.passkey, "Your Answer");
    // allowEmpty is not set here, so an empty enabled value is refused.
    RequireYesNo(row.enabled, "Enable Protection");
    if (row.enabled == "Yes" && row.firstpass.isEmpty())
        throw Refusal("Enter a password before you enable protection", "firstpass");
    // The delay is allowed from 0 to MaxLockMinutes inclusive; nullopt skips both checks.
    if (row.LockTrayIcon && *row.LockTrayIcon < 0)
        throw Refusal("The lock delay can not be below zero minutes", "LockTrayIcon");
    if (row.LockTrayIcon && *row.LockTrayIcon > MaxLockMinutes)
        throw Refusal(QString("The lock delay can not be longer than %1 minutes").arg(MaxLockMinutes), "LockTrayIcon");
}

void SaveSettings(Store& store, const std::optional<OptionalRow>& optional, const std::optional<UserRow>& user)
{
    // Both rows are checked before the unit opens, so a refused user row also keeps a valid
    // optional row from being written.
    if (optional)
        CheckOptional(*optional);
    if (user)
        CheckUser(*user);
    UnitOfWork unit(store);
    if (optional)
        writeOptional(store, *optional);
    if (user)
        writeUser(store, *user);
    unit.commit();
}

void CheckFirstRunNames(const QString& firstName, const QString& lastName)
{
    // A name made only of spaces counts as empty.
    if (firstName.trimmed().isEmpty() || lastName.trimmed().isEmpty())
        throw Refusal("You have to fill First Name and Last Name");
}

QString EmailNameOf(const QString& firstName, const QString& lastName)
{
    // For "Ann" and "Lee" this gives "Ann Lee", which left() then cuts to the column width. A
    // negative width leaves the whole text, as QString::left does for negative counts.
    return (firstName + ' ' + lastName).left(Schema::width("optional", "EmailName"));
}

void FinishFirstRun(Store& store, OptionalRow optional, UserRow user, bool addMeAsTenant)
{
    // Trimming comes first, so the name check, EmailName and the tenant ID all see the names
    // without outer spaces.
    optional.FirstName = optional.FirstName.trimmed();
    optional.LastName = optional.LastName.trimmed();
    CheckFirstRunNames(optional.FirstName, optional.LastName);
    optional.EmailName = EmailNameOf(optional.FirstName, optional.LastName);
    // tgl is overwritten with today, whatever the wizard passed in.
    user.tgl = Clock::today();
    CheckOptional(optional);
    CheckUser(user);

    UnitOfWork unit(store);
    // The owner is stored through StoreTenant, with the first name as the tenant ID. Its own
    // checks, such as an ID already taken, can throw, and the refusal propagates before optional
    // and user are written.
    if (addMeAsTenant) {
        TenantRow me;
        me.ID = optional.FirstName;
        me.FirstName = optional.FirstName;
        me.LastName = optional.LastName;
        me.Email = optional.EmailAddress;
        me.NotifyBy = "E-mail";
        me.NotifyBefore = 2;
        me.SendHTML = "Yes";
        StoreTenant(store, me, true);
    }
    // Written after the tenant, inside the same unit of work.
    writeOptional(store, optional);
    writeUser(store, user);
    unit.commit();
}

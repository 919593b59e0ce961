/*
 * Checks typed passwords and reminder answers against the stored hashes, and reads and writes the
 * `log` table of password checks and money actions. AppendLogEntry chooses its path by where the
 * books are kept. On a server, a server function writes the row. On a file, an INSERT writes it
 * with this desk's clock and the names cut to their column widths. Each deletion runs in its own
 * unit of work and is committed only after the delete has run.
 */
#include "Protection.h"
#include "ProtectionWrites.h"

#include <QDateTime>
#include <QSysInfo>

#include "ledger/common/Refusal.h"
#include "ledger/settings/Settings.h"
#include "store/Clock.h"
#include "store/Schema.h"
#include "store/SecretHash.h"
#include "store/ServerStore.h"
#include "store/Statement.h"
#include "store/UnitOfWork.h"
#include "store/Words.h"

bool PasswordUnlocks(const UserRow& user, const QString& entry)
{
    // Either the lock password or the backup password unlocks; each stored hash is tried on its
    // own.
    return SecretHash::matches(user.firstpass, entry) || SecretHash::matches(user.secondpass, entry);
}

bool AnswerMatches(const UserRow& user, const QString& answer)
{
    return SecretHash::matches(user.passkey, answer);
}

QString ThisComputer()
{
    return QSysInfo::machineHostName();
}

int UtcOffsetSeconds()
{
    return QDateTime::currentDateTime().offsetFromUtc();
}

void AppendLogEntry(Store& store, const QString& status, const QString& compUser, const QString& compName)
{
    if (OnServer(store)) {
        // The server function is given the status, this computer and the desk's UTC offset;
        // compUser is not sent on this path.
        Statement(store, "SELECT haverlet_log(:s, :c, :utc)", Writes{"log"})
            .bind(":s", status)
            .bind(":c", compName)
            .bind(":utc", UtcOffsetSeconds())
            .exec();
        return;
    }
    // LogTime is stored as ISO text, the form LogEntries parses back with QDateTime::fromString.
    Statement(store, "INSERT INTO log(LogTime, CompUser, Status, CompName) VALUES(:t, :u, :s, :c)", Writes{"log"})
        .bind(":t", Clock::now().toString(Qt::ISODate))
        .bind(":u", compUser.left(Schema::width("log", "CompUser")))
        .bind(":s", status)
        .bind(":c", compName.left(Schema::width("log", "CompName")))
        .exec();
}

void LogServerAction(Store& store, const QString& status)
{
    if (OnServer(store))
        AppendLogEntry(store, status, {}, ThisComputer());
}

std::vector<LogRow> LogEntries(Store& store)
{
    Statement q(store, "SELECT XNo, LogTime, CompUser, Status, CompName FROM log ORDER BY XNo");
    q.exec();
    std::vector<LogRow> rows;
    while (q.next())
        rows.push_back({q.integer(0), QDateTime::fromString(q.text(1), Qt::ISODate), q.text(2), q.text(3), q.text(4)});
    return rows;
}

void DeleteLogEntry(Store& store, qint64 xNo)
{
    UnitOfWork unit(store);
    Statement q(store, "DELETE FROM log WHERE XNo = :x", Writes{"log"});
    // A count of 0 means no row had that XNo; the throw comes before commit.
    if (q.bind(":x", xNo).exec().rowsAffected() == 0)
        throw Refusal(Words::tr("Log entry %1 does not exist").arg(xNo));
    unit.commit();
}

int DeleteAllLogEntries(Store& store)
{
    UnitOfWork unit(store);
    const int deleted = Statement(store, "DELETE FROM log", Writes{"log"}).exec().rowsAffected();
    unit.commit();
    return deleted;
}

#include "StoreCheck.h"

#include "Schema.h"
#include "Store.h"
#include "StoreError.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace {

constexpr int MaxProblems = 20;

StoreCheckResult check(QSqlDatabase& db, const QString& file, CheckDepth depth)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // Only SQLite's verdict of damage counts as damage: a full or failing
    // disk, or a store another program keeps busy, is said as what it is.
    auto damaged = [&file](const QSqlError& error) {
        if (!IsDamage(error))
            throw StoreFailure(file, error);
        return StoreCheckResult{false, {ErrorDetail(error)}};
    };
    if (!q.exec("PRAGMA application_id") || !q.next())
        return damaged(q.lastError());
    const int appId = q.value(0).toInt();
    q.finish();
    if (appId != Schema::ApplicationId)
        throw StoreError(QString("The file %1 is not a Haverlet data store.").arg(file));

    const QString pragma = depth == CheckDepth::Quick ? "quick_check" : "integrity_check";
    if (!q.exec(QString("PRAGMA %1(%2)").arg(pragma).arg(MaxProblems)))
        return damaged(q.lastError());
    StoreCheckResult result;
    while (q.next()) {
        // A finding may span lines under a heading that names the database.
        for (const QString& line : q.value(0).toString().split('\n', Qt::SkipEmptyParts))
            if (line != "ok" && !line.startsWith("***"))
                result.problems << line.trimmed();
    }
    if (q.lastError().isValid() && result.problems.isEmpty()) // the check itself stopped on the damage
        return damaged(q.lastError());
    result.sound = result.problems.isEmpty();
    return result;
}

} // namespace

StoreCheckResult CheckStoreFile(const QString& file, CheckDepth depth)
{
    if (!QFileInfo(file).isFile())
        throw StoreError(QString("There is no data store %1 to check.").arg(file));
    const QString name = "haverlet-check-" + QUuid::createUuid().toString(QUuid::WithoutBraces);
    StoreCheckResult result;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
        db.setDatabaseName(file);
        db.setConnectOptions("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000");
        try {
            if (db.open())
                result = check(db, file, depth);
            else if (IsDamage(db.lastError()))
                result = {false, {ErrorDetail(db.lastError())}};
            else
                throw StoreFailure(file, db.lastError());
        } catch (...) {
            db.close();
            db = {};
            QSqlDatabase::removeDatabase(name);
            throw;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return result;
}

void RefuseDamagedStore(const QString& file)
{
    if (!QFileInfo(file).isFile())
        return;
    StoreCheckResult result;
    try {
        result = CheckStoreFile(file, CheckDepth::Quick);
    } catch (const StoreError& e) {
        if (e.isDamage())
            throw;
        return;
    }
    if (!result.sound)
        throw StoreError(DamageText(file, result.problems.first()), true);
}

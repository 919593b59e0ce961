#include "BooksCopy.h"

#include "BooksLocation.h"
#include "Schema.h"
#include "ServerStore.h"
#include "Statement.h"
#include "Store.h"
#include "StoredMoney.h"
#include "UnitOfWork.h"
#include "store/Words.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <memory>
#include <optional>

namespace {

QString nameIn(const Store& store, const QString& name)
{
    return '"' + (OnServer(store) ? Schema::serverName(name) : name) + '"';
}

// Refuses books that hold anything, before they are opened (opening makes the layout).
void requireEmpty(const QString& to)
{
    const BooksLocation where = BooksLocation::parse(to);
    if (!where.onServer) {
        const QFileInfo file(where.file);
        if (file.exists() && (!file.isFile() || file.size() > 0))
            throw StoreError(Words::tr("The books can not be copied to %1: the file is there already. Copy them to a "
                                       "new file.")
                                 .arg(where.file));
        return;
    }
    const QString name = "haverlet-copy-" + QUuid::createUuid().toString(QUuid::WithoutBraces);
    QString problem;
    {
        QSqlDatabase db = where.serverConnection(name);
        if (!db.isValid()) {
            problem = Words::tr("this computer lacks the driver for PostgreSQL (Debian package libqt6sql6-psql)");
        } else if (!db.open()) {
            const QString why = db.lastError().databaseText().trimmed();
            if (why.contains("no password supplied"))
                throw PasswordNeeded(where.text(), where.user);
            problem = why.isEmpty() ? db.lastError().text() : why;
        } else {
            QSqlQuery q(db);
            if (!q.exec("SELECT count(*) FROM information_schema.tables WHERE table_schema = current_schema()")
                || !q.next())
                problem = q.lastError().text();
            else if (q.value(0).toLongLong() > 0)
                problem = Words::tr("the database holds tables already. Copy them to a new, empty database");
            q.finish();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    if (!problem.isEmpty())
        throw StoreError(Words::tr("The books can not be copied to %1: %2.").arg(where.text(), problem));
}

void copyTable(Store& from, Store& to, const TableDef& table)
{
    QStringList source, target, values;
    QString key;
    for (const ColumnDef& c : table.columns) {
        source << nameIn(from, c.name);
        target << nameIn(to, c.name);
        values << QString(":v%1").arg(values.size());
        if (c.type == ColumnType::AutoNumber)
            key = c.name;
    }
    // In the order stored, so that what reads "in the order entered" reads the same.
    const QString order = key.isEmpty() ? "rowid" : nameIn(from, key);
    Statement read(from,
                   QString("SELECT %1 FROM %2 ORDER BY %3").arg(source.join(", "), nameIn(from, table.name), order));
    Statement write(
        to,
        QString("INSERT INTO %1 (%2) VALUES (%3)").arg(nameIn(to, table.name), target.join(", "), values.join(", ")));
    read.exec();
    while (read.next()) {
        for (int i = 0; i < values.size(); ++i)
            write.bind(values[i], read.value(i));
        write.exec();
    }
}

// Every tenant's stored balance and the balance its rows make, in cents.
QMap<QString, QPair<qint64, qint64>> balances(Store& store)
{
    Statement q(store,
                QString("SELECT t.ID, %1, %2 FROM tenant t")
                    .arg(StoredMoney::centsOr0("(SELECT b.Balance FROM balance b WHERE b.TenantID = t.ID)"),
                         StoredMoney::balanceCents("t.ID")));
    q.exec();
    QMap<QString, QPair<qint64, qint64>> out;
    while (q.next())
        out.insert(q.text(0), {q.integer(1), q.integer(2)});
    return out;
}

} // namespace

namespace {
BooksCopyResult copyInto(Store& from, Store& target);
} // namespace

BooksCopyResult CopyBooks(Store& from, const QString& to)
{
    if (BooksLocation::parse(to).text() == from.filePath())
        throw StoreError(Words::tr("The books can not be copied onto themselves (%1).").arg(from.filePath()));
    requireEmpty(to);
    auto target = std::make_unique<Store>(to);
    try {
        return copyInto(from, *target);
    } catch (...) {
        // Books half copied are no books: what the copy made goes again, so
        // that the copy can be made anew.
        const bool server = OnServer(*target);
        const QString file = target->filePath();
        if (server) {
            try {
                for (const TableDef& table : Schema::tables())
                    target->exec("DROP TABLE IF EXISTS " + nameIn(*target, table.name));
                target->exec("DROP TABLE IF EXISTS haverlet_layout");
            } catch (const StoreError&) {
                // What is left is reported by the next copy's check.
            }
        }
        target.reset();
        if (!server)
            for (const char* suffix : {"", "-wal", "-shm"})
                QFile::remove(file + suffix);
        throw;
    }
}

namespace {

BooksCopyResult copyInto(Store& from, Store& target)
{
    // Books on a server are read in one unit of work: one moment's books,
    // whatever other desks write meanwhile.
    std::optional<UnitOfWork> reading;
    if (OnServer(from))
        reading.emplace(from);
    UnitOfWork unit(target);
    // The new books' own first rows (the first property, the categories,
    // the reports) give way to those copied.
    for (const TableDef& table : Schema::tables())
        Statement(target, "DELETE FROM " + nameIn(target, table.name)).exec();
    for (const TableDef& table : Schema::tables())
        copyTable(from, target, table);
    ResetServerKeys(target);

    // Checked before the copy is committed: a copy that differs replaces nothing.
    BooksCopyResult result;
    for (const TableDef& table : Schema::tables()) {
        const QByteArray name = table.name.toUtf8();
        const qint64 there = TableRowCount(from, name.constData());
        const qint64 here = TableRowCount(target, name.constData());
        if (there != here)
            throw StoreError(Words::tr("The copy in %1 is not whole: the table %2 holds %3 rows there and %4 here.")
                                 .arg(target.filePath(), table.name, QString::number(here), QString::number(there)));
        result.rows.insert(table.name, here);
    }
    const auto before = balances(from);
    const auto after = balances(target);
    for (auto it = before.begin(); it != before.end(); ++it) {
        const auto copied = after.value(it.key(), {-1, -1});
        if (copied != it.value())
            throw StoreError(Words::tr("The copy in %1 differs: the balance of tenant %2 is not the same there.")
                                 .arg(target.filePath(), it.key()));
    }
    result.tenants = before.size();
    unit.commit();
    if (reading)
        reading->commit();
    return result;
}

} // namespace

BooksCopyResult ReplaceBooks(Store& from, Store& target)
{
    if (from.filePath() == target.filePath())
        throw StoreError(Words::tr("The books can not be copied onto themselves (%1).").arg(from.filePath()));
    return copyInto(from, target);
}

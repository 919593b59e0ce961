#include "BooksCopy.h"

#include "BooksLocation.h"
#include "FaultPoint.h"
#include "Schema.h"
#include "ServerSession.h"
#include "ServerStore.h"
#include "Statement.h"
#include "Store.h"
#include "UnitOfWork.h"
#include "store/Words.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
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

// A value as a line of the server's COPY text reads it: \N for NULL, the
// few characters that end a value or a line escaped.
void appendCopyValue(QByteArray& line, const QVariant& value)
{
    if (value.isNull()) {
        line += "\\N";
        return;
    }
    QByteArray text;
    switch (value.typeId()) {
    case QMetaType::Double: text = QByteArray::number(value.toDouble(), 'g', QLocale::FloatingPointShortest); break;
    case QMetaType::LongLong:
    case QMetaType::Int: text = QByteArray::number(value.toLongLong()); break;
    default: text = value.toString().toUtf8(); break;
    }
    for (const char c : text) {
        switch (c) {
        case '\\': line += "\\\\"; break;
        case '\t': line += "\\t"; break;
        case '\n': line += "\\n"; break;
        case '\r': line += "\\r"; break;
        default: line += c;
        }
    }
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
    read.exec();
    if (ServerSession* server = to.server()) {
        // Onto a server by COPY, the rows streamed in blocks: one statement
        // for the table rather than one a row. The table's indexes (other
        // than its keys') are made again once the rows are in: building an
        // index once costs far less than keeping it up to date row by row.
        // Only the tables' owner may; another copies with the indexes as they are.
        Statement indexes(to,
                          "SELECT i.relname, pg_get_indexdef(i.oid) FROM pg_index x"
                          " JOIN pg_class i ON i.oid = x.indexrelid JOIN pg_class t ON t.oid = x.indrelid"
                          " WHERE t.oid = CAST(:table AS regclass) AND pg_has_role(t.relowner, 'USAGE')"
                          " AND NOT EXISTS (SELECT 1 FROM pg_constraint c WHERE c.conindid = x.indexrelid)");
        indexes.bind(":table", Schema::serverName(table.name)).exec();
        QStringList remade;
        while (indexes.next()) {
            to.exec("DROP INDEX \"" + indexes.text(0) + '"');
            remade << indexes.text(1);
        }
        const int columns = int(values.size());
        QSqlError error;
        // Into tables made in this unit of work the rows go in frozen, seen
        // by every later transaction: the vacuum after the copy finds nothing to do.
        const char* frozen = to.opening() == StoreOpening::NewBooksInOneUnit ? " WITH (FREEZE)" : "";
        server->copyIn(
            QString("COPY %1 (%2) FROM STDIN%3").arg(nameIn(to, table.name), target.join(", "), frozen).toUtf8(),
            [&](QByteArray& block) {
                while (block.size() < 256 * 1024 && read.next()) {
                    for (int i = 0; i < columns; ++i) {
                        if (i > 0)
                            block += '\t';
                        appendCopyValue(block, read.value(i));
                    }
                    block += '\n';
                }
                return !block.isEmpty();
            },
            error);
        if (error.type() != QSqlError::NoError)
            to.fail(error);
        for (const QString& index : remade)
            to.exec(index);
        NoteWritten(to, table.name);
        return;
    }
    Statement write(
        to,
        QString("INSERT INTO %1 (%2) VALUES (%3)").arg(nameIn(to, table.name), target.join(", "), values.join(", ")),
        Writes(table.name));
    while (read.next()) {
        for (int i = 0; i < values.size(); ++i)
            write.bind(values[i], read.value(i));
        write.exec();
    }
}

// Every tenant's stored balance and the balance its rows make, in cents.
QMap<QString, QPair<qint64, qint64>> balances(Store& store)
{
    // Each table read once, whole, and summed by tenant (the rule by which
    // the ledger adds up a balance): a look-up by tenant would read the
    // items of 10,000 tenants one index walk at a time.
    QMap<QString, QPair<qint64, qint64>> out;
    Statement tenants(store,
                      "SELECT t.ID, coalesce(b.Balance, 0) FROM tenant t LEFT JOIN balance b ON b.TenantID = t.ID");
    tenants.exec();
    while (tenants.next())
        out.insert(tenants.text(0), {tenants.integer(1), 0});
    Statement deposits(
        store,
        "SELECT d.TenantID, d.Balance FROM deposit d JOIN (SELECT max(xNo) AS newest FROM deposit GROUP BY TenantID) n"
        " ON n.newest = d.xNo");
    deposits.exec();
    while (deposits.next())
        if (const auto it = out.find(deposits.text(0)); it != out.end())
            it->second += deposits.integer(1);
    Statement items(store,
                    QString("SELECT TenantID, sum(%1) FROM baldetail GROUP BY TenantID").arg(Schema::ItemBalance));
    items.exec();
    while (items.next())
        if (const auto it = out.find(items.text(0)); it != out.end())
            it->second += items.integer(1);
    return out;
}

} // namespace

namespace {
BooksCopyResult copyInto(Store& from, Store& target);
void settle(Store& target);
} // namespace

BooksCopyResult CopyBooks(Store& from, const QString& to)
{
    if (BooksLocation::parse(to).text() == from.filePath())
        throw StoreError(Words::tr("The books can not be copied onto themselves (%1).").arg(from.filePath()));
    requireEmpty(to);
    const BooksLocation where = BooksLocation::parse(to);
    if (where.onServer) {
        // The layout and every row in one unit of work of the new books: a
        // copy cut short (a kill, a lost connection) leaves the database as
        // empty as it was, for the next copy to fill.
        Store target(to, StoreOpening::NewBooksInOneUnit);
        const BooksCopyResult result = copyInto(from, target);
        target.commit();
        settle(target);
        return result;
    }
    // A file is written under a name of its own beside the one asked for and
    // renamed into place whole: a copy cut short never leaves books there. A
    // part left by one cut short before is no books, and goes.
    const QString file = where.file, part = file + "-copying";
    const auto removePart = [&part] {
        for (const char* suffix : {"", "-wal", "-shm", "-journal"})
            QFile::remove(part + suffix);
    };
    removePart();
    try {
        BooksCopyResult result;
        {
            Store target(part);
            result = copyInto(from, target);
        }
        FaultPoint("books copy: file complete");
        if (QFileInfo(file).exists())
            QFile::remove(file); // empty: requireEmpty refused anything else
        if (!QFile::rename(part, file))
            throw StoreError(Words::tr("The books can not be copied to %1: the file is there already. Copy them to a "
                                       "new file.")
                                 .arg(file));
        return result;
    } catch (...) {
        removePart();
        throw;
    }
}

namespace {

BooksCopyResult copyInto(Store& from, Store& target)
{
    // Books on a server are read in one unit of work: one moment's books,
    // whatever other desks write meanwhile (they need not wait for it).
    std::optional<UnitOfWork> reading;
    if (OnServer(from))
        reading.emplace(from, ForReading{});
    UnitOfWork unit(target);
    // Room for building the indexes again after the rows (copyTable), for this unit only.
    if (OnServer(target))
        target.exec("SET LOCAL maintenance_work_mem = '256MB'");
    // The new books' own first rows (the first property, the categories,
    // the reports) give way to those copied.
    for (const TableDef& table : Schema::tables())
        Statement(target, "DELETE FROM " + nameIn(target, table.name), Writes(table.name)).exec();
    for (const TableDef& table : Schema::tables())
        copyTable(from, target, table);
    ResetServerKeys(target);
    FaultPoint("books copy: rows copied");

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

// A server plans from what it knows of the tables: after a bulk load it is
// told (statistics, and the pages marked all-visible, without which an
// index-only plan looks dear). Not inside a unit of work, where it can not run;
// a role that does not own the tables is skipped by the server.
void settle(Store& target)
{
    if (OnServer(target) && !target.inTransaction())
        target.exec("VACUUM ANALYZE");
}

} // namespace

BooksCopyResult ReplaceBooks(Store& from, Store& target)
{
    if (from.filePath() == target.filePath())
        throw StoreError(Words::tr("The books can not be copied onto themselves (%1).").arg(from.filePath()));
    const BooksCopyResult result = copyInto(from, target);
    settle(target);
    return result;
}

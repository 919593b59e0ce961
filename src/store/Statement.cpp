#include "Statement.h"

#include "Schema.h"
#include "ServerRoles.h"
#include "ServerStore.h"

#include <QRegularExpression>
#include <QSqlError>

namespace {

// The few SQLite forms the server writes otherwise: a hint on the index to
// read (the server's planner chooses its own).
QString serverForm(const QString& sql)
{
    static const QRegularExpression indexedBy("\\s+INDEXED\\s+BY\\s+\\w+", QRegularExpression::CaseInsensitiveOption);
    return QString(sql).remove(indexedBy);
}

// The table a write changes; empty for a read.
QString writtenTable(const QString& sql)
{
    static const QRegularExpression write(
        "^\\s*(?:INSERT\\s+(?:OR\\s+\\w+\\s+)?INTO|UPDATE|DELETE\\s+FROM)\\s+\"?(\\w+)",
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = write.match(sql);
    return m.hasMatch() ? m.captured(1) : QString();
}

} // namespace

Statement::Statement(Store& store, const QString& sql) : m_store(store), m_query(store.database())
{
    const bool onServer = OnServer(store);
    if (!onServer) {
        m_kept = sql;
        if (std::optional<QSqlQuery> kept = store.takePrepared(sql)) {
            m_query = std::move(*kept);
            return;
        }
    }
    // The server's driver streams a forward-only result row by row, and
    // drops the rest when the connection runs another statement meanwhile,
    // as the ledger does while it walks rows: there the result comes whole.
    m_query.setForwardOnly(!onServer);
    if (!m_query.prepare(onServer ? serverForm(sql) : sql)) {
        m_kept.clear();
        store.fail(m_query.lastError());
    }
}

Statement::~Statement()
{
    // One that failed is not used again; one in use is reset first, so that
    // it holds no rows (or locks) while kept.
    if (m_kept.isEmpty() || m_query.lastError().isValid())
        return;
    m_query.finish();
    m_store.keepPrepared(m_kept, std::move(m_query));
}

Statement& Statement::bind(const QString& placeholder, const QVariant& value)
{
    m_query.bindValue(placeholder, value);
    return *this;
}

Statement& Statement::exec()
{
    if (!m_query.exec()) {
        const QSqlError error = m_query.lastError();
        // The server's privileges refused it: the store notes the failed
        // unit of work as for any failure, and the person reads what they
        // may not do rather than the server's words.
        if (OnServer(m_store) && error.nativeErrorCode() == "42501") {
            try {
                m_store.fail(error);
            } catch (const StoreError&) {
            }
            throw StoreError(RefusedWriteText(m_query.lastQuery()));
        }
        m_store.fail(error);
    }
    if (OnServer(m_store))
        if (const QString table = writtenTable(m_query.lastQuery()); !table.isEmpty())
            NoteWritten(m_store, table);
    return *this;
}

bool Statement::next()
{
    if (m_query.next())
        return true;
    // A walk that stops on a damaged page must not pass for the end of the rows.
    if (m_query.lastError().isValid())
        m_store.fail(m_query.lastError());
    return false;
}

QVariant Statement::scalar(const QVariant& fallback)
{
    exec();
    QVariant v = next() ? m_query.value(0) : fallback;
    m_query.finish();
    return v;
}

namespace {

// Quoted, as a table may be named after a word the server keeps for itself (`user`).
QString tableName(Store& store, const char* table)
{
    const QString name = QString::fromUtf8(table);
    return '"' + (OnServer(store) ? Schema::serverName(name) : name) + '"';
}

} // namespace

bool TableHasRows(Store& store, const char* table)
{
    return Statement(store, QString("SELECT 1 FROM %1 LIMIT 1").arg(tableName(store, table))).scalar().isValid();
}

qint64 TableRowCount(Store& store, const char* table)
{
    return Statement(store, QString("SELECT count(*) FROM %1").arg(tableName(store, table))).scalar().toLongLong();
}

#include "Statement.h"

#include "Schema.h"
#include "ServerRoles.h"
#include "ServerStore.h"
#include "TableWatch.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlRecord>

namespace {

// The few SQLite forms the server writes otherwise: a hint on the index to
// read (the server's planner chooses its own).
QString serverForm(const QString& sql)
{
    static const QRegularExpression indexedBy("\\s+INDEXED\\s+BY\\s+\\w+", QRegularExpression::CaseInsensitiveOption);
    return QString(sql).remove(indexedBy);
}

} // namespace

Statement::Statement(Store& store, const QString& sql, const Writes& writes) :
    m_store(store), m_sql(sql), m_writes(writes.tables)
{
    if (OnServer(store)) {
        m_form = ServerForm::of(serverForm(sql));
        m_values.resize(m_form.names.size());
        return;
    }
    m_kept = sql;
    if (std::optional<QSqlQuery> kept = store.takePrepared(sql)) {
        m_query = std::move(kept);
        return;
    }
    m_query.emplace(store.database());
    m_query->setForwardOnly(true);
    bool prepared = false;
    const TableWatch::Tables tables = TableWatch::of(store.database(), [&] { prepared = m_query->prepare(sql); });
    if (!prepared) {
        m_kept.clear();
        store.fail(m_query->lastError());
    }
    TableWatch::checkWrites(store, sql, writes, tables.written);
}

Statement::~Statement()
{
    // One that failed is not used again; one in use is reset first, so that
    // it holds no rows (or locks) while kept.
    if (!m_query || m_kept.isEmpty() || m_query->lastError().isValid())
        return;
    m_query->finish();
    m_store.keepPrepared(m_kept, std::move(*m_query));
}

Statement& Statement::bind(const QString& placeholder, const QVariant& value)
{
    if (!m_query) {
        for (qsizetype at = 0; at < m_form.names.size(); ++at)
            if (m_form.names[at] == placeholder)
                m_values[size_t(at)] = value;
        return *this;
    }
    m_query->bindValue(placeholder, value);
    return *this;
}

// The money columns hold whole cents as integers on both engines.
Statement& Statement::bind(const QString& placeholder, Money value)
{
    return bind(placeholder, QVariant(value.cents()));
}

Statement& Statement::bind(const QString& placeholder, const std::optional<Money>& value)
{
    return value ? bind(placeholder, *value) : bind(placeholder, QVariant(QMetaType::fromType<qint64>()));
}

Money Statement::money(int i) const
{
    return Money::fromStored(value(i));
}

void Statement::runOnServer()
{
    QSqlError error;
    m_rows = m_store.server()->run(m_form.sql, m_values, error);
    m_row = -1;
    if (error.type() == QSqlError::NoError)
        return;
    // The server's privileges refused it: the store notes the failed unit of
    // work as for any failure, and the person reads what they may not do
    // rather than the server's words.
    if (error.nativeErrorCode() == "42501") {
        try {
            m_store.fail(error);
        } catch (const StoreError&) {
        }
        throw StoreError(RefusedWriteText(m_sql));
    }
    m_store.fail(error);
}

Statement& Statement::exec()
{
    if (!m_query) {
        runOnServer();
        noteWritten(m_rows.wrote());
        return *this;
    }
    if (!m_query->exec())
        m_store.fail(m_query->lastError());
    return *this;
}

void Statement::queue()
{
    if (m_query) {
        exec();
        return;
    }
    QSqlError error;
    m_store.server()->queue(m_form.sql, m_values, error);
    if (error.type() != QSqlError::NoError)
        m_store.fail(error);
    noteWritten(true); // only writes are queued
}

void Statement::noteWritten(bool wrote)
{
    for (const QString& table : m_writes)
        NoteWritten(m_store, table);
    if (m_writes.isEmpty() && wrote)
        NoteUndeclaredWrite(m_store, m_sql);
}

bool Statement::next()
{
    if (!m_query)
        return ++m_row < m_rows.count();
    if (m_query->next())
        return true;
    // A walk that stops on a damaged page must not pass for the end of the rows.
    if (m_query->lastError().isValid())
        m_store.fail(m_query->lastError());
    return false;
}

QVariant Statement::value(int i) const
{
    return m_query ? m_query->value(i) : m_rows.value(m_row, i);
}

int Statement::rowsAffected() const
{
    return m_query ? m_query->numRowsAffected() : m_rows.rowsAffected();
}

int Statement::columnCount() const
{
    return m_query ? m_query->record().count() : m_rows.columns();
}

qint64 Statement::lastInsertId() const
{
    if (m_query)
        return m_query->lastInsertId().toLongLong();
    return Statement(m_store, "SELECT lastval()").scalar().toLongLong();
}

QVariant Statement::scalar(const QVariant& fallback)
{
    exec();
    QVariant v = next() ? value(0) : fallback;
    if (m_query)
        m_query->finish();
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

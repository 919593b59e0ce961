/*
 * Runs one prepared statement with numbered parameters. On a file it goes through the SQLite C
 * API, prepared once as persistent, finalized on destruction and reset after each step, so bind
 * and exec can repeat; every failure goes through check to the store's fail. On a server each call
 * is forwarded to a Statement.
 */
#include "RawStatement.h"

#include "ServerStore.h"
#include "SqliteHandle.h"
#include "Statement.h"
#include "Store.h"
#include "TableWatch.h"

#include <QRegularExpression>
#include <QSqlError>
#include <sqlite3.h>

RawStatement::RawStatement(Store& store, const char* sql, const Writes& writes) : m_store(store)
{
    if (OnServer(store)) {
        // ?12 becomes :p12, the name placeholder(12) gives, so a bind by position reaches the
        // right parameter.
        static const QRegularExpression numbered("\\?(\\d+)");
        m_server = std::make_unique<Statement>(store, QString::fromUtf8(sql).replace(numbered, ":p\\1"), writes);
        return;
    }
    sqlite3* db = SqliteHandleOf(store);
    if (!db) // the store is SQLite's, opened through the query layer's SQLite driver
        store.fail(QSqlError("The data store is not open through SQLite", {}, QSqlError::ConnectionError));
    int rc = SQLITE_OK;
    // The tables the prepare writes are gathered and checked against the declared writes.
    const TableWatch::Tables tables = TableWatch::of(store.database(), [&] {
        rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &m_statement, nullptr);
    });
    check(rc);
    TableWatch::checkWrites(store, QString::fromUtf8(sql), writes, tables.written);
}

RawStatement::~RawStatement()
{
    if (m_statement)
        sqlite3_finalize(m_statement);
}

namespace {

QString placeholder(int position)
{
    return ":p" + QString::number(position);
}

} // namespace

void RawStatement::check(int rc)
{
    if (rc == SQLITE_OK || rc == SQLITE_DONE)
        return;
    sqlite3* db = SqliteHandleOf(m_store);
    const QString detail = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString();
    // Reset before failing, so the statement is not left mid-step.
    if (m_statement)
        sqlite3_reset(m_statement);
    // rc & 0xff keeps the primary code of an extended one: 266 gives 10.
    m_store.fail(
        QSqlError("Unable to run the statement", detail, QSqlError::StatementError, QString::number(rc & 0xff)));
}

RawStatement& RawStatement::bind(int position, const QString& value)
{
    if (m_server) {
        m_server->bind(placeholder(position), value);
        return *this;
    }
    // The store's text is UTF-8: handing it over as such spares SQLite a conversion.
    const QByteArray text = value.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the text, since the UTF-8 buffer dies when bind returns.
    check(sqlite3_bind_text(m_statement, position, text.constData(), int(text.size()), SQLITE_TRANSIENT));
    return *this;
}

RawStatement& RawStatement::bind(int position, Money value)
{
    return bind(position, value.cents());
}

RawStatement& RawStatement::bind(int position, qint64 value)
{
    if (m_server) {
        m_server->bind(placeholder(position), value);
        return *this;
    }
    check(sqlite3_bind_int64(m_statement, position, value));
    return *this;
}

RawStatement& RawStatement::bind(int position, const QDate& value)
{
    return value.isValid() ? bind(position, value.toString(Qt::ISODate)) : bindNull(position);
}

RawStatement& RawStatement::bindNull(int position)
{
    if (m_server) {
        m_server->bind(placeholder(position), QVariant(QMetaType::fromType<QString>()));
        return *this;
    }
    check(sqlite3_bind_null(m_statement, position));
    return *this;
}

void RawStatement::exec()
{
    if (m_server) {
        m_server->queue();
        return;
    }
    const int rc = sqlite3_step(m_statement);
    // SQLITE_ROW counts as a failure too: exec is for statements that return no rows.
    if (rc != SQLITE_DONE)
        check(rc);
    // sqlite3_reset keeps the bindings, so the next exec runs the statement again.
    sqlite3_reset(m_statement);
}

Money RawStatement::firstMoney(Money fallback)
{
    if (m_server) {
        m_server->exec();
        return m_server->next() ? m_server->money(0) : fallback;
    }
    // No row gives fallback; a REAL value is rounded to the cent by Money::fromStored, and an
    // INTEGER is read as cents.
    const int rc = sqlite3_step(m_statement);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        check(rc);
    const Money value = rc == SQLITE_ROW
        ? Money::fromStored(sqlite3_column_type(m_statement, 0) == SQLITE_FLOAT
                                ? QVariant(sqlite3_column_double(m_statement, 0))
                                : QVariant(qint64(sqlite3_column_int64(m_statement, 0))))
        : fallback;
    sqlite3_reset(m_statement);
    return value;
}

#include "Statement.h"

#include <QSqlError>

Statement::Statement(Store& store, const QString& sql) : m_store(store), m_query(store.database())
{
    m_query.setForwardOnly(true);
    if (!m_query.prepare(sql))
        store.fail(m_query.lastError());
}

Statement& Statement::bind(const QString& placeholder, const QVariant& value)
{
    m_query.bindValue(placeholder, value);
    return *this;
}

Statement& Statement::exec()
{
    if (!m_query.exec())
        m_store.fail(m_query.lastError());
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

bool TableHasRows(Store& store, const char* table)
{
    return Statement(store, QString("SELECT 1 FROM %1 LIMIT 1").arg(table)).scalar().isValid();
}

qint64 TableRowCount(Store& store, const char* table)
{
    return Statement(store, QString("SELECT count(*) FROM %1").arg(table)).scalar().toLongLong();
}

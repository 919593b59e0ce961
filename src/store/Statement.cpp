#include "Statement.h"

#include <QSqlError>

Statement::Statement(Store& store, const QString& sql) : m_store(store), m_query(store.database())
{
    m_query.setForwardOnly(true);
    if (!m_query.prepare(sql))
        throw StoreError(QString("%1: %2").arg(store.filePath(), m_query.lastError().text()));
}

Statement& Statement::bind(const QString& placeholder, const QVariant& value)
{
    m_query.bindValue(placeholder, value);
    return *this;
}

Statement& Statement::exec()
{
    if (!m_query.exec())
        throw StoreError(QString("%1: %2").arg(m_store.filePath(), m_query.lastError().text()));
    return *this;
}

QVariant Statement::scalar(const QVariant& fallback)
{
    exec();
    QVariant v = m_query.next() ? m_query.value(0) : fallback;
    m_query.finish();
    return v;
}

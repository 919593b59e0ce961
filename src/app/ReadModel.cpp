#include "ReadModel.h"

#include "store/StoreError.h"

#include <QSqlError>
#include <QSqlQuery>

ReadModel::ReadModel(const QString& statement, QObject* parent) : QSqlQueryModel(parent), m_statement(statement) {}

void ReadModel::setStatement(const QString& statement, const QVariantMap& values)
{
    m_statement = statement;
    m_values = values;
    if (!m_connection.isEmpty())
        reread();
}

void ReadModel::reread(const QSqlDatabase& db)
{
    if (db.isValid())
        m_connection = db.connectionName();
    QSqlDatabase target = QSqlDatabase::database(m_connection, false);
    if (!target.isOpen()) {
        release();
        return;
    }
    QSqlQuery query(target);
    if (!query.prepare(m_statement))
        throw StoreError(QString("%1: %2").arg(m_statement, query.lastError().text()));
    for (auto it = m_values.cbegin(); it != m_values.cend(); ++it)
        query.bindValue(it.key(), it.value());
    if (!query.exec())
        throw StoreError(QString("%1: %2").arg(m_statement, query.lastError().text()));
    setQuery(std::move(query));
}

void ReadModel::release()
{
    clear();
    // clear() leaves an empty statement of the connection's driver behind,
    // which a later clear() would use after the connection is gone.
    setQuery(QSqlQuery());
}

bool ReadModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role)
{
    if (orientation != Qt::Horizontal || (role != Qt::EditRole && role != Qt::DisplayRole))
        return QSqlQueryModel::setHeaderData(section, orientation, value, role);
    m_captions.insert(section, value);
    emit headerDataChanged(orientation, section, section);
    return true;
}

QVariant ReadModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && m_captions.contains(section))
        return m_captions.value(section);
    return QSqlQueryModel::headerData(section, orientation, role);
}

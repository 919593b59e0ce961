#include "ReadModel.h"

#include "store/Store.h"
#include "store/StoreError.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

ReadModel::ReadModel(const QString& statement, QObject* parent) : QSqlQueryModel(parent), m_statement(statement) {}

ReadModel::ReadModel(const QStringList& columns, const QString& rest, QObject* parent) :
    QSqlQueryModel(parent), m_columns(columns)
{
    m_statement = "select " + columns.join(", ") + " " + rest;
}

ReadModel::ReadModel(const ListQuery& list, QObject* parent) : ReadModel(list.columns, list.rest, parent)
{
    m_values = list.values;
}

int ReadModel::column(const QString& name) const
{
    return m_columns.isEmpty() ? record().indexOf(name) : int(m_columns.indexOf(name));
}

QVariant ReadModel::value(int row, const QString& name) const
{
    return index(row, column(name)).data();
}

void ReadModel::setWholeList(bool whole)
{
    m_wholeList = whole;
    if (whole)
        fetchAll();
}

void ReadModel::fetchAll()
{
    // Stops as soon as a fetch brings nothing more, whatever canFetchMore says.
    for (int before = -1; canFetchMore() && rowCount() != before;) {
        before = rowCount();
        QSqlQueryModel::fetchMore();
        checkFetched();
    }
}

void ReadModel::setRest(const QString& rest, const QVariantMap& values)
{
    const QStringList columns = m_columns;
    setStatement("select " + columns.join(", ") + " " + rest, values);
    m_columns = columns;
}

void ReadModel::setStatement(const QString& statement, const QVariantMap& values)
{
    m_columns.clear(); // the statement names its own columns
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
    bool ran = query.prepare(m_statement);
    if (ran) {
        for (auto it = m_values.cbegin(); it != m_values.cend(); ++it)
            query.bindValue(it.key(), it.value());
        ran = query.exec();
    }
    if (!ran) {
        const QSqlError error = query.lastError();
        release();
        m_failed = true;
        emit failed(error, false);
        throw StoreFailure(target.databaseName(), error);
    }
    m_failed = false;
    // setQuery fetches the first rows while the list is being reset; the
    // rest of a whole list follows once the reset is over.
    m_settingQuery = true;
    setQuery(std::move(query));
    m_settingQuery = false;
    m_read = true;
    checkFetched();
    if (m_wholeList)
        fetchAll();
}

bool ReadModel::canFetchMore(const QModelIndex& parent) const
{
    return !m_failed && QSqlQueryModel::canFetchMore(parent);
}

void ReadModel::fetchMore(const QModelIndex& parent)
{
    if (m_failed)
        return;
    if (m_wholeList && !m_settingQuery) {
        fetchAll();
        return;
    }
    QSqlQueryModel::fetchMore(parent);
    checkFetched();
}

void ReadModel::checkFetched()
{
    // A fetch that failed would otherwise still answer that more rows can be
    // fetched, and a view asking for them would spin for ever.
    if (m_failed || !m_read) // a list never read has no statement to fail
        return;
    const QSqlError error = query().lastError();
    if (!error.isValid())
        return;
    m_failed = true;
    emit failed(error, true);
}

void ReadModel::release()
{
    clear();
    // clear() leaves an empty statement of the connection's driver behind,
    // which a later clear() would use after the connection is gone.
    setQuery(QSqlQuery());
    m_failed = false;
    m_read = false;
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

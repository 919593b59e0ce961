#pragma once
#include "Store.h"

#include <QSqlQuery>
#include <QVariant>
#include <optional>
#include <utility>

// A prepared statement with named parameters that throws StoreError instead
// of failing quietly. Prepare once and reuse it inside loops.
class Statement
{
public:
    Statement(Store& store, const QString& sql);
    // Leaves the prepared statement to the store for its next use.
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    Statement(Statement&& other) noexcept :
        m_store(other.m_store), m_query(std::move(other.m_query)), m_kept(std::exchange(other.m_kept, {}))
    {}

    Statement& bind(const QString& placeholder, const QVariant& value);
    Statement& bind(const QString& placeholder, const QDate& value) { return bind(placeholder, dateValue(value)); }
    Statement& bind(const QString& placeholder, const QString& value) { return bind(placeholder, QVariant(value)); }
    Statement& bind(const QString& placeholder, const char* value)
    {
        return bind(placeholder, QVariant(QString::fromUtf8(value)));
    }
    Statement& bind(const QString& placeholder, double value) { return bind(placeholder, QVariant(value)); }
    Statement& bind(const QString& placeholder, int value) { return bind(placeholder, QVariant(value)); }
    Statement& bind(const QString& placeholder, qint64 value) { return bind(placeholder, QVariant(value)); }
    // An empty optional binds NULL.
    template <class T> Statement& bind(const QString& placeholder, const std::optional<T>& value)
    {
        return value ? bind(placeholder, *value) : bind(placeholder, QVariant(QMetaType::fromType<T>()));
    }

    // Runs the statement; a query is then walked with next(), which throws
    // when reading a row fails.
    Statement& exec();
    bool next();
    QVariant value(int i) const { return m_query.value(i); }
    QString text(int i) const { return m_query.value(i).toString(); }
    double number(int i) const { return m_query.value(i).toDouble(); }
    qint64 integer(int i) const { return m_query.value(i).toLongLong(); }
    QDate date(int i) const { return dateFrom(m_query.value(i)); }
    int rowsAffected() const { return m_query.numRowsAffected(); }
    qint64 lastInsertId() const { return m_query.lastInsertId().toLongLong(); }

    // The first column of the first row, or `fallback` when there is no row.
    QVariant scalar(const QVariant& fallback = {});

private:
    Store& m_store;
    QSqlQuery m_query;
    QString m_kept; // the text it is kept under; empty: not kept
};

// Whether `table` holds any row, and how many.
bool TableHasRows(Store& store, const char* table);
qint64 TableRowCount(Store& store, const char* table);

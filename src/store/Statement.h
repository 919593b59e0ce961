#pragma once
#include "Money.h"
#include "ServerSession.h"
#include "Store.h"
#include "Writes.h"

#include <QSqlQuery>
#include <QVariant>
#include <optional>
#include <utility>
#include <vector>

// A prepared statement with named parameters that throws StoreError instead
// of failing quietly. Prepare once and reuse it inside loops. On a server it
// goes through the store's ServerSession: one round trip a run, the same text
// prepared once for the connection's life.
class Statement
{
public:
    // A statement that writes declares the tables it writes (Writes).
    Statement(Store& store, const QString& sql, const Writes& writes = {});
    // Leaves the prepared statement to the store for its next use.
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    Statement(Statement&& other) noexcept :
        m_store(other.m_store),
        m_sql(std::move(other.m_sql)),
        m_writes(std::move(other.m_writes)),
        m_query(std::exchange(other.m_query, std::nullopt)),
        m_kept(std::exchange(other.m_kept, {})),
        m_form(std::move(other.m_form)),
        m_values(std::move(other.m_values)),
        m_rows(std::move(other.m_rows)),
        m_row(other.m_row)
    {}

    Statement& bind(const QString& placeholder, const QVariant& value);
    Statement& bind(const QString& placeholder, const QDate& value) { return bind(placeholder, dateValue(value)); }
    Statement& bind(const QString& placeholder, const QString& value) { return bind(placeholder, QVariant(value)); }
    Statement& bind(const QString& placeholder, const char* value)
    {
        return bind(placeholder, QVariant(QString::fromUtf8(value)));
    }
    Statement& bind(const QString& placeholder, double value) { return bind(placeholder, QVariant(value)); }
    // Money as its column keeps it; an empty optional binds NULL.
    Statement& bind(const QString& placeholder, Money value);
    Statement& bind(const QString& placeholder, const std::optional<Money>& value);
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
    // Runs a write whose answer nobody waits for: on a server it goes with
    // the next statement's round trip, which reports its failure (the unit
    // of work fails either way); on a file it runs at once.
    void queue();
    bool next();
    QVariant value(int i) const;
    QString text(int i) const { return value(i).toString(); }
    double number(int i) const { return value(i).toDouble(); }
    qint64 integer(int i) const { return value(i).toLongLong(); }
    // A money column (or a sum of them); NULL reads as zero.
    Money money(int i) const;
    QDate date(int i) const { return dateFrom(value(i)); }
    int rowsAffected() const;
    // The number of columns of the rows read.
    int columnCount() const;
    // The key the last insert gave (a statement of its own on a server:
    // where it counts, write INSERT ... RETURNING and read the row instead).
    qint64 lastInsertId() const;

    // The first column of the first row, or `fallback` when there is no row.
    QVariant scalar(const QVariant& fallback = {});

private:
    void runOnServer();
    void noteWritten(bool wrote);

    Store& m_store;
    QString m_sql;
    QStringList m_writes;
    std::optional<QSqlQuery> m_query; // on a file
    QString m_kept;                   // on a file: the text it is kept under; empty: not kept
    // On a server: the text as the server reads it, the values by number,
    // the rows of the last run and the row read.
    ServerForm m_form;
    std::vector<QVariant> m_values;
    ServerRows m_rows;
    int m_row = -1;
};

// Whether `table` holds any row, and how many.
bool TableHasRows(Store& store, const char* table);
qint64 TableRowCount(Store& store, const char* table);

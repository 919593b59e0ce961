#pragma once
#include "Money.h"
#include "Writes.h"

#include <QDate>
#include <QString>
#include <memory>

class Statement;
class Store;
struct sqlite3_stmt;

// A statement run thousands of times in one unit of work (the items a posting
// inserts, each tenant's deposit balance it reads), bound and stepped on
// SQLite's own interface: the query layer's bookkeeping per value and per run
// costs more than the statement itself there. Values are bound by position
// (?1, ?2, ...); errors are reported as every other statement's are. On a
// server it is an ordinary statement, its writes queued (Statement::queue):
// thousands of them cost a few round trips.
class RawStatement
{
public:
    RawStatement(Store& store, const char* sql, const Writes& writes = {});
    ~RawStatement();
    RawStatement(const RawStatement&) = delete;
    RawStatement& operator=(const RawStatement&) = delete;

    RawStatement& bind(int position, const QString& value);
    RawStatement& bind(int position, qint64 value);
    RawStatement& bind(int position, Money value);        // as Statement binds money
    RawStatement& bind(int position, const QDate& value); // ISO text; empty when invalid
    RawStatement& bindNull(int position);
    // Runs a write to its end (on a server: queued, see above).
    void exec();
    // Runs a read: the first column of its first row as money, `fallback`
    // when there is no row (a stored NULL reads as 0).
    Money firstMoney(Money fallback);

private:
    void check(int rc);

    Store& m_store;
    sqlite3_stmt* m_statement = nullptr;
    std::unique_ptr<Statement> m_server;
};

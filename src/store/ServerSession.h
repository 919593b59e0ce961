#pragma once
#include <QByteArray>
#include <QSqlError>
#include <QString>
#include <QVariant>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QSqlDatabase;
class ServerParameters;
struct pg_conn;
struct pg_result;

// The rows (or the count of rows written) a statement on a server gave.
class ServerRows
{
public:
    explicit ServerRows(pg_result* result = nullptr);
    ~ServerRows();
    ServerRows(ServerRows&& other) noexcept;
    ServerRows& operator=(ServerRows&& other) noexcept;
    ServerRows(const ServerRows&) = delete;
    ServerRows& operator=(const ServerRows&) = delete;

    int count() const;
    int columns() const;
    // Typed as the query layer's driver types them: numbers as numbers, a
    // truth value as bool, everything else as text; NULL as a null value of
    // the column's type.
    QVariant value(int row, int column) const;
    int rowsAffected() const;
    // Whether the server says the statement wrote rows of a table (its
    // command was an INSERT, UPDATE, DELETE or MERGE, also after a WITH).
    bool wrote() const;

private:
    pg_result* m_result;
};

// Books on a server spoken to through the server's own client library on
// the connection the query layer opened. A statement is one round trip, its
// values sent beside it rather than written into it; a statement run again
// on the connection is prepared once and kept for the connection's life.
// The server's notices (a ROLLBACK with nothing to roll back) never reach
// standard error.
class ServerSession
{
public:
    // The session of an open connection of the server's driver; null when it is no such connection.
    static std::unique_ptr<ServerSession> of(const QSqlDatabase& db);
    ~ServerSession();
    ServerSession(const ServerSession&) = delete;
    ServerSession& operator=(const ServerSession&) = delete;

    // Runs one statement with $1, $2, ... standing for `values` (no values:
    // none). A failure is returned in `error` (a lost connection as a
    // ConnectionError); the rows are then empty.
    ServerRows run(const QByteArray& sql, const std::vector<QVariant>& values, QSqlError& error);
    // Sends a write without waiting for its answer: the writes queued go
    // with the next statement's round trip (or every few hundred), and a
    // failure among them is that statement's failure. Reported here: a
    // failure of writes queued before, or of sending.
    void queue(const QByteArray& sql, const std::vector<QVariant>& values, QSqlError& error);

    // Runs statements without values, as written (several, separated by
    // semicolons, in one round trip), never prepared: BEGIN, SET, a layout's
    // statements.
    void runText(const QByteArray& sql, QSqlError& error);

    // Runs `COPY ... FROM STDIN`, the rows as the server's COPY text reads
    // them, in blocks `next` fills (appending) until it returns false.
    void copyIn(const QByteArray& copySql, const std::function<bool(QByteArray& block)>& next, QSqlError& error);

    // Statements sent since the connection opened: what a test counts.
    qint64 statementsSent() const { return m_sent; }
    // Whether the connection still reaches the server.
    bool connected() const;
    // Ends the transaction under way, if any, without a word: the writes
    // queued are waited for, whatever became of them, and nothing is said to
    // a server that went away or ended the transaction itself.
    void rollback();
    // Whether a transaction is open (also one a failure aborted).
    bool inTransaction() const;
    // Notices the server sent on the channel LISTENed to, while one of our
    // statements ran (the query layer hears those that come while none runs).
    void setNotified(std::function<void(const QString& payload, bool ours)> notified)
    {
        m_notified = std::move(notified);
    }

    pg_conn* connection() const { return m_connection; }

private:
    explicit ServerSession(pg_conn* connection);
    void deliverNotices();
    // Waits for the statements queued; the first failure among them. With
    // `last`, the answer of the last one queued is handed over there.
    QSqlError flushQueued(pg_result** last = nullptr);
    // A statement's answer as rows, or the failure (`error`, when one is
    // known already, or the answer's).
    ServerRows answered(pg_result* result, QSqlError& error);
    // Prepares `sql` when it was run once before and is not prepared yet
    // (out of a pipeline); false and `error` when the server refused.
    bool prepare(const QByteArray& sql, int count, QSqlError& error);
    bool sendInPipeline(const QByteArray& sql, const ServerParameters& parameters);
    // Before a statement that waits for its answer: what was queued is
    // answered first; false (and `error`) when it failed or the connection is gone.
    bool ready(QSqlError& error);

    pg_conn* m_connection;
    qint64 m_sent = 0;
    int m_queued = 0; // writes sent, not yet answered
    // SQL text -> the name it was prepared under; empty: run once, unprepared.
    std::map<QByteArray, QByteArray> m_prepared;
    std::function<void(const QString&, bool)> m_notified;
};

// A statement with named placeholders (:name) as the server reads it: $1,
// $2, ... in their place, one for each use, and the names in order of their
// numbers (a name used twice is there twice).
struct ServerForm
{
    QByteArray sql;
    QStringList names;

    static ServerForm of(const QString& sql);
};

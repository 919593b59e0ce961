#include "ServerSession.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QtNumeric>
#include <libpq-fe.h>
#include <map>
#include <mutex>

namespace {

// The type numbers of the server's built-in types that do not read as text.
enum : Oid {
    BoolType = 16,
    Int8Type = 20,
    Int2Type = 21,
    Int4Type = 23,
    OidType = 26,
    Float4Type = 700,
    Float8Type = 701,
    NumericType = 1700,
};

QMetaType metaTypeOf(Oid type)
{
    switch (type) {
    case BoolType: return QMetaType::fromType<bool>();
    case Int8Type: return QMetaType::fromType<qlonglong>();
    case Int2Type:
    case Int4Type:
    case OidType: return QMetaType::fromType<int>();
    case Float4Type:
    case Float8Type:
    case NumericType: return QMetaType::fromType<double>();
    default: return QMetaType::fromType<QString>();
    }
}

// A value as the server reads a parameter's text; null for NULL.
QByteArray textOf(const QVariant& value, bool& isNull)
{
    isNull = value.isNull();
    if (isNull)
        return {};
    switch (value.typeId()) {
    case QMetaType::Bool: return value.toBool() ? "1" : "0"; // read alike as a number and as a truth value
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = value.toDouble();
        if (qIsNaN(d))
            return "NaN";
        if (qIsInf(d))
            return d < 0 ? "-Infinity" : "Infinity";
        return QByteArray::number(d, 'g', QLocale::FloatingPointShortest);
    }
    case QMetaType::QDate: return value.toDate().toString(Qt::ISODate).toLatin1();
    case QMetaType::QDateTime: return value.toDateTime().toString(Qt::ISODate).toLatin1();
    case QMetaType::QByteArray: return "\\x" + value.toByteArray().toHex();
    default: return value.toString().toUtf8();
    }
}

// What the server said of a failure, in its own first line; a connection
// gone reads as one, whatever the server said as it went. A failure without
// the server's SQLSTATE is the client library's own: the connection failed.
QSqlError errorOf(PGconn* connection, PGresult* result)
{
    const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    const char* message = result ? PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    QString why = QString::fromUtf8(message ? message : PQerrorMessage(connection)).section('\n', 0, 0).trimmed();
    if (!state || PQstatus(connection) != CONNECTION_OK) {
        if (why.isEmpty())
            why = QStringLiteral("no connection to the server");
        return QSqlError(QString(), why, QSqlError::ConnectionError, QStringLiteral("08006"));
    }
    return QSqlError(QString(), why, QSqlError::StatementError, QString::fromLatin1(state ? state : ""));
}

bool succeeded(PGresult* result)
{
    const ExecStatusType status = PQresultStatus(result);
    return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
}

// Writes queued before the next round trip, at most: their answers wait in
// the socket meanwhile, and must not fill it.
constexpr int MostQueued = 256;

// Notices are the server's words for the person at a terminal; the program
// says what concerns the user in its own.
void quiet(void*, const char*) {}

// A statement prepared on the connection holds a plan on the server: some
// hundreds are plenty for every statement the program runs more than once.
constexpr size_t MostPrepared = 500;

} // namespace

// Values as the server's parameters: text, or a null pointer for NULL.
class ServerParameters
{
public:
    explicit ServerParameters(const std::vector<QVariant>& values) : m_texts(values.size()), m_pointers(values.size())
    {
        for (size_t i = 0; i < values.size(); ++i) {
            bool isNull = false;
            m_texts[i] = textOf(values[i], isNull);
            m_pointers[i] = isNull ? nullptr : m_texts[i].constData();
        }
    }
    int count() const { return int(m_texts.size()); }
    const char* const* pointers() const { return m_pointers.data(); }

private:
    std::vector<QByteArray> m_texts;
    std::vector<const char*> m_pointers;
};

ServerRows::ServerRows(pg_result* result) : m_result(result) {}

ServerRows::~ServerRows()
{
    if (m_result)
        PQclear(m_result);
}

ServerRows::ServerRows(ServerRows&& other) noexcept : m_result(std::exchange(other.m_result, nullptr)) {}

ServerRows& ServerRows::operator=(ServerRows&& other) noexcept
{
    if (this != &other) {
        if (m_result)
            PQclear(m_result);
        m_result = std::exchange(other.m_result, nullptr);
    }
    return *this;
}

int ServerRows::count() const
{
    return m_result ? PQntuples(m_result) : 0;
}

int ServerRows::columns() const
{
    return m_result ? PQnfields(m_result) : 0;
}

QVariant ServerRows::value(int row, int column) const
{
    if (!m_result || row < 0 || row >= PQntuples(m_result) || column < 0 || column >= PQnfields(m_result))
        return {};
    const Oid type = PQftype(m_result, column);
    if (PQgetisnull(m_result, row, column))
        return QVariant(metaTypeOf(type));
    const char* text = PQgetvalue(m_result, row, column);
    switch (type) {
    case BoolType: return QVariant(text[0] == 't');
    case Int8Type: return QVariant(qlonglong(QByteArray(text).toLongLong()));
    case Int2Type:
    case Int4Type:
    case OidType: return QVariant(QByteArray(text).toInt());
    case Float4Type:
    case Float8Type:
    case NumericType: return QVariant(QByteArray(text).toDouble());
    default: return QVariant(QString::fromUtf8(text));
    }
}

int ServerRows::rowsAffected() const
{
    return m_result ? QByteArray(PQcmdTuples(m_result)).toInt() : 0;
}

bool ServerRows::wrote() const
{
    if (!m_result)
        return false;
    const QByteArray command = QByteArray(PQcmdStatus(m_result)).split(' ').value(0);
    return command == "INSERT" || command == "UPDATE" || command == "DELETE" || command == "MERGE";
}

std::unique_ptr<ServerSession> ServerSession::of(const QSqlDatabase& db)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    // The driver declares its handle's type as PGconn*, which Qt may name by the struct behind it.
    if (!handle.isValid()
        || (qstrcmp(handle.typeName(), "PGconn*") != 0 && qstrcmp(handle.typeName(), "pg_conn*") != 0))
        return nullptr;
    PGconn* connection = *static_cast<PGconn* const*>(handle.constData());
    if (!connection)
        return nullptr;
    return std::unique_ptr<ServerSession>(new ServerSession(connection));
}

ServerSession::ServerSession(pg_conn* connection) : m_connection(connection)
{
    PQsetNoticeProcessor(m_connection, quiet, nullptr);
}

ServerSession::~ServerSession()
{
    flushQueued();
}

bool ServerSession::connected() const
{
    return PQstatus(m_connection) == CONNECTION_OK;
}

bool ServerSession::inTransaction() const
{
    const PGTransactionStatusType status = PQtransactionStatus(m_connection);
    return status == PQTRANS_INTRANS || status == PQTRANS_INERROR || status == PQTRANS_ACTIVE;
}

ServerRows ServerSession::run(const QByteArray& sql, const std::vector<QVariant>& values, QSqlError& error)
{
    error = QSqlError();
    const ServerParameters parameters(values);
    // After writes queued: this statement goes with them, in their round trip.
    if (m_queued > 0 && connected()) {
        if (!sendInPipeline(sql, parameters)) {
            error = errorOf(m_connection, nullptr);
            flushQueued();
            return ServerRows();
        }
        ++m_queued;
        PGresult* ours = nullptr;
        error = flushQueued(&ours);
        return answered(ours, error);
    }
    if (!ready(error))
        return ServerRows();
    // A statement's first run goes unprepared (one round trip); run again,
    // it is prepared once, so that the server plans it once.
    PGresult* result = nullptr;
    const auto seen = m_prepared.find(sql);
    if (seen == m_prepared.end() || seen->second.isEmpty()) {
        if (seen == m_prepared.end() && m_prepared.size() < MostPrepared)
            m_prepared.emplace(sql, QByteArray(""));
        else if (seen != m_prepared.end() && !prepare(sql, parameters.count(), error))
            return ServerRows();
    }
    const auto prepared = m_prepared.find(sql);
    ++m_sent;
    if (prepared != m_prepared.end() && !prepared->second.isEmpty())
        result = PQexecPrepared(m_connection, prepared->second.constData(), parameters.count(), parameters.pointers(),
                                nullptr, nullptr, 0);
    else
        result = PQexecParams(m_connection, sql.constData(), parameters.count(), nullptr, parameters.pointers(),
                              nullptr, nullptr, 0);
    deliverNotices();
    return answered(result, error);
}

ServerRows ServerSession::answered(pg_result* result, QSqlError& error)
{
    if (error.type() != QSqlError::NoError || !result || !succeeded(result)) {
        if (error.type() == QSqlError::NoError)
            error = errorOf(m_connection, result);
        if (result)
            PQclear(result);
        return ServerRows();
    }
    return ServerRows(result);
}

bool ServerSession::prepare(const QByteArray& sql, int count, QSqlError& error)
{
    const auto seen = m_prepared.find(sql);
    if (seen == m_prepared.end() || !seen->second.isEmpty())
        return true;
    const QByteArray name = "haverlet_" + QByteArray::number(qulonglong(m_sent));
    ++m_sent;
    PGresult* prepared = PQprepare(m_connection, name.constData(), sql.constData(), count, nullptr);
    const bool done = succeeded(prepared);
    if (!done)
        error = errorOf(m_connection, prepared);
    PQclear(prepared);
    deliverNotices();
    if (done)
        seen->second = name;
    return done;
}

bool ServerSession::sendInPipeline(const QByteArray& sql, const ServerParameters& parameters)
{
    ++m_sent;
    const auto seen = m_prepared.find(sql);
    if (seen != m_prepared.end() && !seen->second.isEmpty())
        return PQsendQueryPrepared(m_connection, seen->second.constData(), parameters.count(), parameters.pointers(),
                                   nullptr, nullptr, 0)
            == 1;
    if (seen == m_prepared.end() && m_prepared.size() < MostPrepared)
        m_prepared.emplace(sql, QByteArray(""));
    return PQsendQueryParams(m_connection, sql.constData(), parameters.count(), nullptr, parameters.pointers(), nullptr,
                             nullptr, 0)
        == 1;
}

void ServerSession::runText(const QByteArray& sql, QSqlError& error)
{
    if (!ready(error))
        return;
    ++m_sent;
    PGresult* result = PQexec(m_connection, sql.constData());
    deliverNotices();
    if (!result || !succeeded(result))
        error = errorOf(m_connection, result);
    if (result)
        PQclear(result);
}

void ServerSession::copyIn(const QByteArray& copySql, const std::function<bool(QByteArray&)>& next, QSqlError& error)
{
    if (!ready(error))
        return;
    ++m_sent;
    PGresult* started = PQexec(m_connection, copySql.constData());
    if (PQresultStatus(started) != PGRES_COPY_IN) {
        error = errorOf(m_connection, started);
        if (started)
            PQclear(started);
        return;
    }
    PQclear(started);
    QByteArray block;
    bool sent = true;
    for (;;) {
        block.clear();
        if (!next(block))
            break;
        if (PQputCopyData(m_connection, block.constData(), int(block.size())) != 1) {
            sent = false;
            break;
        }
    }
    // A block that could not be sent ends the copy as failed.
    PQputCopyEnd(m_connection, sent ? nullptr : "the rows could not be sent");
    PGresult* result = PQgetResult(m_connection);
    if (!result || !succeeded(result))
        error = errorOf(m_connection, result);
    if (result)
        PQclear(result);
    while (PGresult* left = PQgetResult(m_connection))
        PQclear(left);
    deliverNotices();
}

void ServerSession::rollback()
{
    flushQueued();
    if (connected() && inTransaction()) {
        QSqlError ignored;
        runText("ROLLBACK", ignored);
    }
}

bool ServerSession::ready(QSqlError& error)
{
    error = flushQueued();
    if (error.type() != QSqlError::NoError)
        return false;
    if (!connected()) {
        error = errorOf(m_connection, nullptr);
        return false;
    }
    // What the query layer left unread (a list read in part) goes first, as it does itself.
    while (PGresult* left = PQgetResult(m_connection))
        PQclear(left);
    return true;
}

void ServerSession::queue(const QByteArray& sql, const std::vector<QVariant>& values, QSqlError& error)
{
    error = QSqlError();
    if (m_queued >= MostQueued)
        error = flushQueued();
    const ServerParameters parameters(values);
    // A batch begins out of the pipeline, where a statement run again can be prepared.
    if (m_queued == 0 && error.type() == QSqlError::NoError && ready(error) && prepare(sql, parameters.count(), error)
        && PQenterPipelineMode(m_connection) != 1)
        error = errorOf(m_connection, nullptr);
    if (error.type() != QSqlError::NoError)
        return;
    if (!sendInPipeline(sql, parameters)) {
        error = errorOf(m_connection, nullptr);
        flushQueued();
        return;
    }
    ++m_queued;
}

QSqlError ServerSession::flushQueued(pg_result** last)
{
    if (m_queued == 0)
        return {};
    QSqlError first;
    if (PQpipelineSync(m_connection) != 1) {
        first = errorOf(m_connection, nullptr);
    } else {
        // Each statement's answer, in order, then the end of the batch; the
        // last statement's answer is kept when asked for.
        for (int i = 0; i < m_queued && PQstatus(m_connection) == CONNECTION_OK; ++i)
            while (PGresult* result = PQgetResult(m_connection)) {
                if (last && i == m_queued - 1 && !*last) {
                    *last = result;
                    continue;
                }
                if (PQresultStatus(result) == PGRES_FATAL_ERROR && first.type() == QSqlError::NoError)
                    first = errorOf(m_connection, result);
                PQclear(result);
            }
        if (PGresult* sync = PQgetResult(m_connection)) {
            if (PQresultStatus(sync) != PGRES_PIPELINE_SYNC && first.type() == QSqlError::NoError)
                first = errorOf(m_connection, sync);
            PQclear(sync);
        }
        if (PQstatus(m_connection) != CONNECTION_OK && first.type() == QSqlError::NoError)
            first = errorOf(m_connection, nullptr);
    }
    m_queued = 0;
    PQexitPipelineMode(m_connection);
    deliverNotices();
    return first;
}

void ServerSession::deliverNotices()
{
    const int self = PQbackendPID(m_connection);
    while (PGnotify* notice = PQnotifies(m_connection)) {
        if (m_notified)
            m_notified(QString::fromUtf8(notice->extra), notice->be_pid == self);
        PQfreemem(notice);
    }
}

namespace {

// Reads `sql` for named placeholders outside quoted texts and names and
// outside comments; "::" is the server's cast, not a placeholder.
ServerForm convert(const QString& sql)
{
    ServerForm form;
    QString out;
    out.reserve(sql.size());
    const qsizetype n = sql.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = sql[i];
        if (c == '\'' || c == '"') {
            const qsizetype end = sql.indexOf(c, i + 1);
            const qsizetype stop = end < 0 ? n : end + 1;
            out += sql.mid(i, stop - i);
            i = stop;
            continue;
        }
        if (c == '-' && i + 1 < n && sql[i + 1] == '-') {
            const qsizetype end = sql.indexOf('\n', i);
            const qsizetype stop = end < 0 ? n : end;
            out += sql.mid(i, stop - i);
            i = stop;
            continue;
        }
        if (c == ':' && i + 1 < n && sql[i + 1] == ':') {
            out += "::";
            i += 2;
            continue;
        }
        if (c == ':' && i + 1 < n && (sql[i + 1].isLetter() || sql[i + 1] == '_')) {
            qsizetype end = i + 1;
            while (end < n && (sql[end].isLetterOrNumber() || sql[end] == '_'))
                ++end;
            // Each use a number of its own, as the query layer gives it: the
            // server infers a parameter's type from where it stands, and one
            // name may stand where a date is meant and where text is.
            form.names << sql.mid(i, end - i);
            out += '$' + QString::number(form.names.size());
            i = end;
            continue;
        }
        out += c;
        ++i;
    }
    form.sql = out.toUtf8();
    return form;
}

} // namespace

ServerForm ServerForm::of(const QString& sql)
{
    // The program's statements are a few hundred texts, each converted once.
    static std::mutex lock;
    static std::map<QString, ServerForm> forms;
    const std::lock_guard<std::mutex> guard(lock);
    auto it = forms.find(sql);
    if (it == forms.end()) {
        if (forms.size() > 5000) // texts made of values: start again rather than grow
            forms.clear();
        it = forms.emplace(sql, convert(sql)).first;
    }
    return it->second;
}

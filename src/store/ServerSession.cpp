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

// Notices are the server's words for the person at a terminal; the program
// says what concerns the user in its own.
void quiet(void*, const char*) {}

// A statement prepared on the connection holds a plan on the server: some
// hundreds are plenty for every statement the program runs more than once.
constexpr size_t MostPrepared = 500;

} // namespace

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

ServerSession::~ServerSession() = default;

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
    if (!connected()) {
        error = errorOf(m_connection, nullptr);
        return ServerRows();
    }
    // What the query layer left unread (a list read in part) goes first, as it does itself.
    while (PGresult* left = PQgetResult(m_connection))
        PQclear(left);

    std::vector<QByteArray> texts(values.size());
    std::vector<const char*> pointers(values.size(), nullptr);
    for (size_t i = 0; i < values.size(); ++i) {
        bool isNull = false;
        texts[i] = textOf(values[i], isNull);
        if (!isNull)
            pointers[i] = texts[i].constData();
    }
    const int count = int(values.size());

    // A statement's first run goes unprepared (one round trip); run again,
    // it is prepared once, so that the server plans it once.
    PGresult* result = nullptr;
    const auto seen = m_prepared.find(sql);
    if (seen == m_prepared.end()) {
        if (m_prepared.size() < MostPrepared)
            m_prepared.emplace(sql, QByteArray(""));
        ++m_sent;
        result = PQexecParams(m_connection, sql.constData(), count, nullptr, pointers.data(), nullptr, nullptr, 0);
    } else {
        QByteArray& name = seen->second;
        if (name.isEmpty()) {
            const QByteArray wanted = "haverlet_" + QByteArray::number(qulonglong(m_sent));
            ++m_sent;
            PGresult* prepared = PQprepare(m_connection, wanted.constData(), sql.constData(), count, nullptr);
            if (!succeeded(prepared)) {
                error = errorOf(m_connection, prepared);
                PQclear(prepared);
                deliverNotices();
                return ServerRows();
            }
            PQclear(prepared);
            name = wanted;
        }
        ++m_sent;
        result = PQexecPrepared(m_connection, name.constData(), count, pointers.data(), nullptr, nullptr, 0);
    }
    deliverNotices();
    if (!result || !succeeded(result)) {
        error = errorOf(m_connection, result);
        if (result)
            PQclear(result);
        return ServerRows();
    }
    return ServerRows(result);
}

void ServerSession::runText(const QByteArray& sql, QSqlError& error)
{
    error = QSqlError();
    if (!connected()) {
        error = errorOf(m_connection, nullptr);
        return;
    }
    while (PGresult* left = PQgetResult(m_connection))
        PQclear(left);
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
    error = QSqlError();
    if (!connected()) {
        error = errorOf(m_connection, nullptr);
        return;
    }
    while (PGresult* left = PQgetResult(m_connection))
        PQclear(left);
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

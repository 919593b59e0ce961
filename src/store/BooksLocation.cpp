/*
 * Reads a books address into a BooksLocation, either a store file or a PostgreSQL server, and
 * writes it back. parse sends server addresses to parseServer and paths to an absolute file,
 * text() renders the normalized address, and serverConnection builds a driver connection from the
 * parsed parts. Passwords never travel in the address: they live in one process-wide table keyed
 * by address, which serverConnection reads. Each refusal is a StoreError whose message shows the
 * address with any password cut out.
 */
#include "BooksLocation.h"

#include "Store.h"
#include "store/Words.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QUrl>
#include <mutex>

namespace {

// Guards every read and write of the password table below.
std::mutex passwordsLock;
QHash<QString, QString>& passwords()
{
    static QHash<QString, QString> byAddress;
    return byAddress;
}

// The options an address may carry; the others (a password above all) have no place on a command line.
const QStringList allowedOptions = {"sslmode", "sslrootcert", "sslcert", "sslkey", "sslcrl", "connect_timeout"};
const QStringList sslModes = {"disable", "allow", "prefer", "require", "verify-ca", "verify-full"};

// The address as a message may show it: a password written into it is left out.
QString shown(QString text)
{
    static const QRegularExpression password("^(postgres(?:ql)?://[^:@/?]*):[^@/?]*@");
    return text.replace(password, "\\1@");
}

StoreError badAddress(const QString& text, const QString& why)
{
    return StoreError(Words::tr("The books' address %1 can not be used: %2.").arg(shown(text), why));
}

BooksLocation parseServer(const QString& text)
{
    // Captures the user (before @), the host part (up to / or ?), the database (after /) and the
    // option text after ?. Each part may be empty here and is checked below.
    static const QRegularExpression form("^postgres(?:ql)?://(?:([^@/?]*)@)?([^/?]*)(?:/([^?]*))?(?:\\?(.*))?$");
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        throw badAddress(text, Words::tr("write it as postgresql://USER@HOST:PORT/DATABASE"));
    BooksLocation where;
    where.onServer = true;
    const QString userPart = m.captured(1);
    // Any colon in the user part means a password, which is refused rather than stripped.
    if (userPart.contains(':'))
        throw badAddress(text,
                         Words::tr("a password is never written in the address; keep it in ~/.pgpass or type it when "
                                   "asked"));
    where.user = QUrl::fromPercentEncoding(userPart.toUtf8());
    QString hostPart = m.captured(2);
    // host:port, [v6 address]:port, or a percent-encoded socket folder with its port.
    static const QRegularExpression hostPort("^(\\[[^\\]]*\\]|[^:]*)(?::(\\d*))?$");
    // "[::1]:5433" gives host "::1" and port 5433; "h:" has an empty port, which leaves 5432.
    const QRegularExpressionMatch hp = hostPort.match(hostPart);
    if (!hp.hasMatch())
        throw badAddress(text, Words::tr("the server's name or port can not be read"));
    where.host = QUrl::fromPercentEncoding(hp.captured(1).toUtf8());
    // The brackets only kept the v6 colons apart from the port, so the host is stored without
    // them.
    if (where.host.startsWith('['))
        where.host = where.host.mid(1, where.host.size() - 2);
    if (!hp.captured(2).isEmpty()) {
        bool ok = false;
        where.port = hp.captured(2).toInt(&ok);
        // The capture holds digits only, so toInt fails only on overflow; "70000" parses but is
        // out of range.
        if (!ok || where.port < 1 || where.port > 65535)
            throw badAddress(text, Words::tr("the port must be a number from 1 to 65535"));
    }
    where.database = QUrl::fromPercentEncoding(m.captured(3).toUtf8());
    if (where.database.isEmpty())
        throw badAddress(text, Words::tr("it names no database"));
    // Each pair is split at its first '=' and the value is everything after it, so "a=b=c" gives
    // value "b=c" and a key with no '=' gets an empty value.
    for (const QString& pair : m.captured(4).split('&', Qt::SkipEmptyParts)) {
        const QString key = pair.section('=', 0, 0);
        const QString value = QUrl::fromPercentEncoding(pair.section('=', 1).toUtf8());
        // A ?host= option overrides the host part, so a socket folder can be given without
        // percent-encoding.
        if (key == "host") {
            where.host = value;
        } else if (key == "sslmode") {
            // The mode is checked against libpq's modes, then put first among the options.
            if (!sslModes.contains(value))
                throw badAddress(text, Words::tr("sslmode must be one of %1").arg(sslModes.join(", ")));
            where.options.prepend("sslmode=" + value);
        } else if (allowedOptions.contains(key)) {
            // connectOptions joins the options with ';', so a semicolon in a value would read as a
            // further option.
            if (value.contains(QRegularExpression("[\\s;']")))
                throw badAddress(text, Words::tr("%1 can not hold a space, a quote or a semicolon").arg(key));
            where.options << key + '=' + value;
        } else {
            throw badAddress(text,
                             Words::tr("%1 is not an option of the address (%2)").arg(key, allowedOptions.join(", ")));
        }
    }
    // The host is checked only after the options, since ?host= can supply a host that the address
    // left blank.
    if (where.host.isEmpty())
        throw badAddress(text, Words::tr("it names no server"));
    return where;
}

} // namespace

bool BooksLocation::isServerAddress(const QString& text)
{
    // The scheme is matched case-sensitively; any other text is taken for a file path.
    return text.startsWith("postgresql://") || text.startsWith("postgres://");
}

BooksLocation BooksLocation::parse(const QString& text)
{
    const QString given = text.trimmed();
    if (given.isEmpty())
        throw StoreError(
            Words::tr("The books' address is empty: give a folder, a file or postgresql://USER@HOST/DATABASE."));
    if (isServerAddress(given))
        return parseServer(given);
    BooksLocation where;
    const QFileInfo info(given);
    where.file = info.isDir() ? Store::fileIn(info.absoluteFilePath()) : info.absoluteFilePath();
    return where;
}

BooksLocation BooksLocation::resolve(const QString& given, const QString& homeFolder)
{
    if (!given.isEmpty())
        return parse(given);
    const QString fromEnvironment = qEnvironmentVariable("HAVERLET_BOOKS");
    // An empty environment variable counts as unset.
    if (!fromEnvironment.isEmpty())
        return parse(fromEnvironment);
    BooksLocation where;
    where.file = Store::fileIn(homeFolder);
    return where;
}

QString BooksLocation::text() const
{
    if (!onServer)
        return file;
    // Written so that parse reads it back: a socket folder is percent-encoded ("/run/postgresql"
    // becomes "%2Frun%2Fpostgresql") and a v6 address is bracketed.
    QString hostText = host.startsWith('/') ? QString::fromLatin1(QUrl::toPercentEncoding(host))
        : host.contains(':')                ? '[' + host + ']'
                                            : host;
    // The port is always written, so an address given without one comes back with ":5432".
    QString out = QString("postgresql://%1%2:%3/%4")
                      .arg(user.isEmpty() ? QString() : QString::fromLatin1(QUrl::toPercentEncoding(user)) + '@',
                           hostText, QString::number(port), QString::fromLatin1(QUrl::toPercentEncoding(database)));
    if (!options.isEmpty())
        out += '?' + options.join('&');
    return out;
}

QString BooksLocation::connectOptions() const
{
    return options.join(';');
}

QSqlDatabase BooksLocation::serverConnection(const QString& name) const
{
    QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", name);
    if (!db.isValid())
        return db;
    db.setHostName(host);
    db.setPort(port);
    db.setUserName(user);
    db.setDatabaseName(database);
    // Without a password libpq reads ~/.pgpass itself.
    const QString password = rememberedPassword(text());
    if (!password.isEmpty())
        db.setPassword(password);
    db.setConnectOptions(connectOptions());
    return db;
}

void BooksLocation::rememberPassword(const QString& address, const QString& password)
{
    const std::lock_guard<std::mutex> lock(passwordsLock);
    passwords().insert(address, password);
}

QString BooksLocation::rememberedPassword(const QString& address)
{
    const std::lock_guard<std::mutex> lock(passwordsLock);
    return passwords().value(address);
}

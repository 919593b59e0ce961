#pragma once
#include "StoreError.h"
#include "store/Words.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// Where the books are: a store file on this computer, or a database on a
// PostgreSQL server shared by an office. Written as a folder or a file, or as
// postgresql://USER@HOST:PORT/DATABASE[?sslmode=...], where HOST may be the
// folder of the server's Unix socket, percent-encoded (%2Frun%2Fpostgresql)
// or given as ?host=/run/postgresql.
struct BooksLocation
{
    bool onServer = false;
    QString file; // the store file, for books on this computer

    QString user, host, database;
    int port = 5432;
    // libpq's connection options that may follow the address (sslmode and the
    // certificates, connect_timeout), as given.
    QStringList options;

    // What `text` names: a folder means the books of that home folder
    // (Data/haverlet.db in it), anything else the store file it names. An
    // address that can not be read is refused in words.
    static BooksLocation parse(const QString& text);
    // The books given on the command line, else those of HAVERLET_BOOKS, else
    // those this desk keeps (keepChoice), else the store file in the home folder.
    static BooksLocation resolve(const QString& given, const QString& homeFolder);
    // Books on a server chosen for this desk (in the first-run wizard), kept
    // beside the desk's other preferences in the home folder's
    // preferences.ini: both programs open them unless told otherwise. Empty
    // forgets the choice: the home folder's own file again. Throws StoreError
    // when the file can not be written.
    static void keepChoice(const QString& homeFolder, const QString& address);
    static QString keptChoice(const QString& homeFolder);
    static bool isServerAddress(const QString& text);

    // The file, or the address without a password: what messages and the
    // settings window show, and what Store opens.
    QString text() const;
    // The connection options for the driver, sslmode first.
    QString connectOptions() const;
    // A new connection of the server's driver named `name`, set up for these
    // books (with a remembered password); not yet open. Invalid when the
    // driver is missing.
    QSqlDatabase serverConnection(const QString& name) const;

    // A password given for a server's role in this process (asked without echo
    // or typed into the login window), used for every later connection.
    static void rememberPassword(const QString& address, const QString& password);
    static QString rememberedPassword(const QString& address);
};

// The server wants a password for the role and none was given (nor found in
// ~/.pgpass): the caller may ask for one, remember it, and open again.
class PasswordNeeded : public StoreError
{
public:
    explicit PasswordNeeded(const QString& address, const QString& role) :
        StoreError(Words::tr("The server of the books %1 asks for the password of %2.").arg(address, role)),
        m_address(address)
    {}
    const QString& address() const { return m_address; }

private:
    QString m_address;
};

// The server did not accept the password given for the role.
class PasswordRefused : public StoreError
{
public:
    explicit PasswordRefused(const QString& address, const QString& role) :
        StoreError(Words::tr("The server of the books %1 did not accept the password of %2.").arg(address, role)),
        m_address(address)
    {}
    const QString& address() const { return m_address; }

private:
    QString m_address;
};

#include "store/BooksLocation.h"
#include "store/Store.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Addresses of books on a server: what each reads as, and the canonical text
// it is shown and opened by (never with a password).
TEST(BooksLocation, ReadsServerAddresses)
{
    struct Case
    {
        const char* given;
        const char* user;
        const char* host;
        int port;
        const char* database;
        const char* options;
        const char* text;
    };
    const Case cases[] = {
        {"postgresql://ann@office.example:5433/books", "ann", "office.example", 5433, "books", "",
         "postgresql://ann@office.example:5433/books"},
        {"postgres://ann@office.example/books", "ann", "office.example", 5432, "books", "",
         "postgresql://ann@office.example:5432/books"},
        {"postgresql://ann@%2Frun%2Fpostgresql:5439/books", "ann", "/run/postgresql", 5439, "books", "",
         "postgresql://ann@%2Frun%2Fpostgresql:5439/books"},
        {"postgresql://ann@/books?host=/tmp/pg", "ann", "/tmp/pg", 5432, "books", "",
         "postgresql://ann@%2Ftmp%2Fpg:5432/books"},
        {"postgresql://ann@[::1]:5432/books", "ann", "::1", 5432, "books", "", "postgresql://ann@[::1]:5432/books"},
        {"postgresql://db.example/rents?connect_timeout=5&sslmode=verify-full", "", "db.example", 5432, "rents",
         "sslmode=verify-full;connect_timeout=5",
         "postgresql://db.example:5432/rents?sslmode=verify-full&connect_timeout=5"},
    };
    for (const Case& c : cases) {
        const BooksLocation where = BooksLocation::parse(c.given);
        EXPECT_TRUE(where.onServer) << c.given;
        EXPECT_EQ(where.user, c.user) << c.given;
        EXPECT_EQ(where.host, c.host) << c.given;
        EXPECT_EQ(where.port, c.port) << c.given;
        EXPECT_EQ(where.database, c.database) << c.given;
        EXPECT_EQ(where.connectOptions(), c.options) << c.given;
        EXPECT_EQ(where.text(), c.text) << c.given;
        EXPECT_EQ(BooksLocation::parse(where.text()).text(), where.text()) << c.given;
    }
}

TEST(BooksLocation, RefusesAddressesItCanNotUse)
{
    struct Case
    {
        const char* given;
        const char* says;
    };
    const Case cases[] = {
        {"postgresql://ann:secret@host/books", "a password is never written in the address"},
        {"postgresql://ann@host/", "it names no database"},
        {"postgresql://ann@/books", "it names no server"},
        {"postgresql://ann@host:99999/books", "the port must be a number from 1 to 65535"},
        {"postgresql://ann@host/books?sslmode=sometimes", "sslmode must be one of"},
        {"postgresql://ann@host/books?password=x", "password is not an option of the address"},
        {"postgresql://ann@host/books?sslrootcert=a b", "sslrootcert can not hold a space"},
        {"  ", "The books' address is empty"},
    };
    for (const Case& c : cases) {
        try {
            BooksLocation::parse(c.given);
            ADD_FAILURE() << c.given << " was accepted";
        } catch (const StoreError& e) {
            EXPECT_TRUE(e.message().contains(c.says)) << e.message().toStdString();
            EXPECT_FALSE(e.message().contains("secret")) << "the message repeats the password";
        }
    }
}

// A folder is a home folder, a file is the store file; the given books win
// over HAVERLET_BOOKS, which wins over the home folder's.
TEST(BooksLocation, FoldersFilesAndTheirOrder)
{
    QTemporaryDir dir;
    const QString home = dir.path();
    EXPECT_EQ(BooksLocation::parse(home).file, Store::fileIn(home));
    EXPECT_EQ(BooksLocation::parse(home + "/other.db").file, home + "/other.db");
    EXPECT_FALSE(BooksLocation::parse(home + "/other.db").onServer);

    qunsetenv("HAVERLET_BOOKS");
    EXPECT_EQ(BooksLocation::resolve({}, home).text(), Store::fileIn(home));
    qputenv("HAVERLET_BOOKS", "postgresql://ann@host/books");
    EXPECT_EQ(BooksLocation::resolve({}, home).text(), "postgresql://ann@host:5432/books");
    EXPECT_EQ(BooksLocation::resolve(home + "/x.db", home).text(), home + "/x.db");
    qunsetenv("HAVERLET_BOOKS");

    // The books this desk keeps come after both, before the home folder's file.
    BooksLocation::keepChoice(home, "postgresql://bob@office/books");
    EXPECT_EQ(BooksLocation::keptChoice(home), "postgresql://bob@office/books");
    EXPECT_EQ(BooksLocation::resolve({}, home).text(), "postgresql://bob@office:5432/books");
    EXPECT_EQ(BooksLocation::resolve(home + "/x.db", home).text(), home + "/x.db");
    qputenv("HAVERLET_BOOKS", "postgresql://ann@host/books");
    EXPECT_EQ(BooksLocation::resolve({}, home).text(), "postgresql://ann@host:5432/books");
    qunsetenv("HAVERLET_BOOKS");
    BooksLocation::keepChoice(home, {});
    EXPECT_EQ(BooksLocation::resolve({}, home).text(), Store::fileIn(home));
}

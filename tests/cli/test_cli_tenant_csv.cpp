// haverlet-cli's tenant export and import as CSV, run in-process on a store
// in a temporary home folder.
#include "CliTest.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Fixture that runs the CLI in-process on a temporary home. The date given to CliTest is reused as
// --today when the test also works in a second, fresh home.
class CliTenantCsv : public CliTest
{
protected:
    CliTenantCsv() : CliTest("2024-03-15") {}

    // Unit R1 is added first because tenant A names it with --unit. A fills every exported column
    // and B fills only a first name, so the export shows both a full row and a mostly empty one.
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        ok({"unit", "add", "R1"});
        // The values are picked to test the CSV writer. "=Ann" starts with "=", so the export
        // writes it as '=Ann. "Lee, Jr." holds a comma, so it is written in quotes. "e-mail",
        // "yes" and "lee-7" come back as E-mail, Yes and LEE-7.
        ok({"tenant",      "add",        "A",
            "--first",     "=Ann",       "--last",
            "Lee, Jr.",    "--email",    "ann@example.com",
            "--notify-by", "e-mail",     "--notify-before",
            "3",           "--html",     "yes",
            "--move-in",   "2024-01-15", "--payment-ref",
            "lee-7",       "--unit",     "R1",
            "--move-out",  "2024-06-30"});
        ok({"tenant", "add", "B", "--first", "Bob"});
    }
    QString path(const char* name) const { return home.filePath(name); }
    // Gives an empty array when the file can not be opened, so a missing export fails the
    // comparison instead of stopping the test.
    QByteArray read(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // WriteOnly truncates, so rewriting an existing name replaces its old content.
    void write(const QString& file, const QByteArray& content)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    // Always writes to the same now.csv, so two calls compare the store's state before and after
    // an import.
    QByteArray exported()
    {
        ok({"tenant", "export", path("now.csv")});
        return read(path("now.csv"));
    }
};

// The export's column order, with CRLF line endings.
const QByteArray header =
    "ID,FirstName,LastName,Email,NotifyBy,NotifyBefore,SendHTML,Property,Unit,MoveIn,MoveOut,PayRef\r\n";

// The import prints a JSON summary. Text that is not JSON becomes an empty object and fails the
// comparison.
QJsonObject jsonOf(const QString& out)
{
    return QJsonDocument::fromJson(out.toUtf8()).object();
}

TEST_F(CliTenantCsv, ExportedTenantsReadBackAsTheyWere)
{
    const Result r = run({"tenant", "export", path("tenants.csv")});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, "2 tenants\n");
    const QByteArray file = read(path("tenants.csv"));
    // B has no unit but still gets "My property", and its SendHTML defaults to No.
    EXPECT_EQ(file,
              header
                  + "A,'=Ann,\"Lee, Jr.\",ann@example.com,E-mail,3,Yes,My property,R1,2024-01-15,2024-06-30,LEE-7\r\n"
                    "B,Bob,,,,,No,My property,,,,\r\n");

    // The file read back changes nothing, here or in new books; a changed
    // cell and a new row do what they say, and say what changed.
    const Result same = run({"tenant", "import", path("tenants.csv")});
    ASSERT_EQ(same.code, 0) << same.err.toStdString();
    EXPECT_EQ(jsonOf(same.out),
              (QJsonObject{{"added", 0}, {"changed", 0}, {"unchanged", 2}, {"tenants", QJsonArray()}}));
    EXPECT_EQ(exported(), file);
    // A second home with its own --home and --today. R1 is added there first, since a row naming a
    // missing unit is refused.
    QTemporaryDir fresh;
    const QStringList inFresh = {"--home", fresh.path(), "--today", today};
    ASSERT_EQ(run(inFresh + QStringList{"unit", "add", "R1"}, true).code, 0);
    const Result into = run(inFresh + QStringList{"tenant", "import", path("tenants.csv")}, true);
    ASSERT_EQ(into.code, 0) << into.err.toStdString();
    ASSERT_EQ(run(inFresh + QStringList{"tenant", "export", path("fresh.csv")}, true).code, 0);
    EXPECT_EQ(read(path("fresh.csv")), file);
    // Lower-case headers, only some columns, any column order and LF endings are all accepted. B
    // only gains an email, because its FirstName is unchanged. C's empty email is not listed among
    // its fields.
    write(path("more.csv"), "id,email,firstname\nB,bob@example.com,Bob\nC,,Cy\n");
    const Result more = run({"tenant", "import", path("more.csv")});
    ASSERT_EQ(more.code, 0) << more.err.toStdString();
    EXPECT_EQ(
        jsonOf(more.out),
        (QJsonObject{
            {"added", 1},
            {"changed", 1},
            {"unchanged", 0},
            {"tenants",
             QJsonArray{
                 QJsonObject{{"ID", "B"},
                             {"action", "change"},
                             {"fields", QJsonObject{{"Email", QJsonObject{{"from", ""}, {"to", "bob@example.com"}}}}}},
                 QJsonObject{{"ID", "C"}, {"action", "add"}, {"fields", QJsonObject{{"FirstName", "Cy"}}}}}}}));
    // A, which is not in more.csv, is untouched, and B keeps its first name.
    EXPECT_EQ(
        scalar("SELECT group_concat(ID || ':' || FirstName || ':' || IFNULL(Email, ''), ' ') FROM tenant").toString(),
        "A:=Ann:ann@example.com B:Bob:bob@example.com C:Cy:");
}

// Every bad row is reported, not just the first, and nothing is stored.
TEST_F(CliTenantCsv, AFileWithBadRowsChangesNothingAndNamesEveryOne)
{
    const QByteArray before = exported();
    write(path("bad.csv"),
          "ID,FirstName,Email,NotifyBefore,Unit,MoveIn,PayRef\n"
          "B,Bob,not-mail,,,,\n"
          "C,Cy,,x,,,\n"
          "D,Dee,,,R9,,\n"
          "E,Eve,,,,2024-02-30,\n"
          "F,Fay,,,,,LEE-7\n"
          "G,,,,,,\n"
          "H,Hal,,,,,\n"
          "H,Hal,,,,,\n");
    const Result r = run({"tenant", "import", path("bad.csv")});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err.trimmed().split('\n'),
              (QStringList{"bad.csv, line 2, Email: Email not-mail is not an e-mail address",
                           "bad.csv, line 3, NotifyBefore: \"x\" is not a whole number",
                           "bad.csv, line 4, Unit: Unit R9 does not exist",
                           "bad.csv, line 5, MoveIn: \"2024-02-30\" is not a date as YYYY-MM-DD",
                           "bad.csv, line 6, PayRef: Payment reference LEE-7 is the reference of tenant A",
                           "bad.csv, line 7, FirstName: First Name field can not be empty",
                           "bad.csv, line 9, ID: Tenant ID H is on line 8 too"}));
    // An unknown column is refused at the header line.
    write(path("header.csv"), "ID,Phone\nZ,1\n");
    EXPECT_TRUE(
        run({"tenant", "import", path("header.csv")}).err.contains("header.csv, line 1: unknown column \"Phone\""));
    EXPECT_EQ(exported(), before);
}

// Only the rows' own columns are compared.
TEST_F(CliTenantCsv, ADryRunChecksAndStoresNothing)
{
    const QByteArray before = exported();
    write(path("new.csv"), "ID,FirstName\nC,Cy\nA,Anna\n");
    const Result r = run({"tenant", "import", path("new.csv"), "--dry-run"});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const QJsonObject said = jsonOf(r.out);
    EXPECT_EQ(said["added"].toInt(), 1);
    EXPECT_EQ(said["changed"].toInt(), 1);
    // The stored first name is "=Ann", without the quote the export adds.
    EXPECT_EQ(said["tenants"].toArray(),
              (QJsonArray{
                  QJsonObject{{"ID", "C"}, {"action", "add"}, {"fields", QJsonObject{{"FirstName", "Cy"}}}},
                  QJsonObject{{"ID", "A"},
                              {"action", "change"},
                              {"fields", QJsonObject{{"FirstName", QJsonObject{{"from", "=Ann"}, {"to", "Anna"}}}}}}}));
    EXPECT_EQ(exported(), before);
}

} // namespace

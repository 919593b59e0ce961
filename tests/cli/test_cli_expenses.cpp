// The landlord's expenses on the command line: categories, expenses with
// their receipts kept owner-only beside the books, and the year's statement.
#include "CliProcessTest.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <sys/stat.h>

using Cli = CliProcessTest;

namespace {

// Returns the file's bytes, or an empty array when it can not be opened, so a receipt that was
// never kept compares unequal to the non-empty source instead of stopping the test here.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ASSERT_TRUE in a void helper returns from this helper alone on failure; the calling test goes on
// running.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

TEST_F(Cli, ExpensesKeepTheirReceiptsAndTheirCategories)
{
    ok({"issuer", "add", "Fix-It"});
    const QString pdf = home.filePath("invoice.PDF");
    // The upper-case extension is still accepted below, and the receipt is kept under the
    // lower-case name 1.pdf.
    writeFile(pdf, "%PDF-1.4 receipt");
    const QString text = home.filePath("notes.txt");
    // Opening for writing creates notes.txt empty: a file that is neither a PDF nor a picture,
    // which the table expects to be refused.
    QFile(text).open(QIODevice::WriteOnly);

    // Each refused command must exit 1, and its expected text need only appear somewhere in
    // stderr; after the loop no expense row and no receipt file may exist.
    const struct
    {
        QStringList args;
        int code;
        const char* err;
    } refused[] = {
        {{"expense", "add", "--payee", "Fix-It", "--amount", "80"}, 1, "Choose the category of the expense"},
        {{"expense", "add", "--payee", "Nobody", "--amount", "80", "--category", "Repairs"},
         1,
         "Payee Nobody is not a bill issuer"},
        {{"expense", "add", "--payee", "Fix-It", "--amount", "80", "--category", "Pets"},
         1,
         "Category Pets does not exist"},
        {{"expense", "add", "--payee", "Fix-It", "--amount", "80.001", "--category", "Repairs"},
         1,
         "Expense Amount can have no more than two decimals"},
        {{"expense", "add", "--payee", "Fix-It", "--amount", "80", "--category", "Repairs", "--receipt", text},
         1,
         "notes.txt is not a PDF file or a picture"},
        {{"expense", "add", "--payee", "Fix-It", "--amount", "80", "--category", "Repairs", "--date", "2020-01-01"},
         1,
         "more than a year from today"},
        {{"category", "add", "Repairs"}, 1, "A category named Repairs already exists"},
    };
    for (const auto& c : refused) {
        const CliResult r = run(c.args);
        EXPECT_EQ(r.code, c.code) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(c.err)) << c.args.join(' ').toStdString() << ": " << r.err.toStdString();
    }
    EXPECT_EQ(count("expense"), 0);
    EXPECT_FALSE(QFile::exists(home.filePath("Data/receipts/1.pdf")));

    // A lower-case payee and category still match Fix-It and Repairs, as the listing shows, and
    // the add prints the new expense's id, 1.
    EXPECT_EQ(ok({"expense", "add", "--payee", "fix-it", "--amount", "80", "--category", "repairs", "--date",
                  "2026-04-10", "--note", "gutter", "--receipt", pdf}),
              "1\n");
    const QString kept = home.filePath("Data/receipts/1.pdf");
    EXPECT_EQ(readAll(kept), readAll(pdf));
    // The kept receipt must be readable by its owner alone (0600), and its folder must be closed
    // to others too (0700).
    struct stat st;
    ASSERT_EQ(::stat(QFile::encodeName(kept).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(QFile::encodeName(home.filePath("Data/receipts")).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    const QJsonArray listed = QJsonDocument::fromJson(ok({"expense", "list"}).toUtf8()).array();
    ASSERT_EQ(listed.size(), 1);
    const QJsonObject e = listed[0].toObject();
    EXPECT_EQ(e["Payee"].toString(), "Fix-It");
    EXPECT_EQ(e["Category"].toString(), "Repairs");
    EXPECT_EQ(e["TaxLine"].toInt(), 14);
    EXPECT_EQ(e["Property"].toString(), "My property");
    EXPECT_EQ(e["Receipt"].toString(), kept);

    ok({"category", "add", "Lawn care", "--line", "7"});
    // The old name is matched regardless of case, so lawn care finds Lawn care.
    ok({"category", "rename", "lawn care", "Gardening"});
    ok({"expense", "edit", "1", "--category", "Gardening", "--amount", "85"});
    const QJsonArray categories = QJsonDocument::fromJson(ok({"category", "list"}).toUtf8()).array();
    // 16 after one category was added, so 15 were there before it, Repairs among them.
    EXPECT_EQ(categories.size(), 16);
    EXPECT_EQ(QJsonDocument::fromJson(ok({"expense", "list"}).toUtf8()).array()[0].toObject()["Category"].toString(),
              "Gardening");

    // Removing the expense also deletes its kept receipt.
    ok({"expense", "remove", "1"});
    EXPECT_EQ(count("expense"), 0);
    EXPECT_FALSE(QFile::exists(kept));

    // A payment of an entered bill counts as utilities until told otherwise.
    ok({"billtype", "add", "WATER", "--desc", "Water"});
    ok({"bill", "enter", "WATER", "--amount", "90", "--due", "2026-05-20"});
    // 80 and then 10 pay off the bill of 90; the first payment names no category and so counts as
    // Utilities, and the second's lower-case repairs is stored as Repairs.
    ok({"paybill", "add", "--entry", "1", "--amount", "80", "--status", "PARTIAL", "--type", "Cash"});
    ok({"paybill", "add", "--entry", "1", "--amount", "10", "--status", "PAID", "--type", "Cash", "--category",
        "repairs"});
    const QJsonArray payments = QJsonDocument::fromJson(ok({"paybill", "list"}).toUtf8()).array();
    ASSERT_EQ(payments.size(), 2);
    EXPECT_EQ(payments[0].toObject()["Category"].toString(), "Utilities");
    EXPECT_EQ(payments[1].toObject()["Category"].toString(), "Repairs");
    // An edit to an unknown category is refused with the same message an add gets.
    EXPECT_EQ(run({"paybill", "edit", "1", "--category", "Pets"}).err.trimmed(), "Category Pets does not exist");
}

// A receipt that can not take its name (a folder in the way) stores nothing:
// the books never name a file that is not there.
TEST_F(Cli, AReceiptThatCanNotBeKeptStoresNoExpense)
{
    ok({"issuer", "add", "Fix-It"});
    const QString pdf = home.filePath("invoice.pdf");
    writeFile(pdf, "%PDF-1.4 receipt");
    // A folder at the path the first receipt would take means the copy can not take its name
    // there.
    ASSERT_TRUE(QDir().mkpath(home.filePath("Data/receipts/1.pdf/in the way")));
    const QStringList add = {"expense", "add",        "--payee", "Fix-It",    "--amount",
                             "80",      "--category", "Repairs", "--receipt", pdf};
    const CliResult r = run(add);
    EXPECT_EQ(r.code, 1);
    EXPECT_TRUE(r.err.startsWith("The receipt can not be kept as ")) << r.err.toStdString();
    EXPECT_EQ(count("expense"), 0);
    // Only files are listed, so the blocking folder is ignored; no partial copy may be left beside
    // it.
    EXPECT_EQ(QDir(home.filePath("Data/receipts")).entryList(QDir::Files), QStringList{});

    // With the folder gone, the same command succeeds and prints id 1 again, since the refused add
    // left no expense behind.
    ASSERT_TRUE(QDir(home.filePath("Data/receipts/1.pdf")).removeRecursively());
    EXPECT_EQ(ok(add), "1\n");
    EXPECT_EQ(readAll(home.filePath("Data/receipts/1.pdf")), readAll(pdf));
}

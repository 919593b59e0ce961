// The books as a whole: making them, bringing them up to date, their
// balances and their check.
#include "cli/Command.h"

#include "app/actions/RecalculationActions.h"
#include "cli/Cli.h"
#include "ledger/deposit/Balances.h"
#include "store/BooksCopy.h"
#include "store/BooksLocation.h"
#include "store/OwnerOnly.h"
#include "store/ServerRoles.h"
#include "store/Store.h"
#include "store/StoreCheck.h"
#include "store/StoreStamp.h"
#include "store/Words.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Prints the balances as they are stored, without recalculating them first; the command is
// registered with writes false.
void balances(Context& c)
{
    QJsonArray rows;
    for (const BalanceRow& b : StoredBalances(c.store))
        rows.append(QJsonObject{
            {"TenantID", b.TenantID}, {"Balance", b.Balance.toDouble()}, {"LatestPayment", DateJson(b.LatestPayment)}});
    PrintJson(c.out, QJsonDocument(rows));
}

// The full check, on the file as it is: it neither creates nor upgrades it,
// but takes from others what permissions it gives them, as opening it would.
void checkStore(const QString& home, QTextStream& out, const Args&, const SecretValues&)
{
    // Runs through runOnHome with the home folder rather than an opened Context store, so the
    // books file is located from the home folder and is neither created nor upgraded.
    const QString file = Store::fileIn(home);
    // Permissions are narrowed only when the file already exists; a missing file is not created
    // here.
    if (QFileInfo(file).isFile())
        NarrowToOwner(file);
    // The stamp taken before the check is compared with one taken after it, so the file is
    // recorded as sound only if it did not change while it was being checked.
    const std::optional<StoreStamp> before = StoreStamp::of(file);
    const StoreCheckResult result = CheckStoreFile(file, CheckDepth::Full);
    if (result.newer)
        throw StoreError(Words::tr("The data store %1 was made by a newer version of Haverlet.").arg(file));
    // For damaged books the remembered stamp is forgotten first, then a StoreError is thrown
    // listing every problem, joined by "; ".
    if (!result.sound) {
        StoreStamp::forget(file);
        throw StoreError(DamageText(file, result.problems.join("; ")), true);
    }
    // Found sound as it stood throughout: the next writing command need not check it.
    if (before && StoreStamp::of(file) == before)
        StoreStamp::keepSound(file, *before);
    out << Words::tr("The data store %1 is sound.").arg(file) << '\n';
}

// The books into new, empty books elsewhere; a server that wants a password
// nobody gave has it asked at the terminal.
void copyBooks(Context& c)
{
    // CopyBooks is tried once. When the server wants a password, it is read at the terminal and
    // the copy is tried a single time more; a second PasswordNeeded is not caught here.
    const QString to = c.args.text("to");
    BooksCopyResult result;
    try {
        result = CopyBooks(c.store, to);
    } catch (const PasswordNeeded& e) {
        ProvideServerPassword(e, ProcessSecretInput());
        result = CopyBooks(c.store, to);
    }
    // Copies the per-table row counts, by table name, into a JSON object.
    QJsonObject rows;
    for (auto it = result.rows.begin(); it != result.rows.end(); ++it)
        rows.insert(it.key(), it.value());
    // "to" is printed as the parsed location's text, not the raw --to string.
    PrintJson(c.out,
              QJsonDocument(QJsonObject{
                  {"to", BooksLocation::parse(to).text()}, {"rows", rows}, {"balancesChecked", result.tenants}}));
}

// What a person's server login may do in the books, given by an owner.
void grantBooks(Context& c)
{
    const QString role = c.args.text("role");
    // Anything other than "owner" in any letter case becomes Staff; the table's usage function
    // refuses values other than staff or owner.
    const BooksRole as = c.args.text("as").toLower() == "owner" ? BooksRole::Owner : BooksRole::Staff;
    GrantBooks(c.store, role, as);
    PrintJson(c.out, QJsonDocument(QJsonObject{{"role", role}, {"as", as == BooksRole::Owner ? "owner" : "staff"}}));
}

} // namespace

// The table of the books-wide commands. check alone uses runOnHome instead of run; balances, books
// copy and check do not write to the current books.
std::vector<Command> BooksCommands()
{
    return {
        {.name = "init",
         .description = "Creates the books (Data/haverlet.db in the home folder) when they are missing and prints "
                        "their file name. Damaged books are refused.",
         .run = [](Context& c) { c.out << c.store.filePath() << '\n'; }},
        {.name = "startup",
         .description = "Runs the start-up recalculations: every tenant's private bills posted for each month not "
                        "yet posted through this month, both late-fee passes, the balances.",
         .run = [](Context& c) { Books::RunStartup(c.store); }},
        {.name = "recalc",
         .description = "Runs both late-fee passes and recalculates every tenant's balance, as the tray's "
                        "\"Re-Calculate\" does.",
         .run = [](Context& c) { Books::Recalculate(c.store); }},
        {.name = "balances",
         .description = "Prints the stored balances as a JSON array of {\"TenantID\", \"Balance\", "
                        "\"LatestPayment\"}.",
         .run = balances,
         .writes = false},
        {.name = "check",
         .description = "Runs the full integrity check of the books, which it neither creates nor changes: prints "
                        "that they are sound, or says what is damaged and exits 1.",
         .runOnHome = checkStore},
        {.name = "books copy",
         .description = "Copies the books (the home folder's, or those --books names) into new books: a new file, or "
                        "an empty database on a PostgreSQL server (postgresql://USER@HOST:PORT/DATABASE), every row "
                        "with its keys. Books that hold anything already are refused. Afterwards the rows of every "
                        "table are counted on both sides and every tenant's balance compared; prints the counts as "
                        "JSON {\"to\", \"rows\" by table, \"balancesChecked\"}.",
         .options = {option("to", "BOOKS", "where the copy goes: a file or postgresql://USER@HOST:PORT/DATABASE")},
         .run = copyBooks,
         .requiredOptions = {"to"},
         .writes = false},
        {.name = "books grant",
         .description = "On books on a PostgreSQL server, gives the server login ROLE (made by the server's "
                        "administrator) the rights of office staff (enter and change everything; delete no payment, "
                        "bill entry, tenant or log entry; restore no backup) or of an owner (everything, and grant "
                        "to others); what the login had before is taken back. Only an owner may grant. Prints "
                        "{\"role\", \"as\"}.",
         .options = {option("role", "ROLE", "the person's login on the server"),
                     option("as", "staff|owner", "office staff, or an owner of the books")},
         .run = grantBooks,
         .requiredOptions = {"role", "as"},
         .usage =
             [](const Args& a) {
                 // Lower-cases --as before comparing, so "Owner" passes while "admin" is refused
                 // with a UsageError.
                 const QString as = a.text("as").toLower();
                 if (as != "staff" && as != "owner")
                     throw UsageError(QString("--as: '%1' is not staff or owner").arg(a.text("as")));
             }},
    };
}

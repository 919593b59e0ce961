#include "Cli.h"

#include "Command.h"
#include "Help.h"
#include "app/ConflictRetry.h"
#include "app/ServerPassword.h"
#include "app/Version.h"
#include "backup/Backup.h"
#include "ledger/common/Refusal.h"
#include "ledger/settings/Place.h"
#include "ledger/settings/Settings.h"
#include "store/BooksLocation.h"
#include "store/Clock.h"
#include "store/HomeFolder.h"
#include "store/ServerStore.h"
#include "store/Store.h"
#include "store/StoreCheck.h"
#include "store/Words.h"

#include <algorithm>

namespace {

using K = ValueKind;

// The global options before the command; true once --help or --version answered.
struct GlobalOptions
{
    std::optional<QString> home;
    std::optional<QString> books;
    int next = 0; // the first word of the command
};

GlobalOptions readGlobalOptions(const QStringList& arguments, QTextStream& out, bool& answered)
{
    GlobalOptions global;
    bool todayGiven = false;
    int& i = global.next;
    for (; i < arguments.size() && arguments[i].startsWith("--"); ++i) {
        const QString& option = arguments[i];
        if (option == "--help") {
            out << UsageText();
            answered = true;
            return global;
        }
        if (option == "--version") {
            out << "haverlet-cli " << GetFileVersion().text << '\n';
            answered = true;
            return global;
        }
        if (option != "--home" && option != "--today" && option != "--books")
            throw UsageError(QString("unknown option %1").arg(option));
        if (i + 1 >= arguments.size())
            throw UsageError(QString("option %1 needs a value").arg(option));
        const QString& value = arguments[++i];
        if (option == "--home") {
            if (global.home)
                throw UsageError("option --home given twice");
            // An empty folder would silently mean the default one.
            if (value.trimmed().isEmpty())
                throw UsageError("--home needs a folder");
            global.home = value;
        } else if (option == "--books") {
            if (global.books)
                throw UsageError("option --books given twice");
            if (value.trimmed().isEmpty())
                throw UsageError("--books needs a folder, a file or postgresql://USER@HOST/DATABASE");
            global.books = value;
        } else {
            if (todayGiven)
                throw UsageError("option --today given twice");
            Clock::setToday(Args::date(value, "--today"));
            todayGiven = true;
        }
    }
    if (!todayGiven && !Clock::setFromEnvironment())
        throw UsageError("HAVERLET_TODAY is not a date (YYYY-MM-DD)");
    return global;
}

// The positional arguments' kinds and blanks; for a list of arguments, the
// last declared stands for every further one.
void checkArguments(const Command& command, const Args& args)
{
    const int kinds = int(command.arguments.size());
    const int kinded = command.maxPositional < 0 && kinds > 0 ? int(args.positional().size()) : kinds;
    for (int p = 0; p < kinded && p < args.positional().size(); ++p) {
        const OptionDef& expected = command.arguments[std::min(p, kinds - 1)];
        RefuseBlank(expected, args.positional()[p]);
        if (expected.kind == K::Number || expected.kind == K::Money)
            Args::number(args.positional()[p], expected.name);
        else if (expected.kind == K::Integer)
            Args::integer(args.positional()[p], expected.name);
    }
}

} // namespace

std::unique_ptr<Store> OpenBooks(const QString& books, SecretInput& input)
{
    try {
        return std::make_unique<Store>(books);
    } catch (const PasswordNeeded& e) {
        ProvideServerPassword(e, input);
        return std::make_unique<Store>(books);
    }
}

void ProvideServerPassword(const PasswordNeeded& asked, SecretInput& input)
{
    // Neither given nor in ~/.pgpass.
    if (ServerPassword::UseKept(asked.address()))
        return;
    if (!input.isTerminal())
        throw StoreError(
            Words::tr("%1 Keep it in ~/.pgpass, or run the command at a terminal to type it.").arg(asked.message()));
    BooksLocation::rememberPassword(asked.address(), input.ask(asked.message() + " Password: "));
}

bool CommandDraws(const QStringList& arguments)
{
    int i = 0;
    while (i < arguments.size() && arguments[i].startsWith("--"))
        i += arguments[i] == "--help" ? 1 : 2;
    int used = 0;
    const Command* command = FindCommand(arguments.mid(i), used);
    return command && command->draws;
}

int RunCli(const QStringList& arguments, QTextStream& out, QTextStream& err, SecretInput* input)
{
    try {
        bool answered = false;
        const GlobalOptions global = readGlobalOptions(arguments, out, answered);
        if (answered)
            return 0;
        if (global.next >= arguments.size())
            throw UsageError("no command given");

        const QStringList words = arguments.mid(global.next);
        int used = 0;
        const Command* found = FindCommand(words, used);
        // COMMAND --help (or a first word and --help): its help, whatever else is written.
        if (const qsizetype help = words.indexOf("--help"); help > 0 && words.indexOf("--") < 0) {
            const QString text = HelpFor(found ? words.mid(0, used) : words.mid(0, 1));
            if (text.isEmpty())
                throw UsageError(
                    QString("unknown command '%1'").arg(words.mid(0, std::min<qsizetype>(help, 2)).join(' ')));
            out << text;
            return 0;
        }
        if (!found)
            throw UsageError(QString("unknown command '%1'").arg(words.mid(0, 2).join(' ')));
        const Command& command = *found;
        // Parse everything before the store is touched: a usage error writes nothing.
        const Args args(words.mid(used), command.allOptions(), command.minPositional, command.maxPositional);
        checkArguments(command, args);
        for (const QString& option : command.requiredOptions)
            if (!args.has(option))
                throw UsageError(QString("%1 needs --%2").arg(command.name, option));
        if (command.usage)
            command.usage(args);
        if (command.runAlone) {
            command.runAlone(out, args);
            return 0;
        }
        const SecretValues secrets = ReadSecrets(args, command.secrets, command.name,
                                                 input ? *input : ProcessSecretInput());
        const QString homeFolder = ResolveHomeFolder(global.home.value_or(QString()));
        // Dates, money and paper as the desk's preferences say, before anything is printed.
        ApplyPlace(homeFolder);
        const BooksLocation books = BooksLocation::resolve(global.books.value_or(QString()), homeFolder);
        const QString file = books.text();
        // A backup or a restore cut short is tidied up before anything reads the books.
        if (!books.onServer)
            RecoverUnfinishedWork(file);
        // A command that works on the home folder's file may have its own
        // form for books on a server (a restore).
        if (command.runOnHome && !(books.onServer && command.run)) {
            if (file != Store::fileIn(homeFolder))
                throw UsageError(
                    QString("%1 works on the books of the home folder: give --home, not --books").arg(command.name));
            command.runOnHome(homeFolder, out, args, secrets);
            return 0;
        }
        // Opening may already write (an upgrade, the journal mode), so a damaged
        // file is refused before it is opened. Reads are not checked: one that
        // meets damage says so.
        const bool sound = command.writes && !books.onServer && RefuseDamagedStore(file);
        const std::unique_ptr<Store> opened = OpenBooks(file, input ? *input : ProcessSecretInput());
        Store& store = *opened;
        if (sound)
            store.noteFoundSound();
        try {
            ApplyBooksCurrency(store);
        } catch (const StoreError&) {
            // Damaged books: `check` says what is wrong; money shows the region's currency.
        }
        // On a server another person's unit of work may win over this one's
        // (the server refuses the later of two that would clash): nothing was
        // written, so the command runs again, a few times, before it gives
        // up. What it prints waits until it has succeeded.
        int exitCode = 0;
        QString printed;
        ConflictRetry::run(store, [&] {
            printed.clear();
            QTextStream buffered(&printed);
            Context context{store, buffered, err, args, secrets};
            context.home = homeFolder;
            command.run(context);
            buffered.flush();
            exitCode = context.exitCode;
        });
        out << printed;
        return exitCode;
    } catch (const UsageError& e) {
        err << "haverlet-cli: " << e.what() << " (haverlet-cli --help lists the commands)\n";
        return 2;
    } catch (const Refusal& e) {
        err << e.message() << '\n';
        return 1;
    } catch (const StoreError& e) {
        err << e.message() << '\n';
        return 1;
    } catch (const BackupError& e) {
        err << e.message() << '\n';
        return 1;
    }
}

/*
 * Starts the program. `--help` and `--version` are answered under a bare QCoreApplication. Any
 * other run sets up the mail library and the GUI application, then parses the options. It sets the
 * program's today from `--today` or from the environment, resolves the home folder and the books,
 * and hands the start-up to ProgramEntry. The event loop runs until the main window reports it has
 * closed. A bad date or books that cannot be resolved end the run with exit code 2 before any
 * window is shown.
 */
#include "app/Version.h"
#include "ledger/settings/Place.h"
#include "mail/SmtpSession.h"
#include "store/BooksLocation.h"
#include "store/Clock.h"
#include "store/HomeFolder.h"
#include "store/Store.h"
#include "ui/main/ProgramEntry.h"
#include "ui/main/TMainForm.h"
#include "ui/shell/Help.h"
#include "ui/shell/Look.h"
#include "ui/shell/TApplication.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <cstdio>

namespace {

// Read through ResolveHomeFolder; when the option is absent its value is empty.
const QCommandLineOption homeOption("home", "The folder that holds the books (Data/haverlet.db).", "DIR");
const QCommandLineOption booksOption("books",
                                     "Where the books are: a folder, a file, or "
                                     "postgresql://USER@HOST:PORT/DATABASE for books on an office server "
                                     "(else HAVERLET_BOOKS, else Data/haverlet.db in the home folder).",
                                     "BOOKS");
// Checked in main with Clock::parseDate; a value it rejects ends the run with code 2.
const QCommandLineOption todayOption("today", "Run as if today were this date.", "YYYY-MM-DD");

// Called twice, once for the text-only run and once for the GUI run, so both know the same
// options. QCommandLineParser::process prints help or version text and exits, and an unknown
// option also ends the process with an error.
void describe(QCoreApplication& app, QCommandLineParser& parser)
{
    // Only the application name, so the data lives in ~/.local/share/Haverlet.
    QCoreApplication::setApplicationName("Haverlet");
    QCoreApplication::setApplicationVersion(GetFileVersion().text);
    parser.setApplicationDescription("Book keeping for a landlord's tenants, bills and payments.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(homeOption);
    parser.addOption(booksOption);
    parser.addOption(todayOption);
    parser.addPositionalArgument("backup", "A backup file (.hvbk) to restore: the program starts on the restore page.",
                                 "[BACKUP]");
    parser.process(app);
}

// --help and --version answer without a display.
bool onlyAsksForText(int argc, char* argv[])
{
    // Each argument is compared whole, and the first match decides.
    for (int i = 1; i < argc; ++i) {
        const QByteArray a(argv[i]);
        if (a == "--help" || a == "-h" || a == "--help-all" || a == "--version" || a == "-v")
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    if (onlyAsksForText(argc, argv)) {
        // A QCoreApplication is enough because describe() prints and exits inside process(); the
        // return below is reached only if it did not.
        QCoreApplication app(argc, argv);
        QCommandLineParser parser;
        describe(app, parser); // prints and exits
        return 0;
    }
    InitMailLibrary();            // before any thread starts
    TApplication app(argc, argv); // an exception escaping a slot is shown, not fatal
    // The window class and the desktop entry share one name.
    QGuiApplication::setDesktopFileName("io.github.haverlet.Haverlet");
    // The program ends when the main window closes, not with its last window.
    QApplication::setQuitOnLastWindowClosed(false);

    // The same options again, now on the GUI application that the rest of the run uses.
    QCommandLineParser parser;
    describe(app, parser);
    // `--today` wins over the environment variable. An invalid date is reported on stderr and the
    // run stops with code 2.
    if (parser.isSet(todayOption)) {
        const QDate today = Clock::parseDate(parser.value(todayOption));
        if (!today.isValid()) {
            std::fprintf(stderr, "haverlet: --today: '%s' is not a date (YYYY-MM-DD)\n",
                         qPrintable(parser.value(todayOption)));
            return 2;
        }
        Clock::setToday(today);
    } else if (!Clock::setFromEnvironment()) {
        std::fprintf(stderr, "haverlet: HAVERLET_TODAY is not a date (YYYY-MM-DD)\n");
        return 2;
    }

    // The home folder is resolved first because place, look and help are applied from it before
    // any window exists.
    const QString home = ResolveHomeFolder(parser.value(homeOption));
    ApplyPlace(home);
    ApplyLook(app);
    BindHelp();
    QString books;
    try {
        // A StoreError from resolving the books is only written to stderr, since no message window
        // exists yet.
        books = BooksLocation::resolve(parser.value(booksOption), home).text();
    } catch (const StoreError& e) {
        std::fprintf(stderr, "haverlet: %s\n", qPrintable(e.message()));
        return 2;
    }
    // The home folder and the backup file must be set before start(), which uses both.
    ProgramEntry entry(books);
    entry.setHomeFolder(home);
    // Only the first positional argument is used, made absolute.
    if (!parser.positionalArguments().isEmpty())
        entry.restoreAtStart(QFileInfo(parser.positionalArguments().first()).absoluteFilePath());
    entry.start();
    // Connected after start() because start() creates the main form. Since quitting on the last
    // closed window is off, this signal is what ends the loop.
    QObject::connect(&entry.mainForm(), &TMainForm::closed, &app, &QApplication::quit);
    return app.exec();
}

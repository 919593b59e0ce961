/*
 * Starts the program: names the application, reads the --home and --today options, and fixes
 * today's date from the option or else the environment. Only then does it open the books in the
 * home folder, and it runs until the main window closes.
 */
#include "app/Version.h"
#include "cli/Args.h"
#include "store/Clock.h"
#include "store/HomeFolder.h"
#include "store/Store.h"
#include "ui/main/ProgramEntry.h"
#include "ui/main/TMainForm.h"
#include "ui/shell/Help.h"
#include "ui/shell/Look.h"

#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Only the application name, so the data lives in ~/.local/share/Haverlet.
    QApplication::setApplicationName("Haverlet");
    QApplication::setApplicationVersion(GetFileVersion().text);
    QGuiApplication::setDesktopFileName("haverlet");
    // The program ends when the main window closes, not with its last window.
    QApplication::setQuitOnLastWindowClosed(false);

    QCommandLineParser parser;
    parser.setApplicationDescription("Book keeping for a landlord's tenants, bills and payments.");
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption homeOption("home", "The folder that holds the books (Data/haverlet.db).", "DIR");
    const QCommandLineOption todayOption("today", "Run as if today were this date.", "YYYY-MM-DD");
    parser.addOption(homeOption);
    parser.addOption(todayOption);
    // process() deals with --help, --version and unknown options itself and exits there.
    parser.process(app);
    // A bad --today or HAVERLET_TODAY ends the program with exit code 2, before any window or
    // store exists.
    try {
        if (parser.isSet(todayOption))
            Clock::setToday(Args::date(parser.value(todayOption), "--today"));
        else if (!Clock::setFromEnvironment())
            throw UsageError("HAVERLET_TODAY is not a date (YYYY-MM-DD)");
    } catch (const UsageError& e) {
        std::fprintf(stderr, "haverlet: %s\n", e.what());
        return 2;
    }

    ApplyLook(app);
    BindHelp();
    ProgramEntry entry(Store::fileIn(ResolveHomeFolder(parser.value(homeOption))));
    entry.start();
    // Quitting on the last window is off, so this signal is the only thing here that ends the
    // event loop.
    QObject::connect(&entry.mainForm(), &TMainForm::closed, &app, &QApplication::quit);
    return app.exec();
}

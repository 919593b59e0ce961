#include "app/Version.h"
#include "mail/SmtpSession.h"
#include "store/Clock.h"
#include "store/HomeFolder.h"
#include "store/Store.h"
#include "ui/main/ProgramEntry.h"
#include "ui/main/TMainForm.h"
#include "ui/shell/Help.h"
#include "ui/shell/Look.h"
#include "ui/shell/TApplication.h"

#include <QCommandLineParser>
#include <cstdio>

int main(int argc, char* argv[])
{
    InitMailLibrary();            // before any thread starts
    TApplication app(argc, argv); // an exception escaping a slot is shown, not fatal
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
    parser.process(app);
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

    ApplyLook(app);
    BindHelp();
    ProgramEntry entry(Store::fileIn(ResolveHomeFolder(parser.value(homeOption))));
    entry.start();
    QObject::connect(&entry.mainForm(), &TMainForm::closed, &app, &QApplication::quit);
    return app.exec();
}

#include "ledger/Startup.h"
#include "store/Clock.h"
#include "store/HomeFolder.h"
#include "store/Store.h"
#include "ui/main/TMainForm.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>
#include <memory>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Haverlet");
    QApplication::setApplicationVersion(HAVERLET_VERSION);

    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption homeOption("home", "The folder that holds the books.", "DIR");
    const QCommandLineOption todayOption("today", "Run as if today were this date.", "YYYY-MM-DD");
    parser.addOption(homeOption);
    parser.addOption(todayOption);
    parser.process(app);
    if (parser.isSet(todayOption))
        Clock::setToday(QDate::fromString(parser.value(todayOption), Qt::ISODate));
    else
        Clock::setFromEnvironment();

    const QString file = Store::fileIn(ResolveHomeFolder(parser.value(homeOption)));
    std::unique_ptr<Store> store;
    try {
        store = std::make_unique<Store>(file);
        RunStartupRecalculations(*store);
    } catch (const StoreError& e) {
        // The program goes on; the window says where the books should be.
        QMessageBox::critical(nullptr, "Haverlet", e.message());
    }
    TMainForm window(file);
    window.show();
    return app.exec();
}

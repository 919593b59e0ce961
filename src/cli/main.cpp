#include "Cli.h"

#include <QCoreApplication>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // Only the application name, so the data lives in ~/.local/share/Haverlet.
    QCoreApplication::setApplicationName("Haverlet");
    QTextStream out(stdout);
    QTextStream err(stderr);
    return RunCli(app.arguments().mid(1), out, err);
}

#include "Cli.h"
#include "mail/SmtpSession.h"

#include <QApplication>
#include <QDir>
#include <memory>
#include <unistd.h>

int main(int argc, char* argv[])
{
    InitMailLibrary();
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // Only the reports need the GUI application (type and charts); the
    // command line shows no window, so it draws offscreen.
    std::unique_ptr<QCoreApplication> app;
    if (CommandDraws(arguments)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // The folder Qt would fall back on anyway, without its warning.
        if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
            const QString runtime = QDir::temp().filePath(QString("runtime-%1").arg(getuid()));
            QDir().mkpath(runtime);
            QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
        }
        app = std::make_unique<QApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    // Only the application name, so the data lives in ~/.local/share/Haverlet.
    QCoreApplication::setApplicationName("Haverlet");
    QTextStream out(stdout);
    QTextStream err(stderr);
    return RunCli(app->arguments().mid(1), out, err);
}

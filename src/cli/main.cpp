#include "Cli.h"
#include "mail/SmtpSession.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <memory>
#include <stdlib.h>

namespace {

// Qt wants a runtime folder owned by the user alone. A name of our own in the
// shared temporary folder could be made in advance by someone else; mkdtemp
// makes a new one (0700) that no one can have foreseen, removed at exit.
class RuntimeFolder
{
public:
    RuntimeFolder()
    {
        if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
            return;
        QByteArray pattern = QFile::encodeName(QDir::temp().filePath("haverlet-runtime-XXXXXX"));
        if (!mkdtemp(pattern.data()))
            return; // Qt then says it has none, and the report is still written
        m_path = QFile::decodeName(pattern);
        qputenv("XDG_RUNTIME_DIR", pattern);
    }
    ~RuntimeFolder()
    {
        if (!m_path.isEmpty())
            QDir(m_path).removeRecursively();
    }
    RuntimeFolder(const RuntimeFolder&) = delete;
    RuntimeFolder& operator=(const RuntimeFolder&) = delete;

private:
    QString m_path;
};

} // namespace

int main(int argc, char* argv[])
{
    InitMailLibrary();
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // Only the reports need the GUI application (type and charts); the
    // command line shows no window, so it draws offscreen.
    std::unique_ptr<RuntimeFolder> runtime;
    std::unique_ptr<QCoreApplication> app;
    if (CommandDraws(arguments)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        runtime = std::make_unique<RuntimeFolder>();
        app = std::make_unique<QApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    // Only the application name, so the data lives in ~/.local/share/Haverlet.
    QCoreApplication::setApplicationName("Haverlet");
    QTextStream out(stdout);
    QTextStream err(stderr);
    const int code = RunCli(app->arguments().mid(1), out, err);
    out.flush();
    err.flush();
    app.reset(); // before its runtime folder goes
    return code;
}

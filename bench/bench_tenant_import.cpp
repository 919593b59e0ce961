// Times `tenant import` of a register of ROWS tenants into new books in HOME
// (made empty first): every row a new tenant; the same file again, every row
// equal to its stored tenant; and the file with every e-mail changed, first
// as a dry run. The work must grow with the rows, not with their square.
#include "app/actions/TenantCsvActions.h"
#include "store/Store.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>

namespace {

void writeRegister(const QString& path, int rows, const QString& mailDomain)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error("can not write " + path.toStdString());
    file.write("ID,FirstName,LastName,Email,NotifyBy,NotifyBefore,SendHTML,MoveIn,PayRef\n");
    for (int i = 1; i <= rows; ++i)
        file.write(QString("T%1,First%2,Last%3,t%1@%4,E-mail,%5,%6,2024-%7-01,REF-%1\n")
                       .arg(i, 6, 10, QChar('0'))
                       .arg(i % 97)
                       .arg(i % 89)
                       .arg(mailDomain)
                       .arg(i % 8)
                       .arg(i % 2 ? "Yes" : "No")
                       .arg(i % 12 + 1, 2, 10, QChar('0'))
                       .toUtf8());
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_tenant_import HOME ROWS\n");
        return 2;
    }
    const QString home = QString::fromLocal8Bit(argv[1]);
    const int rows = QString::fromLocal8Bit(argv[2]).toInt();
    QDir(home).removeRecursively();
    QDir().mkpath(home + "/Data");
    const QString first = home + "/tenants.csv", changed = home + "/changed.csv";
    writeRegister(first, rows, "example.com");
    writeRegister(changed, rows, "example.org");

    Store store(Store::fileIn(home));
    const auto timed = [&](const QString& file, bool dryRun) {
        QElapsedTimer timer;
        timer.start();
        const Books::TenantImportSummary s = Books::ImportTenants(store, file, dryRun);
        std::printf("%s%d added, %d changed, %d unchanged in %lld ms; ", dryRun ? "dry run: " : "", s.added, s.changed,
                    s.unchanged, timer.elapsed());
    };
    std::printf("%d rows: ", rows);
    timed(first, false);
    timed(first, false);
    timed(changed, true);
    timed(changed, false);
    std::printf("\n");
    return 0;
}

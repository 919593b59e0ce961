// Times a backup of an existing store, or the restore of such a backup into a
// home folder, and prints the wall time, the archive's size and the peak
// memory of the process (each run in a process of its own, so each peak is
// its own).
#include "backup/Backup.h"
#include "store/Store.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <cstdio>
#include <sys/resource.h>

namespace {

const QString password = "bench password";

long peakMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

double mib(const QString& file)
{
    return QFileInfo(file).size() / (1024.0 * 1024.0);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QString mode = argc > 1 ? argv[1] : "";
    if (argc != 4 || (mode != "create" && mode != "restore")) {
        std::fprintf(stderr, "usage: bench_backup create STORE_FILE ARCHIVE | bench_backup restore HOME ARCHIVE\n");
        return 2;
    }
    const QString archive = argv[3];
    try {
        QElapsedTimer timer;
        timer.start();
        if (mode == "create") {
            Store store(argv[2]);
            const BackupManifest made = CreateBackup(store, archive, password);
            std::printf("%s  backup %lld ms  store %.1f MiB  archive %.1f MiB  peak memory %ld MiB\n",
                        qPrintable(made.counts()), (long long)timer.elapsed(), mib(argv[2]), mib(archive), peakMiB());
        } else {
            const RestoreResult result = RestoreBackup(argv[2], archive, [](int attempt) {
                return attempt == 0 ? std::optional<QString>(password) : std::nullopt;
            });
            if (!result.restored()) {
                std::fprintf(stderr, "%s\n", qPrintable(result.message));
                return 1;
            }
            std::printf("%s  restore %lld ms  peak memory %ld MiB\n", qPrintable(result.manifest.counts()),
                        (long long)timer.elapsed(), peakMiB());
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}

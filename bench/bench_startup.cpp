// Times the start-up recalculations on an existing store and prints the wall
// time and the peak memory of the process.
#include "ledger/Startup.h"
#include "store/Clock.h"
#include "store/Statement.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <sys/resource.h>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_startup STORE_FILE [YYYY-MM-DD]\n");
        return 2;
    }
    if (argc > 2)
        Clock::setToday(QDate::fromString(argv[2], Qt::ISODate));
    try {
        QElapsedTimer timer;
        timer.start();
        Store store(argv[1]);
        const qint64 openMs = timer.elapsed();
        RunStartupRecalculations(store);
        const qint64 totalMs = timer.elapsed();
        const qint64 items = Statement(store, "SELECT count(*) FROM baldetail").scalar().toLongLong();
        const qint64 tenants = Statement(store, "SELECT count(*) FROM tenant").scalar().toLongLong();
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("tenants %lld  items %lld  today %s  open %lld ms  start-up %lld ms  peak memory %ld MiB\n",
                    (long long)tenants, (long long)items, qPrintable(Clock::today().toString(Qt::ISODate)),
                    (long long)openMs, (long long)(totalMs - openMs), usage.ru_maxrss / 1024);
    } catch (const StoreError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}

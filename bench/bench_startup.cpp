// Times the start-up recalculations on an existing store and prints the wall
// time, the checkpoint that follows them (the program runs it on a worker
// thread) and the peak memory of the process.
#include "ledger/bills/PostingWrites.h"
#include "ledger/deposit/BalanceWrites.h"
#include "ledger/recalculation/LateFeeWrites.h"
#include "ledger/recalculation/StartupWrites.h"
#include "store/Clock.h"
#include "store/Statement.h"
#include "store/UnitOfWork.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_startup STORE_FILE [YYYY-MM-DD]  (BENCH_STEPS=1 times each step)\n");
        return 2;
    }
    if (argc > 2)
        Clock::setToday(QDate::fromString(argv[2], Qt::ISODate));
    try {
        QElapsedTimer timer;
        timer.start();
        Store store(argv[1]);
        const qint64 openMs = timer.elapsed();
        if (qEnvironmentVariableIsSet("BENCH_STEPS")) {
            // The steps of RunStartupRecalculations, each timed.
            QElapsedTimer step;
            step.start();
            std::clock_t cpu = std::clock();
            // Wall and processor time of the step just ended.
            auto lap = [&](const char* what) {
                const std::clock_t now = std::clock();
                std::printf("%s %lld ms (cpu %lld), ", what, (long long)step.restart(),
                            (long long)((now - cpu) * 1000 / CLOCKS_PER_SEC));
                cpu = now;
            };
            DeferredCheckpoint deferred(store);
            UnitOfWork unit(store);
            DeferredBalances batch(store);
            PostAllPrivateBills(store);
            lap("posting");
            RecalculateAllLateFees(store);
            lap("late fees");
            batch.finish();
            lap("balances");
            unit.commit();
            lap("commit");
            std::printf("\n");
        } else {
            RunStartupRecalculations(store);
        }
        const qint64 totalMs = timer.elapsed();
        // The program copies start-up's writes into the main file on a worker thread.
        store.checkpoint();
        const qint64 checkpointMs = timer.elapsed() - totalMs;
        const qint64 items = Statement(store, "SELECT count(*) FROM baldetail").scalar().toLongLong();
        const qint64 tenants = Statement(store, "SELECT count(*) FROM tenant").scalar().toLongLong();
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("tenants %lld  items %lld  today %s  open %lld ms  start-up %lld ms  (then checkpoint %lld ms)"
                    "  peak memory %ld MiB\n",
                    (long long)tenants, (long long)items, qPrintable(Clock::today().toString(Qt::ISODate)),
                    (long long)openMs, (long long)(totalMs - openMs), (long long)checkpointMs, usage.ru_maxrss / 1024);
    } catch (const StoreError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}

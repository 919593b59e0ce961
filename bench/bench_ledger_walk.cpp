// The long run of the ledger's random walk (tests/support/LedgerWalk.h):
// many seeds, thousands of steps each, the books checked after every step.
// Prints the steps walked and the first fault found; exits 1 on a fault.
#include "LedgerWalk.h"
#include "store/Store.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const int seeds = argc > 1 ? std::atoi(argv[1]) : 20;
    const int steps = argc > 2 ? std::atoi(argv[2]) : 3000;
    QElapsedTimer timer;
    timer.start();
    try {
        for (int seed = 1; seed <= seeds; ++seed) {
            QTemporaryDir home;
            Store store(Store::fileIn(home.path()));
            LedgerWalk walk(store, quint32(seed), QDate(2026, 1, 10));
            const QString fault = walk.walk(steps);
            if (!fault.isEmpty()) {
                std::printf("seed %d: %s\n", seed, qPrintable(fault));
                return 1;
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    std::printf("%d walks of %d steps, every step checked: the books added up (%lld ms)\n", seeds, steps,
                (long long)timer.elapsed());
    return 0;
}

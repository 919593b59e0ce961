// Times the integrity checks of a store file: the quick check the program
// runs in a worker thread after its window shows (and the command line before
// it writes), and the full check of `haverlet-cli check`.
#include "store/StoreCheck.h"
#include "store/StoreError.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_store_check STORE_FILE\n");
        return 2;
    }
    try {
        for (const auto& [depth, name] :
             {std::pair{CheckDepth::Quick, "quick check"}, {CheckDepth::Full, "full check"}}) {
            QElapsedTimer timer;
            timer.start();
            const StoreCheckResult result = CheckStoreFile(argv[1], depth);
            std::printf("%s %lld ms (%s)  ", name, (long long)timer.elapsed(), result.sound ? "sound" : "damaged");
        }
        std::printf("\n");
    } catch (const StoreError& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}

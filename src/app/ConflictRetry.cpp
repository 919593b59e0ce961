#include "ConflictRetry.h"

#include "store/ServerStore.h"
#include "store/Store.h"
#include "store/Words.h"

#include <QRandomGenerator>
#include <algorithm>
#include <chrono>
#include <thread>

namespace ConflictRetry {

std::chrono::milliseconds pauseBefore(int attempt)
{
    // Random, so that two desks that clashed do not clash again at once;
    // growing, so that a busy server gets room: up to 10, 20, 40, 80 ms.
    const int most = 10 << std::min(attempt - 1, 6);
    return std::chrono::milliseconds(1 + QRandomGenerator::global()->bounded(most));
}

namespace {
thread_local int depth = 0;
}

bool running()
{
    return depth > 0;
}

void run(Store& store, const std::function<void()>& action)
{
    ++depth;
    const struct Leave
    {
        ~Leave() { --depth; }
    } leave;
    for (int attempt = 1;; ++attempt) {
        try {
            action();
            return;
        } catch (const ConflictError&) {
            if (attempt == Attempts)
                throw StoreError(Words::tr("The books on the server %1 were changed by others at the same moment "
                                           "%2 times running. Nothing was saved: please try again.")
                                     .arg(store.filePath(), QString::number(Attempts)));
            std::this_thread::sleep_for(pauseBefore(attempt));
        }
    }
}

} // namespace ConflictRetry

#include "ConflictRetry.h"

#include "store/ServerStore.h"
#include "store/Store.h"
#include "store/Words.h"

namespace ConflictRetry {

void run(Store& store, const std::function<void()>& action)
{
    for (int attempt = 1;; ++attempt) {
        try {
            action();
            return;
        } catch (const ConflictError&) {
            if (attempt == Attempts)
                throw StoreError(Words::tr("The books on the server %1 were changed by others at the same moment "
                                           "%2 times running. Nothing was saved: please try again.")
                                     .arg(store.filePath(), QString::number(Attempts)));
        }
    }
}

} // namespace ConflictRetry

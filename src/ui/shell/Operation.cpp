#include "Operation.h"

#include "MessageService.h"
#include "app/ConflictRetry.h"
#include "ledger/common/Refusal.h"
#include "store/StoreError.h"
#include "store/Words.h"

bool Perform(TDM& dm, const std::function<void(Store&)>& operation)
{
    try {
        Store& store = dm.store();
        ConflictRetry::run(store, [&] { operation(store); });
    } catch (const Refusal& e) {
        ShowMsgDlg(e.message(), MsgKind::Information, MsgButtons::Ok);
        return false;
    } catch (const StoreError& e) {
        Messages().showError(e.message());
        return false;
    }
    announceStored(dm);
    return true;
}

void announceStored(TDM& dm)
{
    // The change is stored: a list that cannot be read again does not undo it.
    try {
        dm.announceChanges();
    } catch (const StoreError& e) {
        Messages().showError(
            Words::tr("The change was saved, but the lists could not be read again: %1").arg(e.message()));
    }
}

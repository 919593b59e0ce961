/*
 * Runs a ledger operation, shows its refusal or store failure through the message service, and
 * returns the result as an Outcome. The TDM overload also reads the lists again after a success.
 */
#include "Operation.h"

#include "MessageService.h"
#include "app/ConflictRetry.h"
#include "ledger/common/Refusal.h"
#include "store/StoreError.h"
#include "store/Words.h"

Outcome Perform(Store& store, const std::function<void(Store&)>& operation, Rerun rerun)
{
    try {
        if (rerun == Rerun::OnClash)
            ConflictRetry::run(store, [&] { operation(store); });
        else
            operation(store);
    } catch (const Refusal& e) {
        ShowMsgDlg(e.message(), MsgKind::Information, MsgButtons::Ok);
        return {Outcome::Refused, e.message(), e.field()};
    } catch (const StoreError& e) {
        Messages().showError(e.message());
        return {Outcome::Failed, e.message()};
    }
    return {};
}

Outcome Perform(TDM& dm, const std::function<void(Store&)>& operation, Rerun rerun)
{
    Outcome outcome;
    try {
        // dm.store() is called outside the inner overload's try, so a failure to reach the books
        // is caught here instead.
        outcome = Perform(dm.store(), operation, rerun);
    } catch (const StoreError& e) {
        // The books could not be reached at all.
        Messages().showError(e.message());
        return {Outcome::Failed, e.message()};
    }
    // A refused or failed operation changed nothing, so no list is read again.
    if (outcome.done())
        announceStored(dm);
    return outcome;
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

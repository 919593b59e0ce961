#include "Operation.h"

#include "MessageService.h"
#include "ledger/Refusal.h"
#include "store/StoreError.h"

bool Perform(TDM& dm, std::initializer_list<TDM::Data> changed, const std::function<void(Store&)>& operation)
{
    try {
        operation(dm.store());
        dm.reread(changed);
        return true;
    } catch (const Refusal& e) {
        ShowMsgDlg(e.message(), MsgKind::Information, MsgButtons::Ok);
    } catch (const StoreError& e) {
        Messages().showError(e.message());
    }
    return false;
}

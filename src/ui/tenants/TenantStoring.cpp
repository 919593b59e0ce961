#include "TenantStoring.h"

#include "ui/shell/MessageService.h"

bool StoreTenantAsking(Store& store, const TenantRow& row, bool isNew, const std::vector<PrivateBillRow>& newBills)
{
    // The ledger's own checks come first: the question is asked only of a
    // row that could be stored.
    try {
        StoreTenant(store, row, isNew, newBills);
        return true;
    } catch (const KeptHistoryRefusal& e) {
        if (ShowMsgDlg(TenantText::takeOverQuestion(e.id()), MsgKind::Confirmation, MsgButtons::YesNo) != mrYes)
            return false;
    }
    StoreTenant(store, row, isNew, newBills, true);
    return true;
}

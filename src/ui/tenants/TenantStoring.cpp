#include "TenantStoring.h"

#include "app/actions/PropertyActions.h"
#include "store/StoreError.h"
#include "ui/shell/MessageService.h"

bool StoreTenantAsking(Store& store, const TenantRow& row, bool isNew, const std::vector<PrivateBillRow>& newBills,
                       const std::optional<TenantPlace>& place)
{
    // The ledger's own checks come first: the question is asked only of a
    // row that could be stored.
    if (!isNew) {
        Books::ChangeTenantAt(store, NormalizedTenant(row).ID, Books::TenantChanges::of(row), place);
        return true;
    }
    try {
        Books::AddTenantAt(store, row, place, newBills);
        return true;
    } catch (const KeptHistoryRefusal& e) {
        if (ShowMsgDlg(TenantText::takeOverQuestion(e.id()), MsgKind::Confirmation, MsgButtons::YesNo) != mrYes)
            return false;
    }
    Books::AddTenantAt(store, row, place, newBills, true);
    return true;
}

bool AskDeleteTenant(Store& store, const QString& id, const QString& question, const QString& what)
{
    TenantPosition position;
    try {
        position = PositionOf(store, id);
    } catch (const StoreError&) {
        // The deletion that follows fails alike and says why.
    }
    if (!position.isClear())
        return AskDelete(TenantText::deleteQuestion(id, position), what);
    return question.isEmpty() || AskDelete(question, what);
}

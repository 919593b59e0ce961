#include "TenantStoring.h"

#include "app/actions/PropertyActions.h"
#include "ledger/versions/RowVersions.h"
#include "store/StoreError.h"
#include "ui/shell/MessageService.h"

bool StoreTenantAsking(Store& store, const TenantRow& row, bool isNew, const std::vector<PrivateBillRow>& newBills,
                       const std::optional<TenantPlace>& place, qint64* version)
{
    // The ledger's own checks come first: the question is asked only of a
    // row that could be stored.
    if (!isNew) {
        Books::TenantChanges changes = Books::TenantChanges::of(row);
        if (version)
            changes.Version = *version;
        const qint64 stored = Books::ChangeTenantAt(store, NormalizedTenant(row).ID, changes, place);
        if (version)
            *version = stored;
        return true;
    }
    try {
        Books::AddTenantAt(store, row, place, newBills);
        if (version)
            *version = ReadRowStamp(store, VersionedTable::Tenant, NormalizedTenant(row).ID).version;
        return true;
    } catch (const KeptHistoryRefusal& e) {
        if (ShowMsgDlg(TenantText::takeOverQuestion(e.id()), MsgKind::Confirmation, MsgButtons::YesNo) != mrYes)
            return false;
    }
    Books::AddTenantAt(store, row, place, newBills, true);
    if (version)
        *version = ReadRowStamp(store, VersionedTable::Tenant, NormalizedTenant(row).ID).version;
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

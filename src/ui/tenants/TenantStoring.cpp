#include "TenantStoring.h"

#include "app/actions/PropertyActions.h"
#include "ledger/versions/RowVersions.h"
#include "store/StoreError.h"
#include "ui/shell/MessageService.h"

namespace {

// One attempt, in the caller's unit of work. A new tenant under an ID with
// kept history that `takeOver` does not hand over stores nothing and
// returns false.
bool storeOnce(Store& store, const TenantRow& row, bool isNew, const std::vector<PrivateBillRow>& newBills,
               const std::optional<TenantPlace>& place, qint64* version, bool takeOver)
{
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
        Books::AddTenantAt(store, row, place, newBills, takeOver);
    } catch (const KeptHistoryRefusal&) {
        if (takeOver)
            throw;
        return false;
    }
    if (version)
        *version = ReadRowStamp(store, VersionedTable::Tenant, NormalizedTenant(row).ID).version;
    return true;
}

} // namespace

bool StoreTenantAsking(const TenantRun& run, const TenantRow& row, bool isNew,
                       const std::vector<PrivateBillRow>& newBills, const std::optional<TenantPlace>& place,
                       qint64* version)
{
    // The ledger's own checks come first: the question is asked only of a
    // row that could be stored, once that unit of work is over.
    bool stored = false;
    if (!run([&](Store& store) { stored = storeOnce(store, row, isNew, newBills, place, version, false); }))
        return false;
    if (stored)
        return true;
    if (ShowMsgDlg(TenantText::takeOverQuestion(NormalizedTenant(row).ID), MsgKind::Confirmation, MsgButtons::YesNo)
        != mrYes)
        return false;
    return run([&](Store& store) { storeOnce(store, row, isNew, newBills, place, version, true); });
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

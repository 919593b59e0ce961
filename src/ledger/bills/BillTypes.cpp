/*
 * Reads, checks and writes bill types and their tenant assignments. The check helpers throw a
 * Refusal before anything is written, and each write runs in one UnitOfWork. Every change to
 * tenantbill is followed by recountStored in the same unit, so a stored type's DivBy and Shared
 * follow its assignment count. StoreBillType sets DivBy from the count itself, which covers
 * assignments made while the type had no row yet. RecountSharers applies the same rule to a row in
 * memory without writing.
 */
#include "BillTypes.h"
#include "BillTypeWrites.h"

#include "ledger/common/Refusal.h"
#include "ledger/common/StoredFlag.h"
#include "ledger/recalculation/LateFeeLimits.h"
#include "ledger/tenants/Tenants.h"
#include "store/Statement.h"
#include "store/UnitOfWork.h"
#include "store/Words.h"

#include <cmath>

namespace {

// Zero when the code has no assignments. StoreBillType and RecountSharers use this count as DivBy.
int assignmentCount(Store& store, const QString& code)
{
    return Statement(store, "SELECT count(*) FROM tenantbill WHERE BillID = :id").bind(":id", code).scalar().toInt();
}

// The sharers of a stored type recounted after its assignments changed.
void recountStored(Store& store, const QString& code)
{
    // For a code with no billtype row the WHERE matches nothing, so assignments to a type still
    // being entered leave the store as it is until StoreBillType counts them. Example: 3
    // assignments give DivBy 3 and Shared 'Yes'; 1 gives 1 and 'No'; 0 gives 0 and 'No'.
    Statement(store,
              "UPDATE billtype SET DivBy = c.n, Shared = CASE WHEN c.n < 2 THEN 'No' ELSE 'Yes' END"
              " FROM (SELECT count(*) AS n FROM tenantbill WHERE BillID = :id) c WHERE xCode = :id",
              Writes{"billtype"})
        .bind(":id", code)
        .exec();
}

// Blank code and description are judged on trimmed text, but widths are judged on the text as
// given. The late fee's rate is checked only when one is set; grace days and cap are always
// checked.
void checkRow(const BillTypeRow& row)
{
    // The store refuses a type without code or description, naming the field.
    if (row.xCode.trimmed().isEmpty())
        throw Refusal(Words::tr("Field 'Code' must have a value"));
    if (row.xDesc.trimmed().isEmpty())
        throw Refusal(Words::tr("Field 'Desc' must have a value"));
    RequireWidth("billtype", "xCode", row.xCode, Words::tr("Bill ID"));
    RequireWidth("billtype", "xDesc", row.xDesc, Words::tr("Description"));
    if (row.LateFee)
        RequireLateFee(*row.LateFee, row.UsePct);
    CheckLateFeeLimits(row.GraceDays, row.LateFeeCap, row.CapPct);
}

} // namespace

std::optional<BillTypeRow> FindBillType(Store& store, const QString& code)
{
    Statement q(
        store,
        "SELECT xCode, xDesc, Shared, LateFee, UsePct, DivBy, IRT, OnceLF, GraceDays, LateFeeCap, CapPct, ByDays"
        " FROM billtype"
        " WHERE xCode = :id");
    q.bind(":id", code).exec();
    if (!q.next())
        return std::nullopt;
    // A NULL column becomes an empty optional rather than 0, so an unset number stays unset when
    // the row is read, edited and stored again. It also overrides the struct's default LateFee of
    // 0.
    const auto number = [&q](int i) { return q.value(i).isNull() ? std::nullopt : std::optional(q.number(i)); };
    BillTypeRow row{.xCode = q.text(0),
                    .xDesc = q.text(1),
                    .Shared = StoredFlag::from(q.text(2)),
                    .LateFee = number(3),
                    .UsePct = StoredFlag::from(q.text(4)),
                    .IRT = number(6),
                    // The late-fee pass charges per day only where OnceLF is "No".
                    .OnceLF = StoredFlag::from(q.text(7), true),
                    .GraceDays = int(q.integer(8)),
                    .LateFeeCap = number(9),
                    .CapPct = StoredFlag::from(q.text(10)),
                    .ByDays = StoredFlag::from(q.text(11))};
    // DivBy stays unset when the stored column is NULL.
    if (!q.value(5).isNull())
        row.DivBy = int(q.integer(5));
    return row;
}

bool BillTypeExists(Store& store, const QString& code)
{
    return Statement(store, "SELECT 1 FROM billtype WHERE xCode = :id").bind(":id", code).scalar().isValid();
}

namespace {

// The one column of the assignments a statement selects by :id.
std::vector<QString> assignments(Store& store, const char* sql, const QString& id)
{
    Statement q(store, sql);
    q.bind(":id", id).exec();
    std::vector<QString> values;
    while (q.next())
        values.push_back(q.text(0));
    return values;
}

} // namespace

std::vector<QString> AssignedTenants(Store& store, const QString& code)
{
    return assignments(store, "SELECT TenantID FROM tenantbill WHERE BillID = :id ORDER BY rowid", code);
}

std::vector<QString> AssignedTypesOf(Store& store, const QString& tenantId)
{
    return assignments(store, "SELECT BillID FROM tenantbill WHERE TenantID = :id ORDER BY BillID", tenantId);
}

// Each check throws at its first failure, naming the field, so the wizard shows one message at a
// time in this order. Width and existence are judged on the trimmed code, as StoreBillType trims a
// new code before storing; " GAS " is checked as "GAS".
void CheckNewBillType(Store& store, const BillTypeRow& row)
{
    if (row.xCode.trimmed().isEmpty())
        throw Refusal(Words::tr("Bill ID CANNOT BE BLANK"), "xCode");
    CheckBillTypeDescription(row);
    RequireWidth("billtype", "xCode", row.xCode.trimmed(), Words::tr("Bill ID"));
    if (BillTypeExists(store, row.xCode.trimmed()))
        throw Refusal(Words::tr("This Bill ID Exists - Please Select A New Name"), "xCode");
}

// Blank is judged on trimmed text, but width on the description as given, spaces included.
void CheckBillTypeDescription(const BillTypeRow& row)
{
    if (row.xDesc.trimmed().isEmpty())
        throw Refusal(Words::tr("Bill Description CANNOT BE BLANK"), "xDesc");
    RequireWidth("billtype", "xDesc", row.xDesc, Words::tr("Description"));
}

void CheckBillTypeLateFee(const BillTypeRow& row)
{
    if (row.LateFee)
        RequireLateFee(*row.LateFee, row.UsePct);
    CheckLateFeeLimits(row.GraceDays, row.LateFeeCap, row.CapPct);
}

// Changes the caller's row in place: a new code is trimmed and DivBy is set to the stored count,
// so the row on screen matches what was written. Shared is not derived here; it is written as the
// row holds it.
void StoreBillType(Store& store, BillTypeRow& row, bool isNew)
{
    if (isNew) // codes are stored without leading or trailing spaces
        row.xCode = row.xCode.trimmed();
    checkRow(row);
    UnitOfWork unit(store);
    // The existence checks run inside the unit, so the INSERT or UPDATE sees the same state that
    // was checked.
    const bool exists = BillTypeExists(store, row.xCode);
    if (isNew && exists)
        throw Refusal(Words::tr("This Bill ID Exists - Please Select A New Name"));
    if (!isNew && !exists)
        throw Refusal(RefusalText::unknownBillType(row.xCode));
    // For a new type this counts the assignments made while it was being entered, which
    // recountStored could not update without a row.
    row.DivBy = assignmentCount(store, row.xCode);
    Statement(store,
              isNew ? "INSERT INTO billtype(xCode, xDesc, Shared, LateFee, UsePct, DivBy, IRT, OnceLF, GraceDays,"
                      " LateFeeCap, CapPct, ByDays) VALUES(:id, :desc, :shr, :lf, :pct, :div, :irt, :once, :grace,"
                      " :cap, :cappct, :bydays)"
                    : "UPDATE billtype SET xDesc = :desc, Shared = :shr, LateFee = :lf, UsePct = :pct,"
                      " DivBy = :div, IRT = :irt, OnceLF = :once, GraceDays = :grace, LateFeeCap = :cap,"
                      " CapPct = :cappct, ByDays = :bydays WHERE xCode = :id",
              Writes{"billtype"})
        .bind(":id", row.xCode)
        .bind(":desc", row.xDesc)
        .bind(":shr", StoredFlag::word(row.Shared))
        .bind(":lf", row.LateFee)
        .bind(":pct", StoredFlag::word(row.UsePct))
        .bind(":div", *row.DivBy)
        .bind(":irt", row.IRT)
        .bind(":once", StoredFlag::word(row.OnceLF))
        .bind(":grace", row.GraceDays)
        .bind(":cap", row.LateFeeCap)
        .bind(":cappct", StoredFlag::word(row.CapPct))
        .bind(":bydays", StoredFlag::word(row.ByDays))
        .exec();
    unit.commit();
}

bool AssignTenant(Store& store, const QString& code, const QString& tenantText)
{
    // Empty or blank text returns false before any check or unit of work. The width and tenant
    // checks use the text untrimmed.
    if (tenantText.trimmed().isEmpty())
        return false;
    RequireWidth("tenantbill", "TenantID", tenantText, Words::tr("Tenant ID"));
    UnitOfWork unit(store);
    // A typo would be a sharer nobody pays for: its share of every bill lost.
    if (!TenantExists(store, tenantText))
        throw Refusal(RefusalText::unknownTenant(tenantText));
    // A row that the table's uniqueness rules refuse is skipped instead of failing, so it affects
    // 0 rows and the call returns false.
    const bool added = Statement(store,
                                 "INSERT INTO tenantbill(BillID, TenantID) VALUES(:id, :tid) ON CONFLICT DO NOTHING",
                                 Writes{"tenantbill"})
                           .bind(":id", code)
                           .bind(":tid", tenantText)
                           .exec()
                           .rowsAffected()
        > 0;
    // The recount runs even when nothing was added; it then writes the same values.
    recountStored(store, code);
    unit.commit();
    return added;
}

int AssignAllTenants(Store& store, const QString& code, std::vector<QString>* added)
{
    UnitOfWork unit(store);
    // The IDs are read inside the same unit before the insert, so they are the tenants not yet
    // assigned at that moment, in ID order.
    if (added) {
        Statement q(store,
                    "SELECT ID FROM tenant WHERE ID NOT IN (SELECT TenantID FROM tenantbill WHERE BillID = :id)"
                    " ORDER BY ID");
        q.bind(":id", code).exec();
        while (q.next())
            added->push_back(q.text(0));
    }
    // The return value is the number of rows actually inserted. It is 0 when every tenant is
    // already assigned or there are no tenants.
    const int count = Statement(
                          store,
                          "INSERT INTO tenantbill(BillID, TenantID)"
                          " SELECT CAST(:id AS TEXT), ID FROM tenant WHERE true ORDER BY ID ON CONFLICT DO NOTHING",
                          Writes{"tenantbill"})
                          .bind(":id", code)
                          .exec()
                          .rowsAffected();
    recountStored(store, code);
    unit.commit();
    return count;
}

void UnassignTenant(Store& store, const QString& code, const QString& tenantId)
{
    // No tenant lookup is made, so an assignment whose tenant no longer exists can still be
    // removed.
    UnitOfWork unit(store);
    // An assignment kept from a deleted tenant (or a typo of old) is removed like any other.
    const int removed = Statement(store, "DELETE FROM tenantbill WHERE BillID = :id AND TenantID = :tid",
                                  Writes{"tenantbill"})
                            .bind(":id", code)
                            .bind(":tid", tenantId)
                            .exec()
                            .rowsAffected();
    // The refusal comes before commit, so an ID that is not assigned changes nothing.
    if (removed == 0)
        throw Refusal(Words::tr("Tenant ID %1 is not assigned to %2").arg(tenantId, code));
    recountStored(store, code);
    unit.commit();
}

// Uses the same threshold as recountStored, so a stored type shows exactly what the store holds.
// Example: 2 assignments give DivBy 2 and Shared true.
void RecountSharers(Store& store, BillTypeRow& row)
{
    row.DivBy = assignmentCount(store, row.xCode);
    row.Shared = *row.DivBy >= 2;
}

void DiscardNewBillType(Store& store, const QString& code, const std::vector<QString>& added)
{
    // An empty list returns before opening a unit of work.
    if (added.empty())
        return;
    UnitOfWork unit(store);
    // Deletes nothing once the code has been stored. Otherwise it deletes only the listed pairs,
    // one at a time through one prepared statement. No recount is needed, because the type has no
    // row.
    if (!BillTypeExists(store, code)) {
        Statement remove(store, "DELETE FROM tenantbill WHERE BillID = :id AND TenantID = :tid", Writes{"tenantbill"});
        for (const QString& tenant : added)
            remove.bind(":id", code).bind(":tid", tenant).exec();
    }
    unit.commit();
}

void DeleteBillType(Store& store, const QString& code)
{
    UnitOfWork unit(store);
    // An unknown code is refused before any delete. Assignments and BillTypeIssuer rows are
    // removed before the type itself; baldetail and billentry rows are left untouched.
    if (!BillTypeExists(store, code))
        throw Refusal(RefusalText::unknownBillType(code));
    Statement(store, "DELETE FROM tenantbill WHERE BillID = :id", Writes{"tenantbill"}).bind(":id", code).exec();
    Statement(store, "DELETE FROM BillTypeIssuer WHERE xCode = :id", Writes{"BillTypeIssuer"}).bind(":id", code).exec();
    Statement(store, "DELETE FROM billtype WHERE xCode = :id", Writes{"billtype"}).bind(":id", code).exec();
    unit.commit();
}

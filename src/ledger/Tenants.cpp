/*
 * Reads, checks, stores and deletes tenant rows. StoreTenant first checks the row. Then, inside
 * one unit of work, it confirms that the ID's existence matches isNew, refuses a new ID that still
 * has kept history, writes the tenant (a new one with a zero balance row and its private bills)
 * and posts its bills for this month. DeleteTenant removes only the balance, private bills,
 * deposit ledger and tenant row; the kept-history check guards the rows it leaves behind.
 */
#include "Tenants.h"

#include "Posting.h"
#include "Refusal.h"
#include "store/Statement.h"
#include "store/UnitOfWork.h"

namespace {

QVariant nullable(const std::optional<int>& v)
{
    // An empty optional binds a NULL of type Int, so NotifyBefore is stored as NULL rather than 0.
    return v ? QVariant(*v) : QVariant(QMetaType(QMetaType::Int));
}

void checkRow(const TenantRow& row)
{
    // An ID made only of spaces is refused as empty.
    if (row.ID.trimmed().isEmpty())
        throw Refusal("Tenant ID field can not be empty");
    RequireWidth("tenant", "ID", row.ID, "Tenant ID");
    RequireWidth("tenant", "FirstName", row.FirstName, "First Name");
    RequireWidth("tenant", "LastName", row.LastName, "Last Name");
    RequireWidth("tenant", "Email", row.Email, "Email");
    RequireWidth("tenant", "NotifyBy", row.NotifyBy, "Notify Using");
    // Only negative days are refused here; nullopt passes.
    if (row.NotifyBefore && *row.NotifyBefore < 0)
        throw Refusal("Notify Day can not be below zero");
    // SendHTML may be empty as well as Yes or No.
    RequireYesNo(row.SendHTML, "Use HTML Formatted E-mail", true);
}

void writeRow(Store& store, const TenantRow& row, const char* sql)
{
    Statement(store, sql)
        .bind(":id", row.ID)
        .bind(":fn", row.FirstName)
        .bind(":ln", row.LastName)
        .bind(":em", row.Email)
        .bind(":nb", row.NotifyBy)
        .bind(":nd", nullable(row.NotifyBefore))
        .bind(":html", row.SendHTML)
        .exec();
}

} // namespace

std::optional<TenantRow> FindTenant(Store& store, const QString& id)
{
    Statement q(store,
                "SELECT ID, FirstName, LastName, Email, NotifyBy, NotifyBefore, SendHTML"
                " FROM tenant WHERE ID = :id");
    q.bind(":id", id).exec();
    if (!q.next())
        return std::nullopt;
    TenantRow row{q.text(0), q.text(1), q.text(2), q.text(3), q.text(4), std::nullopt, q.text(6)};
    // A NULL NotifyBefore reads back as nullopt, matching what nullable writes.
    if (!q.value(5).isNull())
        row.NotifyBefore = int(q.integer(5));
    return row;
}

bool TenantExists(Store& store, const QString& id)
{
    return Statement(store, "SELECT 1 FROM tenant WHERE ID = :id").bind(":id", id).scalar().isValid();
}

void CheckTenantNames(Store& store, const TenantRow& row, bool isNew)
{
    if (row.ID.trimmed().isEmpty())
        throw Refusal("Tenant ID field can not be empty");
    if (row.FirstName.trimmed().isEmpty())
        throw Refusal("First Name field can not be empty");
    // Only a new tenant's ID is looked up; an edited tenant keeps its own ID.
    if (isNew && TenantExists(store, row.ID))
        throw Refusal("Tenant ID was already taken, try to use another one");
}

void CheckTenantRequired(const TenantRow& row)
{
    if (row.ID.trimmed().isEmpty())
        throw Refusal("ID field can not be empty");
    // Unlike checkRow, this refuses an empty NotifyBefore.
    if (!row.NotifyBefore)
        throw Refusal("Notify Day field can not be empty");
}

bool HasKeptHistory(Store& store, const QString& id)
{
    // True when any of the three tables still has a row for the ID; such rows outlive
    // DeleteTenant.
    return Statement(store,
                     "SELECT EXISTS(SELECT 1 FROM baldetail WHERE TenantID = :id)"
                     " OR EXISTS(SELECT 1 FROM payentry WHERE TenantID = :id)"
                     " OR EXISTS(SELECT 1 FROM tenantbill WHERE TenantID = :id)")
        .bind(":id", id)
        .scalar()
        .toBool();
}

void StoreTenant(Store& store, const TenantRow& row, bool isNew, const std::vector<PrivateBillRow>& newBills,
                 bool takeOver)
{
    checkRow(row);
    UnitOfWork unit(store);
    // Existence is checked inside the unit, after checkRow: a new ID must be free, and an edited
    // one must exist.
    const bool exists = TenantExists(store, row.ID);
    if (isNew && exists)
        throw Refusal("Tenant ID was already taken, try to use another one");
    if (!isNew && !exists)
        throw Refusal(RefusalText::unknownTenant(row.ID));
    // A new tenant would silently inherit a deleted one's bills and payments.
    if (isNew && !takeOver && HasKeptHistory(store, row.ID))
        throw KeptHistoryRefusal(row.ID);

    if (isNew) {
        Statement(store, "INSERT INTO balance(TenantID, Balance) VALUES(:id, 0)").bind(":id", row.ID).exec();
        writeRow(store, row,
                 "INSERT INTO tenant(ID, FirstName, LastName, Email, NotifyBy, NotifyBefore, SendHTML)"
                 " VALUES(:id, :fn, :ln, :em, :nb, :nd, :html)");
        // Each bill is copied and given the new tenant's ID, whatever TenantID it carried.
        for (PrivateBillRow bill : newBills) {
            bill.TenantID = row.ID;
            InsertPrivateBill(store, bill);
        }
    } else {
        writeRow(store, row,
                 "UPDATE tenant SET FirstName = :fn, LastName = :ln, Email = :em, NotifyBy = :nb,"
                 " NotifyBefore = :nd, SendHTML = :html WHERE ID = :id");
    }
    // Runs for new and changed tenants alike. The month probe in posting keeps bills already
    // posted this month from being added twice.
    PostPrivateBills(store, row.ID);
    unit.commit();
}

void DeleteTenant(Store& store, const QString& id)
{
    UnitOfWork unit(store);
    if (!TenantExists(store, id))
        throw Refusal(RefusalText::unknownTenant(id));
    // Rows in baldetail, payentry and tenantbill are not deleted.
    for (const char* sql : {"DELETE FROM balance WHERE TenantID = :id", "DELETE FROM privatebill WHERE TenantID = :id",
                            "DELETE FROM deposit WHERE TenantID = :id", "DELETE FROM tenant WHERE ID = :id"})
        Statement(store, sql).bind(":id", id).exec();
    unit.commit();
}

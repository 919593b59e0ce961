#pragma once
#include <QString>
#include <vector>

class Store;

// The tenant register in and out as CSV: a header row naming the columns
// (ID, FirstName, LastName, Email, NotifyBy, NotifyBefore, SendHTML,
// Property, Unit, MoveIn, MoveOut, PayRef), then a tenant a row.
namespace Books {

// Writes every tenant, in ID order, to `path` (UTF-8): every column import
// reads, so that the file read back changes nothing. Returns how many.
int ExportTenants(Store& store, const QString& path);

// "1 tenant", "3 tenants".
QString TenantCount(int n);

// A tenant an import adds or changes, with each field that changes: its
// stored text (empty for a new tenant) and the file's, as the register
// shows them (dates YYYY-MM-DD, Property and Unit by name).
struct TenantImportChange
{
    struct Field
    {
        QString name, from, to;
    };
    QString ID;
    bool added = false;
    std::vector<Field> fields;
};

struct TenantImportSummary
{
    int added = 0;
    int changed = 0;
    int unchanged = 0;                       // rows equal to the stored tenant: nothing to do
    std::vector<TenantImportChange> tenants; // in the file's order
};

// Adds the rows of IDs no tenant has and changes the tenants of the others
// (the columns the file has; the others stay), each through the tenant
// windows' own checks, as one unit of work. A row equal to the stored tenant
// is left alone. A file with a bad row changes nothing and is refused naming
// every bad row and field. With `dryRun` everything is checked and nothing
// kept. The work grows with the rows, not with their square: the register,
// the properties and the units are read once.
TenantImportSummary ImportTenants(Store& store, const QString& path, bool dryRun);

} // namespace Books

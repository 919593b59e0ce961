#pragma once
#include <QString>

class Store;

// The tenant register in and out as CSV: a header row naming the columns
// (ID, FirstName, LastName, Email, NotifyBy, NotifyBefore, SendHTML,
// Property, Unit, MoveIn, PayRef), then a tenant a row.
namespace Books {

// Writes every tenant, in ID order, to `path` (UTF-8). Returns how many.
int ExportTenants(Store& store, const QString& path);

// "1 tenant", "3 tenants".
QString TenantCount(int n);

struct TenantImportSummary
{
    int added = 0;
    int changed = 0;
};

// Adds the rows of IDs no tenant has and changes the tenants of the others
// (the columns the file has; the others stay), each through the tenant
// windows' own checks, as one unit of work. A file with a bad row changes
// nothing and is refused naming every bad row and field. With `dryRun`
// everything is checked and nothing kept.
TenantImportSummary ImportTenants(Store& store, const QString& path, bool dryRun);

} // namespace Books

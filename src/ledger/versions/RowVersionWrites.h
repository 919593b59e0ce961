#pragma once
#include "ledger/versions/RowVersions.h"

// Inside the unit of work that changes the row: refuses (RowChangedRefusal)
// when `expected` is given and the stored version is another, then raises
// the version and notes this person (the server's login role, on a file the
// computer's user) and now. Returns the row's new version (0 for a row that
// is not stored: nothing is done).
qint64 StampRow(Store& store, VersionedTable table, const QVariant& key, std::optional<qint64> expected = std::nullopt);

#pragma once
#include "ledger/bookkeeping/BillIssuers.h"

// Stores a new company (`storedName` empty) or the changes to the company
// stored as `storedName`, and, when `issued` is given, makes those general
// bill types (by code, any letter case) the ones it sends: a type another
// company sent moves to this one, a type left out has no issuer. A renamed
// company keeps its types. Refuses an empty name, a name another company
// has, texts that do not fit their columns (naming the field) and a code
// that is no general bill type; writes nothing then. Returns the row as stored.
BillIssuerRow StoreBillIssuer(Store& store, const BillIssuerRow& row, const QString& storedName = {},
                              const std::optional<std::vector<QString>>& issued = std::nullopt);

// Deletes the company; the types it sent have no issuer after it.
void DeleteBillIssuer(Store& store, const QString& name);

#pragma once
#include "ledger/bills/BillTypes.h"

// Sets DivBy to the number of assignments of the type and writes the row
// (inserting it when `isNew`). Shared is stored as it stands.
void StoreBillType(Store& store, BillTypeRow& row, bool isNew);

// Every assignment stored or removed below recounts the sharers of a stored
// type in the same unit of work (DivBy = the number of assignments, Shared
// "No" below 2 and "Yes" from 2), so a type never divides by another number
// than it has sharers, whatever becomes of the row on screen. A type not yet
// stored is counted when it is stored.

// Assigns the typed text as a tenant of the type; a text that is no tenant ID
// is refused, an empty text or an existing assignment is passed over.
// Returns whether a row was added.
bool AssignTenant(Store& store, const QString& code, const QString& tenantText);

// Assigns every tenant not yet assigned, in ID order; returns how many were
// added, and their IDs in `added` when given.
int AssignAllTenants(Store& store, const QString& code, std::vector<QString>* added = nullptr);

// Removes an assignment (also one whose tenant was deleted); refuses an ID
// that is not assigned to the type.
void UnassignTenant(Store& store, const QString& code, const QString& tenantId);

// Abandons a new type that was never stored: removes exactly the assignments
// `added` while it was entered. A code that is stored meanwhile keeps them all:
// an abandoned entry never touches a stored type.
void DiscardNewBillType(Store& store, const QString& code, const std::vector<QString>& added);

// Deletes the type's assignments and the type; its items and entries stay.
void DeleteBillType(Store& store, const QString& code);

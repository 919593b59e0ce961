#pragma once
#include <QString>

// The books hold tenants' personal data and the lock password, so their
// folder and files are for their owner alone: the home's Data/ folder 0700,
// the store and its journal files (-wal, -shm, -journal) 0600. SQLite gives
// the journal files it creates the store file's permissions.

// Creates the store's folder (owner only) and an empty store file (0600).
// Throws StoreError.
void CreateOwnerOnly(const QString& storeFile);

// Takes the group's and others' permissions from an existing store file,
// its journal files and the home's Data/ folder holding them. A file the
// user may not change keeps its permissions.
void NarrowToOwner(const QString& storeFile);

#pragma once
#include "Engine.h"
#include "StoreError.h"

#include <QStringList>
#include <functional>

class Store;

// What sets books on a PostgreSQL server apart from a file, kept beside the
// Store class.

// The engine the store's books are on.
Engine EngineOf(const Store& store);
inline bool OnServer(const Store& store)
{
    return EngineOf(store) == Engine::PostgreSQL;
}

// Another person's unit of work on the same rows won (a serialization
// failure or a deadlock on the server): nothing of this one was written, and
// the whole unit may run again.
class ConflictError : public StoreError
{
public:
    using StoreError::StoreError;
};

// On a server, what a statement wrote is noted by its table, and the tables
// of each committed unit of work are handed to `committed` (lower case), so
// that others can be told.
void NoteWritten(Store& store, const QString& table);
void SetServerCommitted(Store& store, std::function<void(const QStringList& tables)> committed);
// A statement that wrote without declaring its tables (Writes): its text is
// kept for the tests that run every use case; on a server every list is
// then read again ("*").
void NoteUndeclaredWrite(Store& store, const QString& sql);
QStringList UndeclaredWrites(const Store& store);

// On a server: each identity key goes on after the highest key stored, once
// rows were written with keys of their own (the seed, a copy of books).
void ResetServerKeys(Store& store);

#pragma once
#include "app/TDM.h"

#include <functional>

class Store;

// Runs one ledger operation for a window and tells the user how it went: a
// refusal as a notice (Information, OK) with the ledger's own words, a store
// failure in the error box. On success every list over a table it changed is
// read again before it returns (TDM::announceChanges), so every open window
// shows the change. Returns whether the operation succeeded: a re-read that
// fails afterwards is reported, but the change stands. On books on a server,
// an operation that loses to another person's change at the same moment runs
// again (ConflictRetry), so it must start afresh each time.
//
//     if (Perform(m_dm, [&](Store& s) { Books::AddTenant(s, row); }))
//         showPage(m_done);
bool Perform(TDM& dm, const std::function<void(Store&)>& operation);

// The lists over what a window stored itself (outside Perform) are read
// again now; one that can not be is reported, the change stands.
void announceStored(TDM& dm);

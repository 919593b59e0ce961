#pragma once
#include "app/TDM.h"

#include <QString>
#include <functional>

class Store;

// How an operation run for a window ended, once the user was told.
struct Outcome
{
    enum Kind { Done, Refused, Failed };
    Kind kind = Done;
    QString message; // the refusal or the failure, in the words shown
    QString field;   // the box a refusal names, where it names one

    bool done() const { return kind == Done; }
};

// Whether an operation may run again after it lost to another desk's change.
enum class Rerun {
    OnClash,
    // For an operation that asks the user or prints while it runs: run
    // twice, it would ask or print twice. A clash fails it.
    Never,
};

// Runs one ledger operation for a window and tells the user how it went: a
// refusal as a notice (Information, OK) with the ledger's own words, a store
// failure in the error box. On success every list over a table it changed is
// read again before it returns (TDM::announceChanges), so every open window
// shows the change. Returns how it ended: a re-read that fails afterwards is
// reported, but the change stands. On books on a server, an operation that
// loses to another person's change at the same moment runs again
// (ConflictRetry), so it must start afresh each time, and ask nothing.
//
//     if (Perform(m_dm, [&](Store& s) { Books::AddTenant(s, row); }).done())
//         showPage(m_done);
Outcome Perform(TDM& dm, const std::function<void(Store&)>& operation, Rerun rerun = Rerun::OnClash);

// The same on books a window opened itself, whose lists no window shows:
// nothing is read again.
Outcome Perform(Store& store, const std::function<void(Store&)>& operation, Rerun rerun = Rerun::OnClash);

// The lists over what a window stored itself (outside Perform) are read
// again now; one that can not be is reported, the change stands.
void announceStored(TDM& dm);

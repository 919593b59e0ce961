#pragma once
#include <chrono>
#include <functional>

class Store;

// On a server another person's unit of work may win over one of ours (the
// server refuses the later of two that would clash: a deadlock, or a
// serialization failure; units of work wait for each other's locks, so this
// is rare). Nothing of ours was written then, so the whole action runs
// again, a few times, before it gives up with a StoreError that says so.
// The command line and the windows retry alike, through this.
namespace ConflictRetry {

constexpr int Attempts = 5;

// Runs `action` until it is not refused for a clash, at most Attempts times,
// with a pause of random, growing length before each new attempt; other
// failures and refusals pass through at once. `action` must start afresh
// each time (what it prints or shows waits until it has succeeded).
void run(Store& store, const std::function<void()>& action);

// Whether an action that may run again is running on this thread: a
// question asked now could be asked twice, so questions come before it.
bool running();

// The pause before attempt `attempt` + 1.
std::chrono::milliseconds pauseBefore(int attempt);

} // namespace ConflictRetry

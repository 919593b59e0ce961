#pragma once

class Store;

// Bringing the books up to date, the same for the program and the command line.
namespace Books {

// The start-up recalculations: every tenant's private bills posted, both
// late-fee passes, the balances (at start, on a new day, after a restore,
// `startup`).
void RunStartup(Store& store);

// The tray's "Re-Calculate" and `recalc`: both late-fee passes, every
// tenant's balance and latest payment.
void Recalculate(Store& store);

} // namespace Books

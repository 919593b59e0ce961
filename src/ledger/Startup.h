#pragma once

class Store;

// The recalculations run at every start: private bills posted for every
// tenant, the general then the private late-fee pass, and the balances —
// recalculated once at the end instead of after each step. One unit of work.
void RunStartupRecalculations(Store& store);

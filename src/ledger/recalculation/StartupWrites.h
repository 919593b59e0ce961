#pragma once

class Store;

// The recalculations run at every start: private bills posted for every
// tenant, the general then the private late-fee pass, and the balances of the
// tenants whose items changed — recalculated once at the end instead of after
// each step. One unit of work, whose copy into the main file is left to a
// later Store::checkpoint() (the program runs one in the background).
void RunStartupRecalculations(Store& store);

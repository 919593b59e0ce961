#pragma once
#include "app/TDM.h"

#include <functional>
#include <initializer_list>

class Store;

// Runs one ledger operation for a window and tells the user how it went: a
// refusal as a notice (Information, OK) with the ledger's own words, a store
// failure in the error box. On success the named shared lists are re-read so
// every open window shows the change. Returns whether the operation succeeded:
// a re-read that fails afterwards is reported, but the change stands.
//
//     if (Perform(m_dm, {TDM::Data::Balance, TDM::Data::LookTenant},
//                 [&](Store& s) { Books::AddTenant(s, row); }))
//         showPage(m_done);
bool Perform(TDM& dm, std::initializer_list<TDM::Data> changed, const std::function<void(Store&)>& operation);

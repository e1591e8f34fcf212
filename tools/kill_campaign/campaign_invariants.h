#pragma once
// What must hold for every state the game saves at the end of a frame, whatever frame it is:
// the cash matches the purchases that are there, the counters match the items they count, the
// points match what was done. A game action saved by halves breaks at least one of them.

#include <string>
#include <vector>

#include "platform/settings/settings_store.h"

namespace ih::campaign {

// One line per invariant that does not hold, naming it and what was found; empty when all hold.
std::vector<std::string> BrokenInvariants(const SettingsStore& store);

}  // namespace ih::campaign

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

// The cash and the points earned since the gate (the level's points and the points toward the
// next), of one committed state.
struct Earnings {
  int cash = 0;
  int points = 0;
};
Earnings EarningsOf(const SettingsStore& store);

// What one frame's commit did to them, checked against the one way the campaign's game earns
// cash: a membership sold, for its plan's price and one point. Cash that rises by more than the
// plan's price for each point the frame gave (a sale paid twice, or paid without its point)
// breaks it. Empty when it holds.
std::string BrokenEarning(const Earnings& before, const Earnings& after);

}  // namespace ih::campaign

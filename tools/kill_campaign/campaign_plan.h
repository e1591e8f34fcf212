#pragma once
// The scripted game that the kill campaign plays, killed and restarted again and again: an
// ordered list of steps, each a few script lines (docs/scripting.md) and a test of the saved
// state that says the step has already been played. A life continues the saved game (or starts
// a new one), plays every step not yet done, and starts a new game when it reaches the end.
//
// A step whose lines fail (an expect does not hold, a button is not there) is passed over: the
// game may no longer offer it after a restart, as the gym naming is offered only right after the
// gate is bought; the campaign's figures list each step passed over with the first line that
// failed. The campaign checks what is saved, not that every step is reached. What a step
// leaves that is not saved (a repaired machine's health) is checked by its `checks`, which run
// once the step's lines have passed and must then hold: a failure there ends the life.
//
// To play more of the game, append steps in campaign_plan.cpp, and add what must hold for the
// state they save to campaign_invariants.cpp. A step must still play after a restart forgets
// what is not saved (a panel left open, a trash bag, a machine's wear): the plan's tests reopen
// one life's saved game after several steps and play on.

#include <functional>
#include <string>
#include <vector>

#include "app/script/script.h"
#include "platform/settings/settings_store.h"

namespace ih::campaign {

struct CampaignStep {
  std::string name;
  // True when the saved state shows the step was played; empty for a step that leaves no trace
  // of its own, which is tried in every game.
  std::function<bool(const SettingsStore&)> done;
  Script script;
  Script checks;  // empty for most steps
};

// The steps in order; exits with a message when a step's lines do not parse, which is a mistake
// in the plan itself.
const std::vector<CampaignStep>& CampaignPlan();

}  // namespace ih::campaign

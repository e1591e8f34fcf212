#include "kill_campaign/campaign_invariants.h"

#include <functional>

namespace ih::campaign {
namespace {

// As the game scene and the purchases give them (assets/scenes/gameplay/managers.json,
// src/core/game_manager_purchase.cpp).
constexpr int kNewGameCash = 4000;
constexpr int kGatePrice = 3000;
constexpr int kShopPrice = 2000;
constexpr int kGatePoints = 10;
constexpr int kPointsPerLevel = 150;
constexpr int kStartingGarbage = 10;
constexpr int kWindows = 4;

bool Flag(const SettingsStore& store, const std::string& key) {
  return store.GetInt(key, 0) == 1;
}

int CountFlags(const SettingsStore& store, const std::string& word, int count) {
  int set = 0;
  for (int i = 0; i < count; ++i) set += Flag(store, word + std::to_string(i)) ? 1 : 0;
  return set;
}

// Each check gives an empty text when it holds, else what it found.
struct Invariant {
  const char* name;
  std::function<std::string(const SettingsStore&)> check;
};

std::string CashMatchesPurchases(const SettingsStore& store) {
  if (!store.HasKey("cash")) return {};  // no game started yet
  const int expected = kNewGameCash - (Flag(store, "FirstInstal") ? kGatePrice : 0) -
                       (Flag(store, "UnlockProtenShop") ? kShopPrice : 0);
  const int cash = store.GetInt("cash", 0);
  if (cash == expected) return {};
  return "cash " + std::to_string(cash) + " where the purchases there leave " + std::to_string(expected);
}

std::string CounterCounts(const SettingsStore& store, const char* counter, const char* word, int items) {
  const int counted = store.GetInt(counter, 0);
  const int cleaned = CountFlags(store, word, items);
  if (counted == cleaned) return {};
  return std::string(counter) + " " + std::to_string(counted) + " with " + std::to_string(cleaned) + " \"" +
         word + "\" keys set";
}

// The gate is worth a level and its points; every cleaned item a point. The one trash bag a new
// game's garbage fills is worth a point that no key records.
std::string PointsMatchWhatWasDone(const SettingsStore& store) {
  const bool gate = Flag(store, "FirstInstal");
  const int earned =
      (store.GetInt("Level", 0) - (gate ? 1 : 0)) * kPointsPerLevel + store.GetInt("Points", 0);
  const int done = (gate ? kGatePoints : 0) + CountFlags(store, "GarbageIndex", kStartingGarbage) +
                   CountFlags(store, "windowIndex", kWindows);
  if (earned == done || earned == done + 1) return {};
  return std::to_string(earned) + " points earned (level " + std::to_string(store.GetInt("Level", 0)) +
         ", points " + std::to_string(store.GetInt("Points", 0)) + ") for " + std::to_string(done) + " done";
}

std::string TutorialEndsWhenAllIsClean(const SettingsStore& store) {
  if (!Flag(store, "tutrialComplete")) return {};
  if (CountFlags(store, "GarbageIndex", kStartingGarbage) == kStartingGarbage &&
      CountFlags(store, "windowIndex", kWindows) == kWindows)
    return {};
  return "tutrialComplete with starting garbage or window covers left";
}

std::string Requires(const SettingsStore& store, const char* key, const char* needed) {
  if (!store.HasKey(key) || Flag(store, needed)) return {};
  return std::string("\"") + key + "\" without \"" + needed + "\"";
}

const std::vector<Invariant>& Invariants() {
  static const std::vector<Invariant> invariants = {
      {"no cash taken for a purchase that is not there", CashMatchesPurchases},
      {"the garbage counter counts the cleaned garbage",
       [](const SettingsStore& s) {
         return CounterCounts(s, "GargbageCounter", "GarbageIndex", kStartingGarbage);
       }},
      {"the window counter counts the cleaned windows",
       [](const SettingsStore& s) { return CounterCounts(s, "WCounter", "windowIndex", kWindows); }},
      {"points and level add up to what was done", PointsMatchWhatWasDone},
      {"the tutorial ends when all is clean", TutorialEndsWhenAllIsClean},
      {"the computer opens after the tutorial",
       [](const SettingsStore& s) { return Requires(s, "computerscreen", "tutrialComplete"); }},
      {"the gym is named after the gate is bought",
       [](const SettingsStore& s) { return Requires(s, "GymName", "FirstInstal"); }},
      // The customers' invariants go here: no position key without its total, ...
  };
  return invariants;
}

}  // namespace

std::vector<std::string> BrokenInvariants(const SettingsStore& store) {
  std::vector<std::string> broken;
  for (const Invariant& invariant : Invariants())
    if (std::string found = invariant.check(store); !found.empty())
      broken.push_back(invariant.name + (": " + found));
  return broken;
}

}  // namespace ih::campaign

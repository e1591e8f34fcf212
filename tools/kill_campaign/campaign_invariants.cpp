#include "kill_campaign/campaign_invariants.h"

#include <algorithm>
#include <functional>
#include <iterator>

namespace ih::campaign {
namespace {

// As the game scene and the purchases give them (assets/scenes/gameplay/managers.json, store.json,
// desk.json, places.json; src/core/game_manager_purchase.cpp, src/customers/exercise_machine.cpp).
constexpr int kNewGameCash = 4000;
constexpr int kGatePrice = 3000;
constexpr int kShopPrice = 2000;
constexpr int kGatePoints = 10;
constexpr int kPointsPerLevel = 150;
constexpr int kStartingGarbage = 10;
constexpr int kWindows = 4;
constexpr int kEquipmentPositions = 8;
constexpr int kMatPositions = 10;
constexpr int kMatEntry = 2;
constexpr int kTurnAwayCharge = 50;
constexpr int kBasicPlanPrice = 150;  // the plan sold at level 1, where the campaign's games stay

struct StoreEntry {
  int price;
  int points;
};
constexpr StoreEntry kCatalogue[] = {{450, 14}, {300, 10}, {80, 4}, {350, 12}, {500, 16}};
constexpr int kEntries = static_cast<int>(std::size(kCatalogue));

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

int Positions(int entry) {
  return entry == kMatEntry ? kMatPositions : kEquipmentPositions;
}

std::string PositionKey(int entry, int position) {
  return "EquipmentPositionIndex" + std::to_string(entry) + std::to_string(position);
}

// What the store's purchases there cost and earned. The campaign buys one unit at a time, and a
// purchase earns its entry's points once, so each installed unit stands for one purchase.
struct Purchases {
  int cost = 0;
  int points = 0;
};

Purchases PurchasesThere(const SettingsStore& store) {
  Purchases bought;
  if (Flag(store, "FirstInstal")) bought.cost += kGatePrice;
  if (Flag(store, "UnlockProtenShop")) bought.cost += kShopPrice;
  for (int entry = 0; entry < kEntries; ++entry)
    for (int position = 0; position < Positions(entry); ++position)
      if (Flag(store, PositionKey(entry, position))) {
        bought.cost += kCatalogue[entry].price;
        bought.points += kCatalogue[entry].points;
      }
  return bought;
}

int PointsEarned(const SettingsStore& store) {
  const bool gate = Flag(store, "FirstInstal");
  return (store.GetInt("Level", 0) - (gate ? 1 : 0)) * kPointsPerLevel + store.GetInt("Points", 0);
}

// The points of everything done that the keys record: the gate, the cleaned starting garbage and
// windows, the purchases. Each membership sold earns one more point, which no key records, and
// the one trash bag a new game's garbage fills earns one too.
int PointsRecorded(const SettingsStore& store) {
  return (Flag(store, "FirstInstal") ? kGatePoints : 0) +
         CountFlags(store, "GarbageIndex", kStartingGarbage) + CountFlags(store, "windowIndex", kWindows) +
         PurchasesThere(store).points;
}

// Cash is what a new game starts with, less the purchases there, plus the memberships sold (each
// a point), less the customers turned away from a worn-out machine (50 each, no point). In the
// campaign's gym every customer turned away was sold a plan first: a returning member, who
// skips the desk, is sent only while two new customers are on their way to it, which needs two
// free places, and the second place (the mat) is bought last. So a purchase paid for but not
// there, a sale paid twice or paid without its point, all show.
std::string CashMatchesPurchasesAndSales(const SettingsStore& store) {
  if (!store.HasKey("cash")) return {};  // no game started yet
  const int cash = store.GetInt("cash", 0);
  const int beforeSales = kNewGameCash - PurchasesThere(store).cost;
  // Points short of what the keys record are the points check's to report.
  const int unrecorded = std::max(PointsEarned(store) - PointsRecorded(store), 0);
  for (int bag = 0; bag <= 1; ++bag) {
    const int sales = unrecorded - bag;
    if (sales < 0) continue;
    const int charged = beforeSales + sales * kBasicPlanPrice - cash;
    if (charged >= 0 && charged % kTurnAwayCharge == 0 && charged / kTurnAwayCharge <= sales) return {};
  }
  return "cash " + std::to_string(cash) + " where the purchases there leave " + std::to_string(beforeSales) +
         " and " + std::to_string(unrecorded) +
         " points not recorded by any key allow no whole number of sales and turn-aways";
}

// Every installed unit's position key is counted by its total: "EquipmentTotalBuy" for the
// machines, "MateTotalBuy" for the mats. The store fills the lowest positions first, so the
// keys set are exactly positions 0 to total - 1.
std::string PositionsMatchTheirTotal(const SettingsStore& store, bool mats) {
  const char* total = mats ? "MateTotalBuy" : "EquipmentTotalBuy";
  const int positions = mats ? kMatPositions : kEquipmentPositions;
  const int counted = store.GetInt(total, 0);
  for (int position = 0; position < positions; ++position) {
    int set = 0;
    for (int entry = 0; entry < kEntries; ++entry)
      if ((entry == kMatEntry) == mats && position < Positions(entry) &&
          Flag(store, PositionKey(entry, position)))
        ++set;
    if (set > 1) return std::to_string(set) + " position keys for position " + std::to_string(position);
    const bool counts = position < counted;
    if ((set == 1) != counts)
      return std::string("position ") + std::to_string(position) + (set == 1 ? " is set" : " is empty") +
             " with \"" + total + "\" " + std::to_string(counted);
  }
  if (counted < 0 || counted > positions) return std::string("\"") + total + "\" " + std::to_string(counted);
  return {};
}

std::string CounterCounts(const SettingsStore& store, const char* counter, const char* word, int items) {
  const int counted = store.GetInt(counter, 0);
  const int cleaned = CountFlags(store, word, items);
  if (counted == cleaned) return {};
  return std::string(counter) + " " + std::to_string(counted) + " with " + std::to_string(cleaned) + " \"" +
         word + "\" keys set";
}

// The gate is worth a level and its points; every cleaned item and every purchase its points.
// Beyond those only the trash bag and the memberships sold earn points, which no key records
// (the cash check accounts for them), so what was earned is at least what the keys record.
std::string PointsMatchWhatWasDone(const SettingsStore& store) {
  const int earned = PointsEarned(store);
  const int done = PointsRecorded(store);
  if (earned >= done) return {};
  return std::to_string(earned) + " points earned (level " + std::to_string(store.GetInt("Level", 0)) +
         ", points " + std::to_string(store.GetInt("Points", 0)) + ") for " + std::to_string(done) +
         " recorded";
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
      {"no cash taken for a purchase that is not there, each sale paid once", CashMatchesPurchasesAndSales},
      {"no machine position key without its total",
       [](const SettingsStore& s) { return PositionsMatchTheirTotal(s, false); }},
      {"no mat position key without its total",
       [](const SettingsStore& s) { return PositionsMatchTheirTotal(s, true); }},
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
  };
  return invariants;
}

}  // namespace

Earnings EarningsOf(const SettingsStore& store) {
  return {store.GetInt("cash", 0), PointsEarned(store)};
}

std::string BrokenEarning(const Earnings& before, const Earnings& after) {
  const long long gained = static_cast<long long>(after.cash) - before.cash;
  if (gained <= 0) return {};
  const long long points = static_cast<long long>(after.points) - before.points;
  if (points >= 1 && gained <= points * kBasicPlanPrice) return {};
  return "a frame raised the cash by " + std::to_string(gained) + " and the points by " +
         std::to_string(points) + ": more than a plan's price (" + std::to_string(kBasicPlanPrice) +
         ") for each point";
}

std::vector<std::string> BrokenInvariants(const SettingsStore& store) {
  std::vector<std::string> broken;
  for (const Invariant& invariant : Invariants())
    if (std::string found = invariant.check(store); !found.empty())
      broken.push_back(invariant.name + (": " + found));
  return broken;
}

}  // namespace ih::campaign

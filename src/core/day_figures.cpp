// Index: sums; counting; the store.
#include "core/day_figures.h"

#include <limits>
#include <string>

#include "core/report_keys.h"
#include "platform/core/saturating.h"
#include "platform/settings/settings_store.h"

namespace ih {

namespace {

// Tallies one span's sales and cash changes in memory and ties each figure to a settings key, made
// of the span's prefix and a word. Load and Save build their keys through the same helpers, so a
// figure is read back from the key it was written to. The sums are worked out afresh from the
// arrays at each call, and counting leaves the store untouched until Save runs.
static_assert(keys::StatsCashWords.size() == DayFigures::kKinds, "every cash kind has its word");

std::string Key(std::string_view prefix, std::string_view word) {
  return std::string(prefix) + std::string(word);
}

// The plan's index is part of the key, so reordering plans would hand stored counts to the wrong
// plan.
std::string PlanWord(int plan) {
  return std::string(keys::StatsPlan) + std::to_string(plan);
}

// No bounds check here: callers keep `kind` within 0 to kKinds - 1, and the assert above keeps the
// word table as long.
std::string CashWord(int kind) {
  return std::string(keys::StatsCashWords[static_cast<std::size_t>(kind)]);
}

}  // namespace

// ---- Sums ------------------------------------------------------------------------------------

int DayFigures::Memberships() const {
  int sold = 0;
  for (int each : plans) sold = SaturatingAdd(sold, each);
  return sold;
}

int DayFigures::Earned() const {
  int earned = 0;
  for (int each : cash)
    if (each > 0) earned = SaturatingAdd(earned, each);
  return earned;
}

int DayFigures::Spent() const {
  int spent = 0;
  // The lowest int has no positive counterpart, so it counts as the highest instead of overflowing
  // when negated. Cash of 500, -200 and -50 gives 250 here.
  for (int each : cash)
    if (each < 0)
      spent = SaturatingAdd(
          spent, each == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -each);
  return spent;
}

// ---- Counting --------------------------------------------------------------------------------

void DayFigures::AddPlan(int plan) {
  if (plan < 0 || plan >= kPlans) return;
  int& sold = plans[static_cast<std::size_t>(plan)];
  sold = SaturatingAdd(sold, 1);
}

void DayFigures::AddCash(CashKind kind, int change) {
  const int index = static_cast<int>(kind);
  if (index < 0 || index >= kKinds) return;
  int& figure = cash[static_cast<std::size_t>(index)];
  // Changes of one kind net out: 100 then -30 leaves 70, which Earned counts and Spent ignores.
  figure = SaturatingAdd(figure, change);
}

// ---- The store -------------------------------------------------------------------------------

DayFigures DayFigures::Load(const SettingsStore& store, std::string_view prefix) {
  DayFigures figures;
  for (int plan = 0; plan < kPlans; ++plan)
    figures.plans[static_cast<std::size_t>(plan)] = store.GetInt(Key(prefix, PlanWord(plan)), 0);
  figures.turnedAway = store.GetInt(Key(prefix, keys::StatsTurnedAway), 0);
  figures.proteinSales = store.GetInt(Key(prefix, keys::StatsProtein), 0);
  for (int kind = 0; kind < kKinds; ++kind)
    figures.cash[static_cast<std::size_t>(kind)] = store.GetInt(Key(prefix, CashWord(kind)), 0);
  return figures;
}

void DayFigures::Save(SettingsStore& store, std::string_view prefix, const DayFigures& stored) const {
  // `stored` must match the store: a figure equal to an outdated `stored` is skipped, and the
  // store keeps its differing value.
  auto put = [&](std::string_view word, int now, int before) {
    if (now != before) store.SetInt(Key(prefix, word), now);
  };
  for (std::size_t plan = 0; plan < plans.size(); ++plan)
    put(PlanWord(static_cast<int>(plan)), plans[plan], stored.plans[plan]);
  put(keys::StatsTurnedAway, turnedAway, stored.turnedAway);
  put(keys::StatsProtein, proteinSales, stored.proteinSales);
  for (std::size_t kind = 0; kind < cash.size(); ++kind)
    put(CashWord(static_cast<int>(kind)), cash[kind], stored.cash[kind]);
}

}  // namespace ih

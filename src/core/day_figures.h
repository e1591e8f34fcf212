#pragma once
// The figures of the report of the day, for one span (today, or all time): memberships sold by
// plan, customers turned away, protein sales, and cash earned and spent by what it was for. A
// plain record, read from and written to the settings store under a prefix of keys.

#include <array>
#include <string>
#include <string_view>

#include "core/wallet.h"

namespace ih {

class SettingsStore;

struct DayFigures {
  static constexpr int kPlans = 3;
  static constexpr int kKinds = static_cast<int>(CashKind::Set) + 1;

  std::array<int, kPlans> plans{};  // memberships sold, by plan index
  int turnedAway = 0;               // customers a worn-out machine sent away
  int proteinSales = 0;             // products sold at the bar
  std::array<int, kKinds> cash{};   // the change of cash by kind: earned above 0, spent below

  int Memberships() const;
  int Earned() const;  // everything that came in
  int Spent() const;   // everything that went out, as a positive amount
  int Of(CashKind kind) const { return cash[static_cast<std::size_t>(kind)]; }

  // Counts stop at the top of the range rather than wrapping; an index out of range counts nothing.
  void AddPlan(int plan);
  void AddCash(CashKind kind, int change);

  // Reads and writes every figure under `prefix` (keys::StatsToday or keys::StatsAll). A key
  // that is missing or of another type reads as 0.
  // `stored` is what the store holds already: only the figures that differ from it are written.
  static DayFigures Load(const SettingsStore& store, std::string_view prefix);
  void Save(SettingsStore& store, std::string_view prefix, const DayFigures& stored) const;
};

}  // namespace ih

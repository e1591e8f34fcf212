// The figures of the report of the day: sums by the sign of each kind, counts that stop at the
// top of the range, and the store, where only what changed is written.
#include "core/day_figures.h"

#include <gtest/gtest.h>

#include <climits>

#include "core/report_keys.h"
#include "platform/settings/memory_settings_store.h"

namespace ih::test {
namespace {

// Figures are filled in memory, then checked through their totals or through a round trip by Save
// and Load. Cash keeps its sign within each kind, while Earned and Spent both report positive
// sums: 160 + 40 gives 200, and 450 + 50 + 50 gives 550.
TEST(DayFigures, EarnedAndSpentAddUpEachKindBySign) {
  DayFigures figures;
  figures.AddCash(CashKind::Membership, 160);
  figures.AddCash(CashKind::ProteinSale, 40);
  figures.AddCash(CashKind::Machines, -450);
  figures.AddCash(CashKind::TurnedAway, -50);
  figures.AddCash(CashKind::TurnedAway, -50);
  EXPECT_EQ(figures.Earned(), 200);
  EXPECT_EQ(figures.Spent(), 550);
  EXPECT_EQ(figures.Of(CashKind::TurnedAway), -100);
  EXPECT_EQ(figures.Of(CashKind::Staff), 0);
}

TEST(DayFigures, CountsStopAtTheEndsOfTheRangeAndAPlanOutsideTheListCountsNothing) {
  DayFigures figures;
  figures.plans[1] = INT_MAX;
  figures.AddPlan(1);
  figures.AddPlan(-1);
  // Valid plans run from 0 to kPlans - 1, so -1 and kPlans fall just outside either end.
  figures.AddPlan(DayFigures::kPlans);
  EXPECT_EQ(figures.plans[1], INT_MAX);
  EXPECT_EQ(figures.Memberships(), INT_MAX);
  figures.AddCash(CashKind::Machines, INT_MIN);
  figures.AddCash(CashKind::Machines, -1);
  EXPECT_EQ(figures.Of(CashKind::Machines), INT_MIN);
  // The amount of INT_MIN is one more than INT_MAX can hold, so turning it positive has to stop at
  // INT_MAX instead of overflowing.
  EXPECT_EQ(figures.Spent(), INT_MAX);
}

TEST(DayFigures, WhatIsStoredComesBackAndOnlyWhatChangedIsWritten) {
  MemorySettingsStore store;
  DayFigures figures;
  figures.AddPlan(2);
  figures.turnedAway = 3;
  figures.AddCash(CashKind::Boxes, -120);
  // The last argument is the state to compare with. Against empty figures only the three nonzero
  // values differ, hence exactly three keys.
  figures.Save(store, keys::StatsToday, DayFigures{});
  EXPECT_EQ(store.Size(), 3u);
  EXPECT_EQ(store.GetInt("ih.stats.today.plan2"), 1);
  EXPECT_EQ(store.GetInt("ih.stats.today.turnedAway"), 3);
  EXPECT_EQ(store.GetInt("ih.stats.today.cash.boxes"), -120);

  const DayFigures back = DayFigures::Load(store, keys::StatsToday);
  EXPECT_EQ(back.plans[2], 1);
  EXPECT_EQ(back.turnedAway, 3);
  EXPECT_EQ(back.Of(CashKind::Boxes), -120);
  // Today's and all-time figures keep apart.
  EXPECT_EQ(DayFigures::Load(store, keys::StatsAll).Memberships(), 0);
}

TEST(DayFigures, AFigureStoredAsAnotherTypeReadsAsNone) {
  MemorySettingsStore store;
  store.SetString("ih.stats.all.plan0", "lots");
  // A stored 99.5 must read as 0, not be cut down to 99.
  store.SetFloat("ih.stats.all.cash.membership", 99.5f);
  const DayFigures figures = DayFigures::Load(store, keys::StatsAll);
  EXPECT_EQ(figures.plans[0], 0);
  EXPECT_EQ(figures.Of(CashKind::Membership), 0);
}

}  // namespace
}  // namespace ih::test

// The report of the day in a running gym: the wallet's changes added up by kind, the desk's and
// the machines' reports, the game day that starts today's figures again, the hourly samples of
// the plot, and stored values that cannot be right.
#include "core/gym_report.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/report_keys.h"
#include "core/wallet.h"
#include "customers/gym_scene.h"

namespace ih::test {
namespace {

class GymReportTest : public ::testing::Test {
 protected:
  std::unique_ptr<GymScene> gym;
  GymReport* report = nullptr;

  void Start(const std::function<void(SettingsStore&)>& before = {}) {
    gym.reset();  // the scene before goes first, as a restart does
    gym = std::make_unique<GymScene>(GymOptions{}, [&](World& w) {
      if (before) before(*w.Settings());
      report = &w.Create("GymReport").Add<GymReport>();
    });
    gym->gm->YourCash = 1000;
  }
  SettingsStore& Store() { return gym->store; }
};

TEST_F(GymReportTest, TheWalletsChangesAddUpByKindTodayAndAllTime) {
  Start();
  wallet::Earn(*gym->gm, 160, CashKind::Membership);
  wallet::Charge(*gym->gm, 450, CashKind::Machines);
  wallet::Charge(*gym->gm, 50, CashKind::TurnedAway);
  // Cash set outright was neither earned nor spent.
  wallet::Set(*gym->gm, 5000);
  GymReport::RecordPlan(1);
  GymReport::RecordTurnedAway();
  GymReport::RecordProteinSale();
  for (const DayFigures* figures : {&report->Today(), &report->AllTime()}) {
    EXPECT_EQ(figures->Earned(), 160);
    EXPECT_EQ(figures->Spent(), 500);
    EXPECT_EQ(figures->plans[1], 1);
    EXPECT_EQ(figures->turnedAway, 1);
    EXPECT_EQ(figures->proteinSales, 1);
  }
  // Stored at the report's frame step, after the writes of the sale itself.
  EXPECT_FALSE(Store().HasKey("ih.stats.today.plan1"));
  gym->Step();
  EXPECT_EQ(Store().GetInt("ih.stats.today.plan1"), 1);
  EXPECT_EQ(Store().GetInt("ih.stats.all.cash.machines"), -450);
  EXPECT_FALSE(Store().HasKey("ih.stats.all.cash.setOutright"));
}

TEST_F(GymReportTest, TheNextGameDayStartsTodaysFiguresAgainAndKeepsTheAllTimeOnes) {
  const float dayEnds = 24 * 60 * GymReport::kSecondsPerGameMinute;
  Start([&](SettingsStore& store) {
    store.SetFloat(keys::StatsClock, dayEnds - 0.5f);
    store.SetInt("ih.stats.today.plan0", 4);
    store.SetInt("ih.stats.all.plan0", 9);
  });
  EXPECT_EQ(report->Day(), 1);
  EXPECT_EQ(report->Today().plans[0], 4);
  gym->Seconds(1.0f);
  EXPECT_EQ(report->Day(), 2);
  EXPECT_EQ(report->Today().plans[0], 0);
  EXPECT_EQ(report->AllTime().plans[0], 9);
  EXPECT_EQ(Store().GetInt(keys::StatsDay), 2);
  EXPECT_EQ(Store().GetInt("ih.stats.today.plan0"), 0);
}

TEST_F(GymReportTest, EveryGameHourTakesASampleAndThePlotKeepsTheLastOnes) {
  const float hour = 60 * GymReport::kSecondsPerGameMinute;
  Start([&](SettingsStore& store) {
    store.SetFloat(keys::StatsClock, 3 * hour - 0.5f);
    store.SetInt(keys::StatsSamples, GymReport::kSamples);
    for (int i = 0; i < GymReport::kSamples; ++i) store.SetInt(keys::StatsCash(i), i);
  });
  gym->gm->Level = 1;
  gym->gm->Point = 20;
  gym->Seconds(1.0f);
  const auto& samples = report->Samples();
  ASSERT_EQ(static_cast<int>(samples.size()), GymReport::kSamples);
  EXPECT_EQ(samples.front().cash, 1);  // the oldest went
  EXPECT_EQ(samples.back().cash, 1000);
  EXPECT_EQ(samples.back().points, 170);
  EXPECT_EQ(Store().GetInt(keys::StatsCash(GymReport::kSamples - 1)), 1000);
}

TEST_F(GymReportTest, StoredValuesThatCannotBeRightReadAsAFreshStart) {
  struct Case {
    float clock;
    int samples;
  };
  for (const Case& c : {Case{std::nanf(""), 99}, Case{-30.0f, -4}, Case{1.0e12f, 3}}) {
    SCOPED_TRACE(c.clock);
    Start([&](SettingsStore& store) {
      store.SetFloat(keys::StatsClock, c.clock);
      store.SetInt(keys::StatsSamples, c.samples);
    });
    EXPECT_EQ(report->Day(), 1);
    EXPECT_LE(static_cast<int>(report->Samples().size()), GymReport::kSamples);
  }
}

TEST(GymReportDays, ADayIsTwentyFourGameHoursFromDayOne) {
  const float minute = GymReport::kSecondsPerGameMinute;
  EXPECT_EQ(GymReport::DayOf(0.0f), 1);
  EXPECT_EQ(GymReport::DayOf((24 * 60 + 5) * minute), 2);
  EXPECT_EQ(GymReport::DayOf((24 * 60 - 1) * minute), 1);
}

}  // namespace
}  // namespace ih::test

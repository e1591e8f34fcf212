#pragma once
// The report of the day: what the gym did today and since the game began (memberships by plan,
// customers turned away, protein sales, cash earned and spent by what it was for) and samples of
// the cash and the points every game hour for the plot. Everything is kept in the settings store
// as it changes, so the report survives a restart; New game erases it with the rest of the game.
//
// The game's clock is the game time played in the game scene: a second of it is a game minute,
// so a game hour is a minute of play and a game day 24 minutes. It runs on scaled time, so the
// pause holds it, and it never reads the device's clock: the same play gives the same report,
// and a phone's date changes nothing. "Today" is the current game day; its figures start again
// at 0 when the next day begins.

#include <string>
#include <vector>

#include "core/day_figures.h"
#include "platform/core/object.h"

namespace ih {

class GymReport : public ComponentOf<GymReport> {
 public:
  static constexpr const char* kTypeName = "GymReport";
  static Ref<GymReport> Report;
  static constexpr float kSecondsPerGameMinute = 1.0f;
  static constexpr int kMinutesPerHour = 60;
  static constexpr int kHoursPerDay = 24;
  // The plot shows this many game hours.
  static constexpr int kSamples = 12;

  struct Sample {
    int cash = 0;
    int points = 0;  // every point ever earned: the level's worth and those toward the next
  };

  // What the desk, the machines and the bar report; nothing happens without a report in the scene.
  static void RecordPlan(int plan);
  static void RecordTurnedAway();
  static void RecordProteinSale();

  const DayFigures& Today() const { return today_; }
  const DayFigures& AllTime() const { return all_; }
  const std::vector<Sample>& Samples() const { return samples_; }
  float Clock() const { return clock_; }
  int Day() const { return DayOf(clock_); }
  static int DayOf(float clock);
  // "Day 2, 14:05" in the current language.
  std::string TimeText(float clock) const;

  void Fields(FieldVisitor& v) override;

 protected:
  void OnCreate() override;
  void OnDisable() override;
  void OnFrame() override;

 private:
  // One more of a count, today and all time.
  static void Count(int DayFigures::*figure);
  void Load();
  void SaveFigures();
  void StoreFigures();
  void HearCash(CashKind kind, int change);
  void TakeSample(bool store);
  void SaveSamples();
  void StartDay(int day);

  // Figures changed since they were last stored: written once at the report's frame step, so a
  // purchase's own writes come first and a busy frame writes the figures once.
  bool unsaved_ = false;
  DayFigures today_;
  DayFigures all_;
  DayFigures storedToday_;  // what the store holds of them
  DayFigures storedAll_;
  std::vector<Sample> samples_;
  float clock_ = 0.0f;
  int day_ = 0;
};

}  // namespace ih

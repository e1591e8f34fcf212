// Index: creation; what is reported; the clock and the samples; the store; fields.
#include "core/gym_report.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "core/game_manager.h"
#include "core/report_keys.h"
#include "platform/core/saturating.h"
#include "platform/core/world.h"
#include "platform/i18n/localization.h"
#include "platform/i18n/placeholders.h"
#include "platform/settings/settings_store.h"

namespace ih {

Ref<GymReport> GymReport::Report;

namespace {

constexpr const char* kTermGameTime = "Game time";

float SecondsPerHour() {
  return GymReport::kSecondsPerGameMinute * static_cast<float>(GymReport::kMinutesPerHour);
}

float SecondsPerDay() {
  return SecondsPerHour() * static_cast<float>(GymReport::kHoursPerDay);
}

// A stored clock that is not a sane number starts the game's clock again rather than the day.
float SaneClock(float stored) {
  return std::isfinite(stored) && stored >= 0.0f && stored < 1.0e9f ? stored : 0.0f;
}

}  // namespace

// ---- Creation --------------------------------------------------------------------------------

void GymReport::OnCreate() {
  if (!Report) Report = this;
  Load();
  wallet::SetListener([self = Ref<GymReport>(this)](CashKind kind, int change) {
    if (GymReport* report = self.Get()) report->HearCash(kind, change);
  });
}

void GymReport::OnDisable() {
  if (Report.Get() == this) wallet::SetListener({});
}

// ---- What is reported ------------------------------------------------------------------------

void GymReport::RecordPlan(int plan) {
  GymReport* report = Report.Get();
  if (!report) return;
  report->today_.AddPlan(plan);
  report->all_.AddPlan(plan);
  report->SaveFigures();
}

void GymReport::RecordTurnedAway() {
  Count(&DayFigures::turnedAway);
}

void GymReport::RecordProteinSale() {
  Count(&DayFigures::proteinSales);
}

void GymReport::Count(int DayFigures::*figure) {
  GymReport* report = Report.Get();
  if (!report) return;
  report->today_.*figure = SaturatingAdd(report->today_.*figure, 1);
  report->all_.*figure = SaturatingAdd(report->all_.*figure, 1);
  report->SaveFigures();
}

void GymReport::HearCash(CashKind kind, int change) {
  // Cash set outright (a script, a tool) was neither earned nor spent.
  if (kind == CashKind::Set) return;
  today_.AddCash(kind, change);
  all_.AddCash(kind, change);
  SaveFigures();
}

// ---- The clock and the samples ---------------------------------------------------------------

int GymReport::DayOf(float clock) {
  return 1 + static_cast<int>(std::floor(SaneClock(clock) / SecondsPerDay()));
}

std::string GymReport::TimeText(float clock) const {
  const float inDay = std::fmod(SaneClock(clock), SecondsPerDay());
  const int minutes = static_cast<int>(inDay / kSecondsPerGameMinute);
  char time[8];
  std::snprintf(time, sizeof time, "%02d:%02d", (minutes / kMinutesPerHour) % kHoursPerDay,
                minutes % kMinutesPerHour);
  Localization* localization = GetWorld().GetLocalization();
  const std::string words = localization ? localization->Text(kTermGameTime) : kTermGameTime;
  return FillPlaceholders(words, std::vector<std::string>{std::to_string(DayOf(clock)), time});
}

void GymReport::OnFrame() {
  // The plot starts from where the game stands when it is first played; that sample is stored
  // with the first game hour's, so continuing a game writes nothing of its own at once.
  if (samples_.empty()) TakeSample(false);
  const float before = clock_;
  clock_ += GetWorld().GetTime().DeltaTime();
  if (std::floor(clock_ / SecondsPerHour()) != std::floor(before / SecondsPerHour())) TakeSample(true);
  if (DayOf(clock_) != day_) StartDay(DayOf(clock_));
  if (unsaved_) StoreFigures();
}

void GymReport::TakeSample(bool store) {
  const GameManager* gm = GameManager::GM.Get();
  if (!gm) return;
  const int points = SaturatingAdd(
      static_cast<int>(std::min<long long>(1LL * gm->Level * GameManager::kPointsPerLevel, INT32_MAX)),
      gm->Point);
  samples_.push_back(Sample{gm->YourCash, points});
  if (static_cast<int>(samples_.size()) > kSamples) samples_.erase(samples_.begin());
  if (store) SaveSamples();
}

void GymReport::StartDay(int day) {
  day_ = day;
  today_ = {};
  GetWorld().Settings()->SetInt(keys::StatsDay, day_);
  SaveFigures();
}

// ---- The store -------------------------------------------------------------------------------

void GymReport::Load() {
  const SettingsStore& store = *GetWorld().Settings();
  clock_ = SaneClock(store.GetFloat(keys::StatsClock, 0.0f));
  day_ = store.GetInt(keys::StatsDay, DayOf(clock_));
  today_ = storedToday_ = DayFigures::Load(store, keys::StatsToday);
  all_ = storedAll_ = DayFigures::Load(store, keys::StatsAll);
  // Any stored count is read as far as it fits the plot; a bad one reads as none.
  const int count = std::clamp(store.GetInt(keys::StatsSamples, 0), 0, kSamples);
  samples_.clear();
  for (int i = 0; i < count; ++i)
    samples_.push_back(Sample{store.GetInt(keys::StatsCash(i), 0), store.GetInt(keys::StatsPoints(i), 0)});
}

void GymReport::SaveFigures() {
  unsaved_ = true;
}

void GymReport::StoreFigures() {
  unsaved_ = false;
  SettingsStore& store = *GetWorld().Settings();
  store.SetFloat(keys::StatsClock, clock_);
  today_.Save(store, keys::StatsToday, storedToday_);
  all_.Save(store, keys::StatsAll, storedAll_);
  storedToday_ = today_;
  storedAll_ = all_;
}

void GymReport::SaveSamples() {
  SettingsStore& store = *GetWorld().Settings();
  // The clock goes with what it dates (the figures, the samples): a game left standing writes
  // nothing, and a restart goes on from the last hour or figure at the latest.
  store.SetFloat(keys::StatsClock, clock_);
  store.SetInt(keys::StatsSamples, static_cast<int>(samples_.size()));
  for (std::size_t i = 0; i < samples_.size(); ++i) {
    store.SetInt(keys::StatsCash(static_cast<int>(i)), samples_[i].cash);
    store.SetInt(keys::StatsPoints(static_cast<int>(i)), samples_[i].points);
  }
}

// ---- Fields ----------------------------------------------------------------------------------

void GymReport::Fields(FieldVisitor&) {}

}  // namespace ih

// The kill campaign's own checks must catch what they are there to catch: a half-saved action
// breaks an invariant, two different states never share a digest, and a log line cut short by a
// kill is passed over without losing the lines after it.

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "kill_campaign/campaign_invariants.h"
#include "kill_campaign/commit_log.h"
#include "kill_campaign/state_digest.h"
#include "platform/settings/memory_settings_store.h"
#include "platform/settings/settings_test_support.h"

namespace ih::campaign {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// One saved game and the verdict expected on it.
struct SavedState {
  const char* what;
  // A key not listed is absent from the store rather than zero, so a row is made half-saved by
  // leaving out what the lost write would have held.
  std::vector<std::pair<const char*, int>> keys;
  const char* broken;  // the start of the one invariant broken, or null when all hold
};

// Each row gets a store of its own, so no key of one state reaches the next.
MemorySettingsStore StoreOf(const SavedState& state) {
  MemorySettingsStore store;
  for (const auto& [key, value] : state.keys) store.SetInt(key, value);
  return store;
}

// Each row is judged by itself, without the state before it. The amounts follow the campaign's
// prices: both purchases, three plans and one customer turned away make 1000 - 450 - 80 + 3 * 150
// - 50 = 870 cash and 10 + 14 + 4 + 3 = 31 points. A broken row leaves out or repeats part of an
// action: 850 cash with 25 points is the treadmill's 550 plus two payments of 150 for a single
// point.
TEST(CampaignInvariants, HoldForWholeActionsAndBreakForHalfSavedOnes) {
  // Keys such as GargbageCounter must stay spelled this way: corrected here alone, the row with a
  // count and no item would no longer break its invariant.
  const SavedState states[] = {
      {"no game yet", {}, nullptr},
      {"a new game", {{"cash", 4000}}, nullptr},
      {"the gate bought", {{"cash", 1000}, {"FirstInstal", 1}, {"Level", 1}, {"Points", 10}}, nullptr},
      {"two items thrown",
       {{"cash", 1000},
        {"FirstInstal", 1},
        {"Level", 1},
        {"Points", 12},
        {"GargbageCounter", 2},
        {"GarbageIndex3", 1},
        {"GarbageIndex7", 1}},
       nullptr},
      {"the cash taken, the gate not there", {{"cash", 1000}}, "no cash taken"},
      {"the gate there, its level not", {{"cash", 1000}, {"FirstInstal", 1}}, "points and level"},
      {"counted, its item not saved",
       {{"cash", 1000}, {"FirstInstal", 1}, {"Level", 1}, {"Points", 10}, {"GargbageCounter", 1}},
       "the garbage counter"},
      {"a window saved, its count not",
       {{"cash", 1000}, {"FirstInstal", 1}, {"Level", 1}, {"Points", 11}, {"windowIndex2", 1}},
       "the window counter"},
      // The gym at work, past the gate: 1000 cash and 10 points before these.
      {"a treadmill bought",
       {{"cash", 550},
        {"FirstInstal", 1},
        {"Level", 1},
        {"Points", 24},
        {"EquipmentPositionIndex00", 1},
        {"EquipmentTotalBuy", 1}},
       nullptr},
      {"a treadmill and a mat bought, three plans sold, one customer turned away",
       {{"cash", 870},
        {"FirstInstal", 1},
        {"Level", 1},
        {"Points", 31},
        {"EquipmentPositionIndex00", 1},
        {"EquipmentTotalBuy", 1},
        {"EquipmentPositionIndex20", 1},
        {"MateTotalBuy", 1}},
       nullptr},
      {"the treadmill paid for and its points given, nothing of it saved",
       {{"cash", 550}, {"FirstInstal", 1}, {"Level", 1}, {"Points", 24}},
       "no cash taken"},
      {"a total saved without its position",
       {{"cash", 1000}, {"FirstInstal", 1}, {"Level", 1}, {"Points", 10}, {"MateTotalBuy", 1}},
       "no mat position key"},
      {"the treadmill there, its total not",
       {{"cash", 550}, {"FirstInstal", 1}, {"Level", 1}, {"Points", 24}, {"EquipmentPositionIndex00", 1}},
       "no machine position key"},
      {"the mat there, its total not",
       {{"cash", 920}, {"FirstInstal", 1}, {"Level", 1}, {"Points", 14}, {"EquipmentPositionIndex20", 1}},
       "no mat position key"},
      {"the treadmill there, not paid for",
       {{"cash", 1000},
        {"FirstInstal", 1},
        {"Level", 1},
        {"Points", 24},
        {"EquipmentPositionIndex00", 1},
        {"EquipmentTotalBuy", 1}},
       "no cash taken"},
      {"a sale paid twice",
       {{"cash", 850},
        {"FirstInstal", 1},
        {"Level", 1},
        {"Points", 25},
        {"EquipmentPositionIndex00", 1},
        {"EquipmentTotalBuy", 1}},
       "no cash taken"},
      {"a sale paid, its point not saved",
       {{"cash", 700},
        {"FirstInstal", 1},
        {"Level", 1},
        {"Points", 24},
        {"EquipmentPositionIndex00", 1},
        {"EquipmentTotalBuy", 1}},
       "no cash taken"},
      {"the treadmill's points not given",
       {{"cash", 550},
        {"FirstInstal", 1},
        {"Level", 1},
        {"Points", 10},
        {"EquipmentPositionIndex00", 1},
        {"EquipmentTotalBuy", 1}},
       "points and level"},
  };
  for (const SavedState& state : states) {
    SCOPED_TRACE(state.what);
    const std::vector<std::string> broken = BrokenInvariants(StoreOf(state));
    if (!state.broken) {
      EXPECT_THAT(broken, IsEmpty());
    } else {
      // Exactly one entry is allowed, so a second invariant reporting the same damage fails the
      // row too. Only the start is compared, which leaves the rest of the message free to carry
      // details.
      EXPECT_THAT(broken, ElementsAre(testing::StartsWith(state.broken)));
    }
  }
}

// This rule compares two moments instead of one saved state: BrokenEarning takes cash and points
// before and after a frame and answers with an empty text when the change is allowed. From 1000
// cash and 10 points, 1200 with 12 is two sales at 100 each, while 1200 with 11 puts 200 on one
// point. A fall in cash passes whether points are gained or stay the same.
TEST(CampaignInvariants, AFrameRaisesTheCashOnlyByAPlanPriceForEachPoint) {
  const struct {
    const char* what;
    // Cash comes first in each pair, then points.
    Earnings before, after;
    bool holds;
  } frames[] = {
      {"nothing earned", {1000, 10}, {1000, 10}, true},
      {"a plan sold", {1000, 10}, {1100, 11}, true},
      {"two plans sold in one frame", {1000, 10}, {1200, 12}, true},
      {"a treadmill bought", {1000, 10}, {550, 18}, true},
      {"a customer turned away", {1000, 10}, {950, 10}, true},
      {"a plan sold as the level rises", {1000, 159}, {1100, 160}, true},
      {"a sale paid twice", {1000, 10}, {1200, 11}, false},
      {"a sale paid without its point", {1000, 10}, {1100, 10}, false},
      {"cash from nowhere, points lost", {1000, 10}, {1100, 5}, false},
  };
  for (const auto& frame : frames) {
    SCOPED_TRACE(frame.what);
    // A frame that breaks the rule must give some message, but its wording is not checked.
    EXPECT_EQ(BrokenEarning(frame.before, frame.after).empty(), frame.holds)
        << BrokenEarning(frame.before, frame.after);
  }
}

TEST(StateDigest, TellsApartAnyChangeOfKeyTypeOrValueAndReadsBackFromItsText) {
  // Store 0 stays empty, and the others differ from store 1 in one respect each: the value's type
  // (2 and 3), the value (4) or the letter case of the key (5).
  std::vector<MemorySettingsStore> stores(6);
  stores[1].SetInt("cash", 1);
  stores[2].SetFloat("cash", 1.0f);
  stores[3].SetString("cash", "1");
  stores[4].SetInt("cash", 2);
  stores[5].SetInt("Cash", 1);
  // Starting j at i + 1 compares each of the 15 pairs once and never a store with itself.
  for (std::size_t i = 0; i < stores.size(); ++i)
    for (std::size_t j = i + 1; j < stores.size(); ++j)
      EXPECT_NE(DigestOf(stores[i].All()), DigestOf(stores[j].All())) << i << " and " << j;

  // Two NaNs with different bits, the second with its sign turned. A digest over the raw bits
  // would tell them apart, and a state would then seem changed after being saved and loaded.
  MemorySettingsStore nan;
  nan.SetFloat("f", std::numeric_limits<float>::quiet_NaN());
  MemorySettingsStore otherNan;
  otherNan.SetFloat("f", -std::nanf("7"));
  EXPECT_EQ(DigestOf(nan.All()), DigestOf(otherNan.All())) << "the file gives back one NaN for all";

  // A digest must survive the way to text and back; a text that Parse refuses gives nullopt, which
  // no caller can mistake for a digest.
  const StateDigest digest = DigestOf(stores[1].All());
  EXPECT_EQ(StateDigest::Parse(digest.Text()), digest);
  EXPECT_EQ(StateDigest::Parse("0123/1"), std::nullopt);
}

// Writer and reader share one file, the first through a descriptor and the second by its path. The
// reader keeps its place between calls, so each ReadNew hands over only what was added since the
// last.
TEST(CommitLog, ALineCutShortByAKillIsPassedOverAndTheNextLifesLinesStillRead) {
  settings_test::TempDir dir;
  const std::filesystem::path file = dir.Path() / "kill-campaign.log";
  // O_APPEND puts every write at the file's end, so the writer's records and the raw write below
  // follow one another.
  const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  ASSERT_GE(fd, 0);
  const CommitLogWriter writer(fd);
  CommitLogReader reader(file);
  // Neither part is zero, so a part lost on the way through the file would show when the digests
  // are compared.
  const StateDigest digest{0xabcdefULL, 3};
  ASSERT_TRUE(writer.Write({'O', 1, 0, digest, {}}));
  ASSERT_TRUE(writer.Write({'C', 1, 42, digest, {}}));
  // Frame 43 is written by hand without its last three bytes, as a process killed in the middle of
  // a write would leave it.
  const std::string whole = FormatRecord({'C', 1, 43, digest, {}});
  ASSERT_EQ(write(fd, whole.data(), whole.size() - 3), static_cast<ssize_t>(whole.size() - 3));

  std::vector<LogRecord> first = reader.ReadNew();
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[1].kind, 'C');
  EXPECT_EQ(first[1].frame, 42);
  EXPECT_EQ(first[1].digest, digest);
  // The cut line counts as torn already at this read, before anything follows it.
  EXPECT_EQ(reader.TornLines(), 1);

  // Life 2 goes on in the same file right behind the cut bytes, which must not swallow its first
  // record.
  ASSERT_TRUE(writer.Write({'S', 2, 0, {}, "throw garbage 3"}));
  // The spaces, colons and brackets check that free text comes back whole.
  const std::string why = "carry the bag out: expect shown TrashBag: found hidden (a template)";
  ASSERT_TRUE(writer.Write({'P', 2, 0, {}, why}));
  std::vector<LogRecord> second = reader.ReadNew();
  close(fd);
  // Two again: neither the records already read nor the remains of frame 43 may turn up.
  ASSERT_EQ(second.size(), 2u);
  EXPECT_EQ(second[0].life, 2);
  EXPECT_EQ(second[0].text, "throw garbage 3");
  EXPECT_EQ(second[1].kind, 'P');
  EXPECT_EQ(second[1].text, why);
}

}  // namespace
}  // namespace ih::campaign

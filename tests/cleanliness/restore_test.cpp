/*
 * Seeds the store with saved progress, or earns it by cleaning, then builds the scene and checks
 * what the manager restores. Each item has its own saved flag, GarbageIndexN or windowIndexN,
 * while the totals GargbageCounter and WCounter are saved separately and decide which tutorial
 * message appears. Seeding has to come before Start(), because the manager reads the store while
 * the scene comes up.
 */
#include <gtest/gtest.h>

#include "cleaning_fixture.h"

namespace ih::test {
namespace {

using RestoreTest = CleaningFixture;

struct RestoreCase {
  const char* name;
  std::vector<int> cleanedGarbage;
  std::vector<int> removedCovers;
  std::vector<int> expectedGarbage;
  std::vector<int> expectedCovers;
};

TEST_F(RestoreTest, SpawnsOnlyWhatIsStillDirtyAtItsPlace) {
  const RestoreCase cases[] = {
      {"new game", {}, {}, {0, 1, 2, 3, 4}, {0, 1, 2, 3}},
      {"item 3 cleaned", {3}, {}, {0, 1, 2, 4}, {0, 1, 2, 3}},
      {"items 0 and 3, cover 1", {0, 3}, {1}, {1, 2, 4}, {0, 2, 3}},
      {"all cleaned", {0, 1, 2, 3, 4}, {0, 1, 2, 3}, {}, {}},
  };
  for (const RestoreCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The store outlives the world, so without this the flags of one case would still be set in
    // the next.
    store.inner.DeleteAll();
    for (int i : c.cleanedGarbage) store.SetInt("GarbageIndex" + std::to_string(i), 1);
    for (int i : c.removedCovers) store.SetInt("windowIndex" + std::to_string(i), 1);
    Start({.garbageItems = 5, .windows = 4});

    EXPECT_EQ(Indices(StartingGarbage()), c.expectedGarbage);
    EXPECT_EQ(Indices(Covers()), c.expectedCovers);
    for (Garbage* item : StartingGarbage()) {
      EXPECT_EQ(item->GetObject().Parent(), garbageParent);
      // Looked up by Index, not by position in the list. With item 3 cleaned, the fourth live item
      // has Index 4 and must lie at place 4, not move up into the gap.
      EXPECT_EQ(item->GetObject().Position(), cleaner->GarbagePosition[item->Index]->Position());
      EXPECT_EQ(cleaner->Garbageindx[item->Index], 0);
    }
    for (Garbage* item : Covers()) {
      EXPECT_EQ(item->GetObject().Parent(), windowParent);
      EXPECT_EQ(item->GetObject().Position(), cleaner->windowPosition[item->Index]->Position());
    }
    for (int i : c.cleanedGarbage) EXPECT_EQ(cleaner->Garbageindx[i], 1);
    for (int i : c.removedCovers) EXPECT_EQ(cleaner->windowindexLock[i], 1);
  }
}

// A term and a plain text are separate fields of a text object, so each case states both. The
// request for the garbage sets the tutorial panel's plain text and leaves its term empty.
struct StartMessageCase {
  const char* name;
  int garbageCleaned, windowsCleaned, tutorialDone;
  bool notificationShown, tutorialShown;
  std::string notificationTerm, tutorialTerm, tutorialPlainText;
};

TEST_F(RestoreTest, StartShowsTheTutorialStepTheSavedCountersReach) {
  // Measured against the default layout of 3 garbage items and 2 windows: 3 and 1 means the
  // garbage is done and a window is left, while 2 and 2 means one garbage item is left.
  const StartMessageCase cases[] = {
      {"new game shows nothing", 0, 0, 0, false, false, "", "", ""},
      {"garbage done, windows left", 3, 1, 0, true, true, "Remove cover on windows",
       "Remove cover on windows", ""},
      {"windows done, garbage left", 2, 2, 0, true, true, "Clean the garbage", "", "Clean the garbage"},
      {"tutorial over shows nothing", 3, 2, 1, false, false, "", "", ""},
  };
  for (const StartMessageCase& c : cases) {
    SCOPED_TRACE(c.name);
    store.inner.DeleteAll();
    // Only the totals are seeded, not the flags of single items, so the message has to follow from
    // the totals alone.
    store.SetInt("GargbageCounter", c.garbageCleaned);
    store.SetInt("WCounter", c.windowsCleaned);
    if (c.tutorialDone) store.SetInt("tutrialComplete", 1);
    Start();

    EXPECT_EQ(cleaner->Gcounter, c.garbageCleaned);
    EXPECT_EQ(cleaner->WCounter, c.windowsCleaned);
    EXPECT_EQ(notification->ActiveSelf(), c.notificationShown);
    EXPECT_EQ(tutorialPanel->ActiveSelf(), c.tutorialShown);
    EXPECT_EQ(notificationText->Term(), c.notificationTerm);
    EXPECT_EQ(tutorialText->Term(), c.tutorialTerm);
    EXPECT_EQ(tutorialText->text, c.tutorialPlainText);
  }
}

TEST_F(RestoreTest, RestartAfterCleaningOneItemLeavesItCleanAndCounted) {
  Start({.garbageItems = 5, .windows = 4});
  Throw(*StartingGarbage()[3]);
  EXPECT_EQ(store.GetInt("GarbageIndex3", 0), 1);
  EXPECT_EQ(store.GetInt("GargbageCounter", 0), 1);

  Start({.garbageItems = 5, .windows = 4});
  EXPECT_EQ(Indices(StartingGarbage()), (std::vector<int>{0, 1, 2, 4}));
  EXPECT_EQ(cleaner->Gcounter, 1);
  // The place counters and the bin's count belong to one visit. The throw above put the bin's
  // count at 1, and the restart must not carry it over.
  EXPECT_EQ(cleaner->RGarabgeCounter + cleaner->Fcounter + cleaner->Scounter + cleaner->counter, 0);
}

TEST_F(RestoreTest, ListsShorterThanTheTemplatesAreSkippedWithAMessage) {
  Start({.garbageItems = 3});
  // A designer's scene with a place missing: the item without a place stays out, no crash.
  cleaner->GarbagePosition.pop_back();
  // Dirt() returns its own list, so destroying items while looping over it is fine. The frame
  // after it lets them go, so the second restore is not mixed up with items from the first.
  for (Garbage* item : Dirt()) world->Destroy(item->GetObject());
  Frames(*world, 1);
  cleaner->GetValueFromGarage();
  // Three templates but two places: items 0 and 1 come back, and item 2 is reported in the log.
  EXPECT_EQ(Indices(StartingGarbage()), (std::vector<int>{0, 1}));
  EXPECT_TRUE(
      world->GetLog().Contains("GarbageIndex2 has no template or place in the scene; it is not restored"));
}

}  // namespace
}  // namespace ih::test

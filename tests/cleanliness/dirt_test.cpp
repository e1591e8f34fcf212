#include <gtest/gtest.h>

#include <functional>

#include "cleaning_fixture.h"
#include "platform/core/field_check.h"

namespace ih::test {
namespace {

using DirtTest = CleaningFixture;

struct SpawnerCase {
  const char* name;
  std::function<void(GarbageManager&)> spawn;
  int callsPerItem;
  int GarbageManager::*placeCounter;
  std::vector<Ref<Object>> GarbageManager::*places;
  const char* fullTerm;
};

TEST_F(DirtTest, EachKindFillsItsPlacesInOrderThenWarns) {
  const SpawnerCase cases[] = {
      {"footprints", &GarbageManager::FootSteps, 1, &GarbageManager::Fcounter,
       &GarbageManager::FootstepPosition, "Clean you gym Customer irritate"},
      {"shirts", &GarbageManager::shirt, 3, &GarbageManager::Scounter, &GarbageManager::Shirtposition,
       "Clean you gym Customer irritate"},
      {"random garbage", &GarbageManager::RandomGarbage, 1, &GarbageManager::RGarabgeCounter,
       &GarbageManager::RGarbagePosition, "Clean you shop Customer irritate"},
  };
  for (const SpawnerCase& c : cases) {
    SCOPED_TRACE(c.name);
    Start({.footprintPlaces = 2, .shirtPlaces = 2, .randomPlaces = 2});
    const std::size_t before = Dirt().size();
    for (int item = 0; item < 2; ++item) {
      for (int call = 0; call < c.callsPerItem; ++call) c.spawn(*cleaner);
      EXPECT_EQ(cleaner->*c.placeCounter, item + 1);
      Object& spawned = Dirt().back()->GetObject();
      EXPECT_EQ(spawned.Position(), (cleaner->*c.places)[item]->Position());
      EXPECT_EQ(spawned.Parent(), garbageParent);
    }
    EXPECT_FALSE(notification->ActiveSelf());
    // Places full: the calls before the deciding one say nothing, the deciding one warns.
    for (int call = 1; call < c.callsPerItem; ++call) c.spawn(*cleaner);
    EXPECT_FALSE(notification->ActiveSelf());
    c.spawn(*cleaner);
    EXPECT_TRUE(notification->ActiveSelf());
    EXPECT_EQ(notificationText->Term(), c.fullTerm);
    EXPECT_EQ(cleaner->*c.placeCounter, 2);
    EXPECT_EQ(Dirt().size(), before + 2);
  }
}

TEST_F(DirtTest, CountersStayWithinTheirPlaces) {
  Start({.footprintPlaces = 2, .randomPlaces = 2});
  // Wiping dirt that no spawner counted (placed by hand in a scene) cannot drive a counter below 0.
  Wipe(SpawnRough(*footprintTemplate));
  Throw(SpawnRough(*randomTemplate));
  EXPECT_EQ(cleaner->Fcounter, 0);
  EXPECT_EQ(cleaner->RGarabgeCounter, 0);

  // Whatever a scene or script leaves in a counter, a spawn never reads past the places.
  cleaner->Fcounter = -4;
  cleaner->FootSteps();
  EXPECT_EQ(cleaner->Fcounter, 1);
  EXPECT_EQ(Dirt().back()->GetObject().Position(), cleaner->FootstepPosition[0]->Position());
  cleaner->RGarabgeCounter = 7;
  const std::size_t before = Dirt().size();
  cleaner->RandomGarbage();
  EXPECT_EQ(Dirt().size(), before);
  EXPECT_EQ(notificationText->Term(), "Clean you shop Customer irritate");

  // A kind with no templates to draw from never reaches the game: the scene fails to load.
  cleaner->RGarbagePrefab.clear();
  EXPECT_EQ(CheckFieldRules(*cleaner),
            "GarbageManager.RGarbagePrefab: must not be empty; the game draws from it");
}

TEST_F(DirtTest, AnyCleanClearsTheWarning) {
  Start({.footprintPlaces = 1});
  cleaner->FootSteps();
  cleaner->FootSteps();
  ASSERT_TRUE(notification->ActiveSelf());
  Throw(*StartingGarbage()[0]);
  EXPECT_FALSE(notification->ActiveSelf());
}

TEST_F(DirtTest, RoughDirtVanishesWithTheScene) {
  Start();
  cleaner->FootSteps();
  cleaner->RandomGarbage();
  Start();
  EXPECT_EQ(Dirt().size(), StartingGarbage().size() + Covers().size());
  EXPECT_EQ(cleaner->Fcounter, 0);
  EXPECT_EQ(cleaner->RGarabgeCounter, 0);
}

}  // namespace
}  // namespace ih::test

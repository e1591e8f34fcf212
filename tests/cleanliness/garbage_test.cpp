#include <gtest/gtest.h>

#include "cleaning_fixture.h"

namespace ih::test {
namespace {

using GarbageTest = CleaningFixture;

struct DestroyCase {
  const char* name;
  int kind;  // 0 starting garbage, 1 window cover, 2 rough dirt
  const char* key;
  int garbageCount, windowLocks;
};

TEST_F(GarbageTest, DestroyRecordsOnceAndPaysEachTime) {
  const DestroyCase cases[] = {
      {"starting garbage", 0, "GarbageIndex1", 1, 0},
      {"window cover", 1, "windowIndex1", 0, 1},
      {"rough dirt", 2, nullptr, 0, 0},
  };
  for (const DestroyCase& c : cases) {
    SCOPED_TRACE(c.name);
    store.inner.DeleteAll();
    Start();
    Garbage& item = c.kind == 0   ? *StartingGarbage()[1]
                    : c.kind == 1 ? *Covers()[1]
                                  : SpawnRough(*randomTemplate);
    const int pointsBefore = gm->Point;
    item.Destroy();

    EXPECT_EQ(item.isDestroy, c.kind != 2);  // rough dirt is never recorded
    EXPECT_EQ(gm->Point, pointsBefore + 1);
    EXPECT_EQ(cleaner->Gcounter, c.garbageCount);
    EXPECT_EQ(cleaner->windowindexLock[1], c.windowLocks);
    if (c.key) {
      EXPECT_EQ(store.GetInt(c.key, 0), 1);
    } else {
      // Only the points move; rough dirt is never saved.
      EXPECT_FALSE(store.HasKey("GarbageIndex0"));
      EXPECT_FALSE(store.HasKey("windowIndex0"));
      EXPECT_FALSE(store.HasKey("GargbageCounter"));
    }

    // Pressed twice before the item is gone: nothing recorded or counted again (only the
    // point is written), and the warning is still cleared.
    notification->SetActive(true);
    const int writes = store.writes;
    item.Destroy();
    EXPECT_EQ(store.writes, writes + 1);
    EXPECT_EQ(store.GetInt("Points", 0), pointsBefore + 2);
    EXPECT_EQ(gm->Point, pointsBefore + 2);
    EXPECT_EQ(cleaner->Gcounter, c.garbageCount);
    EXPECT_FALSE(notification->ActiveSelf());
  }
}

TEST_F(GarbageTest, DestroyWithoutAManagerStillRecordsTheItem) {
  // A dirt item in a scene without the game's managers must not crash its cleaner.
  World bare;
  bare.SetSettings(&store);
  Garbage* item = nullptr;
  bare.Build([&](World& w) { item = &w.Create("Cover").Add<Garbage>(); });
  item->Window = true;
  item->Index = 2;
  item->Destroy();
  EXPECT_EQ(store.GetInt("windowIndex2", 0), 1);
}

}  // namespace
}  // namespace ih::test

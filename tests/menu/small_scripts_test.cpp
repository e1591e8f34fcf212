/*
 * Tests three small scripts and the float-to-int conversion that goes with them. The script tests
 * build a world, run one frame so that the scripts start, and read fields, log and store. For the
 * testing script the store outlives the world, so that values written under one world can be read
 * back by the next.
 */
#include "menu/small_scripts.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "platform/settings/memory_settings_store.h"
#include "support/probe.h"

namespace ih::test {
namespace {

struct Truncation {
  float value;
  int expected;
};

class TruncationTest : public ::testing::TestWithParam<Truncation> {};

TEST_P(TruncationTest, DropsTheFractionAndSaturatesOutsideTheRange) {
  EXPECT_EQ(TruncateTowardZero(GetParam().value), GetParam().expected) << GetParam().value;
}

// 2147483520 is the largest float below 2^31, so it must come through unchanged. Beyond the int
// range a plain cast is undefined in C++, which is why larger values stop at the limits and not a
// number gives 0.
INSTANTIATE_TEST_SUITE_P(Values, TruncationTest,
                         ::testing::Values(Truncation{3.5f, 3}, Truncation{-2.7f, -2}, Truncation{0.99f, 0},
                                           Truncation{-0.5f, 0}, Truncation{2147483520.0f, 2147483520},
                                           Truncation{3e9f, INT_MAX}, Truncation{-3e9f, INT_MIN},
                                           Truncation{-2147483648.0f, INT_MIN},
                                           Truncation{std::numeric_limits<float>::infinity(), INT_MAX},
                                           Truncation{-std::numeric_limits<float>::infinity(), INT_MIN},
                                           Truncation{std::numeric_limits<float>::quiet_NaN(), 0}));

TEST(NewBehaviourScript, LogsItsNumberWithoutTheFractionAtStart) {
  World world;
  NewBehaviourScript* script = nullptr;
  world.Build([&](World& w) {
    script = &w.Create("Script").Add<NewBehaviourScript>();
    script->n1 = -2.7f;
  });
  Frames(world, 1);
  // Cutting toward zero turns -2.7 into -2, where rounding down would give -3.
  EXPECT_EQ(script->n2, -2);
  EXPECT_TRUE(world.GetLog().Contains("-2"));
}

TEST(CarFuelTank, BecomesTheSingleInstanceAtStart) {
  World world;
  CarFuelTank* tank = nullptr;
  world.Build([&](World& w) { tank = &w.Create("Tank").Add<CarFuelTank>(); });
  // The object exists already, but the instance is set when the script starts and not when it is
  // created.
  EXPECT_FALSE(CarFuelTank::carFuelTank);
  Frames(world, 1);
  EXPECT_EQ(CarFuelTank::carFuelTank.Get(), tank);
}

struct TestingKeys : ::testing::Test {
  MemorySettingsStore store;
  std::unique_ptr<World> world;
  testing* lists = nullptr;

  // A fresh scene over the store, as a restart makes one.
  void Start() {
    world = std::make_unique<World>();
    world->SetSettings(&store);
    world->Build([&](World& w) {
      lists = &w.Create("DevTesting").Add<testing>();
      // Filled with -1 so that a 0 found after the start must have been loaded.
      lists->n.assign(6, -1);
      lists->n1.assign(2, -1);
    });
    Frames(*world, 1);
  }
  void Hold(const char* key) {
    FrameInput input;
    input.keysHeld = {key};
    world->Step(input, kFrame);
  }
};

TEST_F(TestingKeys, AnEmptyStoreLoadsZerosWithALogLineEach) {
  Start();
  EXPECT_EQ(lists->n, std::vector<int>(6, 0));
  EXPECT_EQ(lists->n1, std::vector<int>(2, 0));
  int working = 0;
  for (const std::string& line : world->GetLog().Lines()) working += line == "working";
  // One line for each element: six in the first list and two in the second.
  EXPECT_EQ(working, 8);
}

TEST_F(TestingKeys, HoldingEWritesListZerosKeysWhichTheNextStartReads) {
  Start();
  Hold("E");
  EXPECT_TRUE(world->GetLog().Contains("0  =    index"));
  // The key is made of the list number and the index, so set04 is element 4 of list 0. The default
  // of -1 tells a missing key from a stored number.
  EXPECT_EQ(store.GetInt("set04", -1), 4);
  EXPECT_FALSE(store.HasKey("set05"));
  Start();
  // Keys were written for indexes 0 to 4 only, so the sixth element finds none and loads as 0.
  EXPECT_EQ(lists->n, (std::vector<int>{0, 1, 2, 3, 4, 0}));
  EXPECT_EQ(lists->n1, std::vector<int>(2, 0));
}

TEST_F(TestingKeys, TheFirstHeldKeyOfEQRTDecides) {
  Start();
  FrameInput input;
  // T is listed first in the input, yet Q decides: the script's own order counts, not the order in
  // which the keys are given.
  input.keysHeld = {"T", "Q"};
  world->Step(input, kFrame);
  EXPECT_TRUE(world->GetLog().Contains("1  =    index"));
  EXPECT_FALSE(world->GetLog().Contains("3  =    index"));
  EXPECT_EQ(store.GetInt("set13", -1), 3);
  EXPECT_FALSE(store.HasKey("set30"));
}

}  // namespace
}  // namespace ih::test

/*
 * Holds RandomSource to recorded numbers, so that a seed keeps giving the same game. Sources are
 * built from fixed seeds and drawn from in order, which means that one extra or missing draw
 * inside Range shifts the values after it. A new algorithm that is just as random would therefore
 * still fail here.
 */
#include "platform/app/random_source.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace ih::test {
namespace {

// A seed is a game: the same draws on every compiler and standard library, and the same draws
// this game has always made from it (saved scripts and recorded scenarios rely on both).
struct Draws {
  std::uint32_t seed;
  int min;
  int maxExclusive;
  std::vector<int> expected;
};

TEST(RandomSource, ASeedGivesTheSameIntegersOnEveryPlatform) {
  const std::vector<Draws> cases = {
      {1, 0, 10, {4, 9, 7, 9, 0, 1, 3, 9}},
      {1, 0, 3, {1, 2, 2, 2, 0, 0, 0, 2}},
      {42, -5, 5, {-2, 2, 4, -4, 2, 2, 0, 0}},
      {7, 0, 1000000, {76308, 227339, 779918, 318972, 438409, 978222, 723465, 455584}},
      {2024,
       INT_MIN / 2,
       INT_MAX / 2,
       {189009731, 552232700, 427582767, 512705855, -669688563, 204258065, -979663650, 844062810}},
  };
  for (const Draws& c : cases) {
    RandomSource random(c.seed);
    std::vector<int> drawn;
    for (std::size_t i = 0; i < c.expected.size(); ++i) drawn.push_back(random.Range(c.min, c.maxExclusive));
    EXPECT_EQ(drawn, c.expected) << "seed " << c.seed << ", [" << c.min << ", " << c.maxExclusive << ")";
  }
}

TEST(RandomSource, IntegersStayInTheirRangeAndAnEmptyRangeGivesItsStart) {
  RandomSource random(3);
  EXPECT_EQ(random.Range(5, 5), 5);
  // An end below the start counts as an empty range too, and gives the start.
  EXPECT_EQ(random.Range(5, 2), 5);
  for (int i = 0; i < 2000; ++i) {
    // This range spans 4294967295 values, more than an int can hold, so its width cannot be worked
    // out in int without overflow.
    const int wide = random.Range(INT_MIN, INT_MAX);
    EXPECT_LT(wide, INT_MAX);
    const int narrow = random.Range(-3, 4);
    EXPECT_GE(narrow, -3);
    EXPECT_LT(narrow, 4);
  }
}

TEST(RandomSource, ASeedGivesTheSameFloatsOnEveryPlatform) {
  RandomSource random(5);
  const std::vector<float> expected = {2.22199321f, 2.05518007f, 2.87073231f, 2.83132792f};
  for (const float value : expected) EXPECT_FLOAT_EQ(random.Range(2.0f, 3.0f), value);
  EXPECT_EQ(random.Range(1.0f, 1.0f), 1.0f);
}

TEST(RandomSource, ReseedingStartsTheSameGameAgain) {
  RandomSource random(9);
  std::vector<int> first;
  for (int i = 0; i < 6; ++i) first.push_back(random.Range(0, 100));
  // Six draws have moved the state on; seeding must put it back completely for the same six to
  // follow.
  random.Seed(9);
  for (const int value : first) EXPECT_EQ(random.Range(0, 100), value);
}

}  // namespace
}  // namespace ih::test

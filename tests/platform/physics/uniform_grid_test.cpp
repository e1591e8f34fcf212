// The broad phase finds exactly the pairs and neighbours that testing everything against
// everything would, however boxes are sized and wherever they lie.
#include "platform/physics/uniform_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace ih {
namespace {

using Pairs = std::set<std::pair<std::uint32_t, std::uint32_t>>;

// The two lists run side by side: entry i of each belongs to the same item, and i is the number
// the grid hands to its callbacks. A pair is wanted when at least one of its two items is marked.
struct Scatter {
  std::vector<Aabb> boxes;
  std::vector<unsigned char> marked;
};

// Mostly small boxes over a gym-sized area, some straddling cell borders, some far outside it,
// a few long walls and one floor under everything.
Scatter MakeScatter(unsigned seed, int count) {
  // A fixed seed gives the same scatter on each run with the same standard library, so a failure
  // that names its seed can be repeated.
  std::mt19937 random(seed);
  std::uniform_real_distribution<float> place(-22.0f, 22.0f);
  std::uniform_real_distribution<float> extent(0.05f, 1.5f);
  std::uniform_int_distribution<int> kind(0, 19);
  Scatter scatter;
  for (int i = 0; i < count; ++i) {
    const int k = kind(random);
    // Heights are squeezed to about 2.2 either way, so boxes that are near each other in x and z
    // often overlap in y too.
    glm::vec3 center(place(random), place(random) * 0.1f, place(random));
    glm::vec3 half(extent(random), extent(random), extent(random));
    if (k == 0) half.x = 15.0f;                             // a long wall
    if (k == 1) center *= 50.0f;                            // far away
    if (k == 2) center = glm::round(center / 2.0f) * 2.0f;  // on cell corners
    scatter.boxes.push_back({center - half, center + half});
    // Marks the ten even kinds and kind 7, 11 of 20, so about 55 percent. Enough stay unmarked for
    // pairs of two unmarked boxes, which must be left out, to turn up.
    scatter.marked.push_back(k % 2 == 0 || k == 7 ? 1 : 0);
  }
  // The floor goes in last, so its index equals count. The test that moves boxes relies on this to
  // leave it alone.
  scatter.boxes.push_back({{-20.0f, -1.0f, -20.0f}, {20.0f, 0.0f, 20.0f}});
  scatter.marked.push_back(0);
  return scatter;
}

// The grid may name a pair either way round. With the smaller index first, (5, 3) and (3, 5) fall
// together into one entry.
Pairs Ordered(Pairs pairs) {
  Pairs ordered;
  for (auto [i, j] : pairs) ordered.insert({std::min(i, j), std::max(i, j)});
  return ordered;
}

TEST(UniformGrid, FindsEveryWantedOverlappingPairExactlyOnce) {
  for (unsigned seed : {1u, 2u, 3u, 4u}) {
    const Scatter scatter = MakeScatter(seed, 600);
    UniformGrid grid;
    grid.Build(scatter.boxes, scatter.marked);
    std::vector<std::pair<std::uint32_t, std::uint32_t>> found;
    grid.ForEachOverlappingPair([&](std::uint32_t i, std::uint32_t j) { found.push_back({i, j}); });
    Pairs expected;
    // Starting j at i + 1 visits each pair once with the smaller index first, the same form that
    // Ordered gives.
    for (std::uint32_t i = 0; i < scatter.boxes.size(); ++i)
      for (std::uint32_t j = i + 1; j < scatter.boxes.size(); ++j)
        if ((scatter.marked[i] || scatter.marked[j]) && scatter.boxes[i].Overlaps(scatter.boxes[j]))
          expected.insert({i, j});
    const Pairs unique = Ordered(Pairs(found.begin(), found.end()));
    // The list keeps repeats and the set does not, so a pair found twice, even the other way
    // round, makes the sizes differ.
    EXPECT_EQ(found.size(), unique.size()) << "a pair came out twice, seed " << seed;
    EXPECT_EQ(unique, expected) << "seed " << seed;
    // Guards against a scatter so sparse that the comparison above would pass on next to nothing.
    EXPECT_GT(expected.size(), 50u);
  }
}

TEST(UniformGrid, FindsEveryBoxNearARegionExactlyOnce) {
  const Scatter scatter = MakeScatter(7, 400);
  UniformGrid grid;
  grid.Build(scatter.boxes, scatter.marked);
  std::mt19937 random(11);
  std::uniform_real_distribution<float> place(-25.0f, 25.0f);
  std::uniform_real_distribution<float> extent(0.0f, 3.0f);
  for (int query = 0; query < 200; ++query) {
    const glm::vec3 center(place(random), 0.0f, place(random));
    const glm::vec3 half(extent(random), extent(random), extent(random));
    const Aabb region{center - half, center + half};
    std::vector<std::uint32_t> found;
    grid.ForEachNear(region, [&](std::uint32_t item) { found.push_back(item); });
    std::vector<std::uint32_t> expected;
    // Marks play no part here: a query must return unmarked boxes as well.
    for (std::uint32_t i = 0; i < scatter.boxes.size(); ++i)
      if (Touches(scatter.boxes[i], region)) expected.push_back(i);
    // Order is not checked in this test, but sorting keeps repeats, so a box reported twice still
    // fails the comparison.
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, expected) << "query " << query;
  }
}

TEST(UniformGrid, ARegionWiderThanTheIndexStillFindsEverything) {
  const Scatter scatter = MakeScatter(9, 50);
  UniformGrid grid;
  grid.Build(scatter.boxes, scatter.marked);
  std::size_t found = 0;
  // Far boxes lie at most about 22 * 50 = 1100 out, so this region covers them all. The count to
  // match is 51, the 50 boxes and the floor.
  grid.ForEachNear({glm::vec3(-1e4f), glm::vec3(1e4f)}, [&](std::uint32_t) { ++found; });
  EXPECT_EQ(found, scatter.boxes.size());
}

TEST(UniformGrid, BoxesRefiledAfterMovingComeOutAsAFreshBuildGivesThem) {
  Scatter scatter = MakeScatter(5, 300);
  UniformGrid moved;
  moved.Build(scatter.boxes, scatter.marked);
  std::mt19937 random(13);
  std::uniform_real_distribution<float> step(-1.5f, 1.5f);
  // The upper bound is included. With 301 boxes it is 299, so the floor at index 300 is not
  // picked.
  std::uniform_int_distribution<int> pick(0, int(scatter.boxes.size()) - 2);
  auto near = [](UniformGrid& grid, const Aabb& region) {
    std::vector<std::uint32_t> found;
    // Left unsorted on purpose, unlike the pairs below, because the order of neighbours is
    // compared too.
    grid.ForEachNear(region, [&](std::uint32_t item) { found.push_back(item); });
    return found;
  };
  auto pairs = [](const UniformGrid& grid) {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> found;
    grid.ForEachOverlappingPair([&](std::uint32_t i, std::uint32_t j) { found.push_back({i, j}); });
    std::sort(found.begin(), found.end());
    return found;
  };
  bool anyLeft = false;
  for (int round = 0; round < 40; ++round) {
    for (int n = 0; n < 30; ++n) {
      // The same item may come up several times in a round, so the grid must cope with repeated
      // moves before one Refile.
      const std::uint32_t item = std::uint32_t(pick(random));
      Aabb box = scatter.boxes[item];
      const glm::vec3 by(step(random), 0.0f, step(random));
      box = {box.min + by, box.max + by};
      if (round == 20 && n == 0) box.max.x = box.min.x + 30.0f;  // grows oversized
      // Kept in step with the moved grid, since the fresh one is built from this list.
      scatter.boxes[item] = box;
      if (!moved.Move(item, box)) anyLeft = true;
    }
    // Called once after the round's moves and before any query, so the comparisons below see a
    // grid that has been brought up to date.
    moved.Refile();
    UniformGrid fresh;
    fresh.Build(scatter.boxes, scatter.marked);
    EXPECT_EQ(pairs(moved), pairs(fresh)) << "round " << round;
    for (float x = -24.0f; x < 24.0f; x += 5.0f) {
      const Aabb region{{x, -1.0f, -x * 0.5f}, {x + 3.5f, 1.0f, -x * 0.5f + 2.5f}};
      // The same neighbours in the same order: bodies are pushed out of them in that order.
      EXPECT_EQ(near(moved, region), near(fresh, region)) << "round " << round << " x " << x;
    }
  }
  // Makes sure that Move returned false at least once. Otherwise the test could pass without
  // Refile having had such a box to deal with.
  EXPECT_TRUE(anyLeft);
}

TEST(UniformGrid, AnEmptyIndexFindsNothing) {
  UniformGrid grid;
  // Built with empty lists, so both kinds of search run on an index that has been built but holds
  // no items.
  grid.Build({}, {});
  bool any = false;
  grid.ForEachOverlappingPair([&](std::uint32_t, std::uint32_t) { any = true; });
  grid.ForEachNear({glm::vec3(-1.0f), glm::vec3(1.0f)}, [&](std::uint32_t) { any = true; });
  EXPECT_FALSE(any);
}

}  // namespace
}  // namespace ih

// Finding objects by tag and components by type, as the world's lists and the objects see them
// while the scene changes under them.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/world.h"
#include "support/probe.h"

namespace ih::test {
namespace {

// Copies the names out, so the result stays valid after the objects are freed. Comparing vectors
// checks the order as well as the members.
std::vector<std::string> NamesTagged(const World& world, std::string_view tag) {
  std::vector<std::string> names;
  for (const Object* object : world.FindAllWithTag(tag)) names.push_back(object->name);
  return names;
}

using Names = std::vector<std::string>;

TEST(FindAllWithTag, FollowsTagsWrittenObjectsMadeHiddenAndFreedInCreationOrder) {
  World world;
  world.Create("A").tag = "Dirt";
  world.Create("B");
  Object& c = world.Create("C");
  c.tag = "Dirt";
  EXPECT_EQ(NamesTagged(world, "Dirt"), (Names{"A", "C"}));

  // B already existed when the first lookup ran, so a list kept from that lookup must notice a tag
  // written later.
  world.Find("B")->tag = "Dirt";  // written after the list was made
  c.tag = "Clean";
  EXPECT_EQ(NamesTagged(world, "Dirt"), (Names{"A", "B"}));
  EXPECT_EQ(NamesTagged(world, "Clean"), (Names{"C"}));

  world.Create("D").tag = world.Find("A")->tag;  // a tag copied from another object
  // A keeps its tag while hidden, yet the lookup leaves it out until it is active again.
  world.Find("A")->SetActive(false);
  EXPECT_EQ(NamesTagged(world, "Dirt"), (Names{"B", "D"}));

  world.Destroy(*world.Find("B"));
  EXPECT_EQ(NamesTagged(world, "Dirt"), (Names{"D"}));  // destroyed, not yet freed
  Frames(world, 1, World::kFixedStep);
  // The template carries the same tag but must not turn up in the result below.
  world.MakeTemplate("Pattern").tag = "Dirt";
  world.Find("A")->SetActive(true);
  // A comes back ahead of D, because its place follows creation and not the moment it was shown
  // again.
  EXPECT_EQ(NamesTagged(world, "Dirt"), (Names{"A", "D"}));
  EXPECT_TRUE(NamesTagged(world, "Nothing").empty());
}

class Base : public ComponentOf<Base> {
 public:
  static constexpr const char* kTypeName = "Base";
};
class Leaf final : public ComponentOf<Leaf, Base> {
 public:
  static constexpr const char* kTypeName = "Leaf";
};
class Other final : public ComponentOf<Other> {
 public:
  static constexpr const char* kTypeName = "Other";
};

TEST(ComponentLookup, AFinalTypeIsFoundExactlyAndABaseFindsItsFirstKindAmongOthers) {
  World world;
  Object& object = world.Create("Host");
  EXPECT_EQ(object.Get<Leaf>(), nullptr);
  // Other goes in first, so the search for Base has to pass over a component of an unrelated type.
  Other& other = object.Add<Other>();
  // Base is added before Leaf, which is also a Base, so Get<Base> has two matches and must return
  // the earlier one.
  Base& base = object.Add<Base>();
  Leaf& leaf = object.Add<Leaf>();
  EXPECT_EQ(object.Get<Other>(), &other);
  EXPECT_EQ(object.Get<Leaf>(), &leaf);
  EXPECT_EQ(object.Get<Base>(), &base);
  EXPECT_EQ(world.Create("Bare").Get<Other>(), nullptr);
}

}  // namespace
}  // namespace ih::test

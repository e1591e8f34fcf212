/*
 * Checks what World::Spawn makes of a template: a separate tree with its own components, whose
 * references to parts of the source now lead to the matching parts of the copy. The Pointer
 * component carries one reference of each kind for this, and probes journal which hooks run. The
 * source itself stays out of the scene throughout, while an active copy is created and enabled
 * before Spawn returns.
 */
#include <gtest/gtest.h>

#include "support/probe.h"

namespace ih::test {
namespace {

// A component that points at another part of its own tree and at something outside it.
class Pointer : public ComponentOf<Pointer> {
 public:
  static constexpr const char* kTypeName = "Pointer";
  Ref<Object> inside;
  Ref<Probe> insideProbe;
  Ref<Object> outside;
  std::vector<Ref<Object>> list;
  int value = 0;
  // Hands each field to the visitor under its own name: handles to an object and to a component, a
  // list of handles, and a plain value.
  void Fields(FieldVisitor& v) override {
    v.Visit("inside", inside);
    v.Visit("insideProbe", insideProbe);
    v.Visit("outside", outside);
    v.Visit("list", list);
    v.Visit("value", value);
  }
};

TEST(Spawn, CopyPointsInsideReferencesAtItsOwnPartsAndKeepsOutsideOnes) {
  World world;
  Object *source = nullptr, *lid = nullptr, *elsewhere = nullptr;
  world.Build([&](World& w) {
    elsewhere = &w.Create("Elsewhere");
    source = &w.MakeTemplate("Bin");
    // Being a child of the source makes the lid an inside reference; "Elsewhere" has no such
    // parent and counts as outside.
    lid = &w.Create("Lid", source);
    auto& probe = lid->Add<Probe>();
    auto& pointer = source->Add<Pointer>();
    pointer.inside = lid;
    pointer.insideProbe = &probe;
    pointer.outside = elsewhere;
    // One of each kind in the same list, so every element has to be decided by itself.
    pointer.list = {lid, elsewhere};
    pointer.value = 7;
  });
  Object& copy = world.Spawn(*source, {1, 2, 3}, glm::quat(1, 0, 0, 0));
  auto* pointer = copy.Get<Pointer>();
  ASSERT_NE(pointer, nullptr);
  Object* copiedLid = copy.FindChild("Lid");
  ASSERT_NE(copiedLid, nullptr);
  EXPECT_NE(copiedLid, lid);
  EXPECT_EQ(pointer->inside.Get(), copiedLid);
  EXPECT_EQ(pointer->insideProbe.Get(), copiedLid->Get<Probe>());
  EXPECT_EQ(pointer->outside.Get(), elsewhere);
  EXPECT_EQ(pointer->list[0].Get(), copiedLid);
  EXPECT_EQ(pointer->list[1].Get(), elsewhere);
  EXPECT_EQ(pointer->value, 7);
  EXPECT_EQ(copy.Position(), glm::vec3(1, 2, 3));
  // The copy is an ordinary active object although its source is a template, and the source stays
  // inactive after the spawn.
  EXPECT_FALSE(copy.IsTemplate());
  EXPECT_TRUE(copy.ActiveInScene());
  EXPECT_FALSE(source->ActiveInScene());
}

TEST(Spawn, ActiveCopyGetsItsCreationAndEnableInsideSpawnAndTemplatesNeverRun) {
  World world;
  Journal journal;
  Object* source = nullptr;
  world.Build([&](World& w) {
    source = &w.MakeTemplate("Template");
    source->Add<Probe>(journal, "T");
  });
  Frames(world, 1);
  EXPECT_TRUE(journal.empty());
  world.Spawn(*source, {}, glm::quat(1, 0, 0, 0));
  // No frame has run since the spawn, so both hooks came from inside the call; the start waits for
  // the next frame.
  EXPECT_EQ(journal, (Journal{"T.create", "T.enable"}));
  Frames(world, 1);
  EXPECT_EQ(journal, (Journal{"T.create", "T.enable", "T.start", "T.frame"}));
}

TEST(Spawn, CopyOfAnInactiveSourceStaysInactive) {
  World world;
  Journal journal;
  Object* source = nullptr;
  world.Build([&](World& w) {
    source = &w.MakeTemplate("Template");
    // The copy takes over the source's own inactive flag, so Spawn runs none of its hooks,
    // creation included.
    source->SetActive(false);
    source->Add<Probe>(journal, "T");
  });
  Object& copy = world.Spawn(*source, {}, glm::quat(1, 0, 0, 0));
  EXPECT_FALSE(copy.ActiveInScene());
  EXPECT_TRUE(journal.empty());
}

}  // namespace
}  // namespace ih::test

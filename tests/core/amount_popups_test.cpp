// Amounts that rise where money comes and goes: the sign and colour of each, the rise and the
// end of it, and the oldest amount taken again when every copy is in the air.
#include "core/amount_popups.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "platform/core/world.h"
#include "platform/render/text_mesh.h"
#include "platform/settings/memory_settings_store.h"
#include "support/probe.h"

namespace ih::test {
namespace {

// These tests drive the popups through the static Rise call and judge the result by looking
// through the world's objects. SetUp builds a fresh world with a text template and one
// AmountPopups component, and Shown gathers the copies now in the air for each test to check.
struct AmountPopupsTest : ::testing::Test {
  MemorySettingsStore store;
  World world;
  AmountPopups* popups = nullptr;

  void SetUp() override {
    world.SetSettings(&store);
    world.Build([&](World& w) {
      Object& popup = w.MakeTemplate("AmountPopup");
      popup.Add<TextMesh>();
      popups = &w.Create("AmountPopups").Add<AmountPopups>();
      popups->popup = &popup;
    });
    // One frame runs before any test body, so the copies already exist when a test counts the
    // world's objects.
    Frames(world, 1);
  }
  std::vector<Object*> Shown() const {
    std::vector<Object*> shown;
    // The template carries the same name as its copies, so it is filtered out. The pointers stay
    // owned by the world.
    for (const auto& object : world.Objects())
      if (object->name == "AmountPopup" && !object->IsTemplate() && object->ActiveSelf())
        shown.push_back(object.get());
    return shown;
  }
};

TEST_F(AmountPopupsTest, AnAmountRisesWithItsSignAndGoesAfterAMoment) {
  AmountPopups::Rise({2.0f, 0.0f, 3.0f}, 160);
  AmountPopups::Rise({5.0f, 0.0f, 3.0f}, -50);
  std::vector<Object*> shown = Shown();
  ASSERT_EQ(shown.size(), 2u);
  const TextMesh& gain = *shown[0]->Get<TextMesh>();
  const TextMesh& loss = *shown[1]->Get<TextMesh>();
  EXPECT_EQ(gain.text, "+160");
  EXPECT_EQ(loss.text, "-50");
  EXPECT_EQ(gain.color, popups->gain);
  EXPECT_EQ(loss.color, popups->loss);
  const float startHeight = shown[0]->Position().y;
  EXPECT_FLOAT_EQ(startHeight, popups->height);
  Frames(world, 30);
  EXPECT_GT(shown[0]->Position().y, startHeight);
  // Seconds become frames at 60 a second; the 30 frames already run carry the total past the
  // popup's lifetime.
  Frames(world, static_cast<int>(popups->seconds * 60.0f));
  EXPECT_TRUE(Shown().empty());
}

TEST_F(AmountPopupsTest, WhenEveryCopyIsUpTheOldestIsTakenAndNothingIsMade) {
  const std::size_t objects = world.Objects().size();
  for (int i = 0; i < AmountPopups::kCopies; ++i) {
    AmountPopups::Rise({0.0f, 0.0f, 0.0f}, i + 1);
    // A frame between calls gives every copy a different age, which makes "+1" the oldest.
    Frames(world, 1);
  }
  // One call more than there are copies: "+99" must replace "+1" while the object count stays the
  // same.
  AmountPopups::Rise({0.0f, 0.0f, 0.0f}, 99);
  EXPECT_EQ(world.Objects().size(), objects);
  std::vector<std::string> texts;
  for (Object* object : Shown()) texts.push_back(object->Get<TextMesh>()->text);
  EXPECT_EQ(static_cast<int>(texts.size()), AmountPopups::kCopies);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "+1"), 0);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "+99"), 1);
}

}  // namespace
}  // namespace ih::test

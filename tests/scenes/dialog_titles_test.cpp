// Every dialog of the shipped scenes says what it is about: a panel the player answers or closes
// (a modal panel with a button of its own) carries a title, a localized text named "...Title",
// above its message. Full-screen covers without a button (loading) are no dialogs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/text.h"
#include "platform/settings/memory_settings_store.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_layer.h"
#include "scenes/game_scenes.h"

namespace ih::test {
namespace {

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The object or any of its descendants.
bool Holds(const Object& object, bool (*found)(const Object&)) {
  if (found(object)) return true;
  for (const Object* child : object.Children())
    if (Holds(*child, found)) return true;
  return false;
}

bool IsButton(const Object& object) {
  return object.Get<Button>() != nullptr;
}

bool IsTitle(const Object& object) {
  const LocalizedText* text = object.Get<LocalizedText>();
  return text && !text->term.empty() && (EndsWith(object.name, "Title") || object.name == "StoreItemName");
}

class ShippedDialogs : public ::testing::TestWithParam<const char*> {};

TEST_P(ShippedDialogs, EveryDialogHasItsTitle) {
  World world;
  MemorySettingsStore store;
  world.SetSettings(&store);
  RegisterGameScenes(world, DefaultAssetsDirectory());
  std::string error;
  ASSERT_TRUE(world.LoadSceneNow(GetParam(), error)) << error;
  int dialogs = 0;
  for (const auto& object : world.Objects()) {
    if (object->IsTemplate() || !object->Get<ModalPanel>() || !Holds(*object, IsButton)) continue;
    ++dialogs;
    EXPECT_TRUE(Holds(*object, IsTitle)) << object->name << " has no title";
  }
  EXPECT_GT(dialogs, 0);
}

INSTANTIATE_TEST_SUITE_P(BothScenes, ShippedDialogs, ::testing::Values("MainMenu", "GamePlay"));

}  // namespace
}  // namespace ih::test

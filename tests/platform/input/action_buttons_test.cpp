// An input action presses the first of its buttons that can be clicked.

#include "platform/input/action_buttons.h"

#include <gtest/gtest.h>

#include "support/probe.h"

namespace ih::test {
namespace {

struct PauseScene {
  World world;
  Button* resume = nullptr;
  Button* pause = nullptr;
  ActionButtons* map = nullptr;
  std::vector<std::string> clicked;

  PauseScene() {
    world.Build([&](World& w) {
      resume = &w.Create("ResumeBtn").Add<Button>();
      pause = &w.Create("PauseBtn").Add<Button>();
      resume->AddListener([this] { clicked.push_back("resume"); });
      pause->AddListener([this] { clicked.push_back("pause"); });
      map = &w.Create("PauseAction").Add<ActionButtons>();
      map->action = "Pause";
      map->buttons = {Ref<Button>(resume), Ref<Button>(pause)};
    });
  }
  // Presses the action and runs the frame that takes the click.
  bool Press(std::string_view action = "Pause") {
    const bool queued = PressAction(world, action);
    Frames(world, 1);
    return queued;
  }
};

TEST(ActionButtons, TheFirstButtonThatCanBeClickedIsPressed) {
  PauseScene scene;
  scene.resume->GetObject().SetActive(false);  // not paused: the panel's way out is hidden
  EXPECT_TRUE(scene.Press());
  scene.resume->GetObject().SetActive(true);  // paused: the pause button stays under the panel
  EXPECT_TRUE(scene.Press());
  scene.resume->interactable = false;
  EXPECT_TRUE(scene.Press());
  EXPECT_EQ(scene.clicked, (std::vector<std::string>{"pause", "resume", "pause"}));
}

TEST(ActionButtons, NothingIsPressedWithoutAClickableButtonOrAShownMap) {
  PauseScene scene;
  EXPECT_FALSE(scene.Press("Jump")) << "an action no map names";
  scene.resume->interactable = false;
  scene.pause->GetObject().SetActive(false);
  EXPECT_FALSE(scene.Press());
  scene.pause->GetObject().SetActive(true);
  scene.map->GetObject().SetActive(false);
  EXPECT_FALSE(scene.Press()) << "a hidden map presses nothing";
  scene.map->GetObject().SetActive(true);
  scene.world.Destroy(scene.pause->GetObject());
  Frames(scene.world, 1);
  EXPECT_FALSE(scene.Press()) << "a freed button reads as empty";
  EXPECT_TRUE(scene.clicked.empty());
}

}  // namespace
}  // namespace ih::test

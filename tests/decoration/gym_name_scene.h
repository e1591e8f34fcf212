/*
 * A test calls Start to build a new world, then FlyToSign and FlyBack, which set off one half of
 * the naming sequence and step frames until an object's active flag shows that it has ended. The
 * raw pointers are filled in during the build, so each Start replaces them, and a pointer copied
 * before it must not be used afterwards. The settings store lives outside the world, so what one
 * run saves is still there at the next Start, which is how a restart is played.
 */
#pragma once
// A game scene cut down to the gym naming: the game manager with the player, its eye, the
// joystick and the screens the sequence ends on, and the naming camera, panels and sign.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "decoration/gym_name.h"
#include "platform/settings/memory_settings_store.h"
#include "support/probe.h"
#include "support/required_refs.h"

namespace ih::test {

struct GymNameScene : ::testing::Test {
  // The player's eye and the sign's viewpoint are this far apart.
  static constexpr float kFlightLength = 10.0f;
  // Both points share x and y, so the distance between them is just the difference in z, 10 - 0 =
  // 10.
  static constexpr glm::vec3 kEye{0.0f, 1.6f, 0.0f};
  static constexpr glm::vec3 kViewpoint{0.0f, 1.6f, kFlightLength};

  // Declared before the world, which is given its address, so that it is destroyed after it.
  MemorySettingsStore store;
  std::unique_ptr<World> world;
  GameManager* gm = nullptr;
  GymName* naming = nullptr;
  Object *player = nullptr, *eye = nullptr, *joystick = nullptr, *computerScreen = nullptr;
  Object *notification = nullptr, *camera = nullptr, *viewpoint = nullptr;
  Object *namePanel = nullptr, *logoPanel = nullptr, *logoButton = nullptr;
  LocalizedText* notificationText = nullptr;
  TextMesh* sign = nullptr;
  SpriteRenderer* logo = nullptr;
  InputField* field = nullptr;
  Button *update = nullptr, *right = nullptr, *left = nullptr;

  // Builds a fresh scene over the store as it is now and runs the first frame (the start steps).
  void Start(float speed = 2.0f) {
    world = std::make_unique<World>();
    world->SetSettings(&store);
    world->Build([&](World& w) {
      player = &w.Create("FPSPlayer");
      eye = &w.Create("FPSCamera", player);
      eye->transform.position = kEye;
      joystick = &w.Create("JoyStick");
      computerScreen = &w.Create("ComputerOnScreen");
      computerScreen->SetActive(false);
      notification = &w.Create("NotificationImage");
      notification->SetActive(false);
      notificationText = &w.Create("Notificationtext", notification).Add<LocalizedText>();
      gm = &w.Create("GameManager").Add<GameManager>();
      gm->FPSPlayer = player;
      gm->FPSCamera = eye;
      gm->JoyStick = joystick;
      gm->uiPanel.ComputerOnScreen = computerScreen;
      gm->uiPanel.NotificationImage = notification;
      gm->Notificationtext = notificationText;

      camera = &w.Create("NameCamera");
      // Neither the eye nor the viewpoint, so a test can tell a camera that was moved from one
      // left alone.
      camera->transform.position = {5, 5, 5};
      camera->SetActive(false);
      viewpoint = &w.Create("SignViewpoint");
      viewpoint->transform.position = kViewpoint;
      namePanel = &w.Create("NamePanel");
      // Must start hidden: FlyToSign takes this panel's appearing as the end of the flight.
      namePanel->SetActive(false);
      field = &w.Create("NameInput", namePanel).Add<InputField>();
      field->characterLimit = GymName::kMaxNameLength;
      update = &w.Create("NameOkBtn", namePanel).Add<Button>();
      logoButton = &w.Create("LogoButton", namePanel);
      logoPanel = &w.Create("LogoPanel");
      logoPanel->SetActive(false);
      right = &w.Create("LogoNextBtn", logoPanel).Add<Button>();
      left = &w.Create("LogoPreviousBtn", logoPanel).Add<Button>();
      sign = &w.Create("SignName").Add<TextMesh>();
      logo = &w.Create("SignLogo").Add<SpriteRenderer>();

      naming = &w.Create("GymName").Add<GymName>();
      naming->NamePanel = namePanel;
      naming->LogoPanel = logoPanel;
      naming->displayText = sign;
      naming->inputField = field;
      naming->updateButton = update;
      naming->LogoButton = logoButton;
      naming->RightButton = right;
      naming->LeftButton = left;
      naming->ChangeSprite = logo;
      naming->Sprite = {"logo0", "logo1", "logo2", "logo3"};
      naming->NameCamera = camera;
      naming->targetPosition = viewpoint;
      naming->speed = speed;
      gm->gymName = naming;
      FillRequiredReferences(w, *gm);
    });
    Frames(*world, 1);
  }

  // Runs frames until the condition holds; returns how many it took, or -1 within `limit`.
  template <class Condition>
  int FramesUntil(Condition condition, int limit = 1000) {
    // The condition is checked only after a frame has run, so one that already holds still costs a
    // frame and returns 1, never 0.
    for (int frame = 1; frame <= limit; ++frame) {
      Frames(*world, 1);
      if (condition()) return frame;
    }
    return -1;
  }

  // Returns the frames the flight took, or -1 if the name panel did not appear within 1000.
  int FlyToSign() {
    naming->NamePanelActive();
    return FramesUntil([&] { return namePanel->ActiveSelf(); });
  }

  // The player has to be inactive before this call; otherwise the first frame already meets the
  // condition and the count says nothing about the flight.
  int FlyBack() {
    naming->saveEverthingBtn();
    return FramesUntil([&] { return player->ActiveSelf(); });
  }

  // Searching backwards from position 0 can match only at the very start of a line. The lines are
  // copied, so they outlive the world they came from.
  std::vector<std::string> LinesStartingWith(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const std::string& line : world->GetLog().Lines())
      if (line.rfind(prefix, 0) == 0) found.push_back(line);
    return found;
  }
  std::vector<std::string> LinesContaining(const std::string& part) const {
    std::vector<std::string> found;
    for (const std::string& line : world->GetLog().Lines())
      if (line.find(part) != std::string::npos) found.push_back(line);
    return found;
  }
};

}  // namespace ih::test

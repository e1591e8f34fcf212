#pragma once
// The gym's name and logo. A camera flies from the player's eye to the sign, the player names
// the gym and steps through the logos there, and on save the camera flies back and control
// returns to the player. The sign shows the saved name and logo whenever the game scene starts.
//
// Index of the operations and the files that hold them:
//   gym_name.cpp         start step (restoring the sign), NamePanelActive, the flight
//   gym_name_panels.cpp  UpdateDisplayText, the panel switches, upBtn, DownBtn, saveEverthingBtn

#include <string>
#include <vector>

#include "core/player_hold.h"
#include "platform/core/object.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"

namespace ih {

class GymName : public ComponentOf<GymName> {
 public:
  static constexpr const char* kTypeName = "GymName";
  // The logos on offer are 0 to this index.
  static constexpr int kLastLogo = 3;
  // A name longer than this does not fit the sign.
  static constexpr int kMaxNameLength = 24;
  // A flight has arrived once the camera is closer than this to its target.
  static constexpr float kArrivalDistance = 0.1f;

  Ref<Object> NamePanel;
  Ref<Object> LogoPanel;
  Ref<TextMesh> displayText;
  Ref<InputField> inputField;
  Ref<Button> updateButton;
  Ref<Object> LogoButton;
  Ref<Button> RightButton;
  Ref<Button> LeftButton;
  Ref<SpriteRenderer> ChangeSprite;
  std::vector<std::string> Sprite;
  Ref<Object> NameCamera;
  Ref<Object> targetPosition;
  float speed = 2.0f;
  bool isMoving = false;
  bool ISNameSet = false;
  int counter = 0;

  void NamePanelActive();
  void UpdateDisplayText();
  void LogoPanelActiveBtn();
  void NamePanelActiveBtn();
  void upBtn();
  void DownBtn();
  void saveEverthingBtn();

  void Fields(FieldVisitor& v) override;

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  PlayerHold hold_;  // the player and the joystick, from the start of the flight to its return
  void RestoreName();
  void RestoreLogo();
  void ShowLogo();
  void Arrive();
  void EndSequence();
  bool ComputerSwitchedOn() const;
};

}  // namespace ih

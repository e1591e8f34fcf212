/*
 * Takes the player object, the joystick or the look away and later returns them, with a bit mask
 * of what is owed as the only state. Take sets a bit only for a part it finds shown or free, and
 * GiveBack acts only on set bits, so a part hidden by one hold is not brought back by another.
 */
#include "core/player_hold.h"

#include "core/game_manager.h"
#include "platform/input/first_person_controller.h"

namespace ih {

namespace {

bool IsShown(const Ref<Object>& object) {
  return object && object->ActiveSelf();
}

// A player without a controller (a cut-down scene) has no look to lock.
FirstPersonController* ControllerOf(const GameManager& gm) {
  return gm.FPSPlayer ? gm.FPSPlayer->Get<FirstPersonController>() : nullptr;
}

// Without a controller the look does not count as free, so Take never owes it.
bool LookFree(const GameManager& gm) {
  const FirstPersonController* controller = ControllerOf(gm);
  return controller && !controller->lookLocked;
}

void SetLookLocked(GameManager& gm, bool locked) {
  FirstPersonController* controller = ControllerOf(gm);
  if (!controller) return;
  const float sensitivity = locked ? 0.0f : kStandardLookSensitivity;
  controller->horizontalSensitivity = sensitivity;
  controller->verticalSensitivity = sensitivity;
  controller->movementLocked = locked;
  controller->lookLocked = locked;
}

}  // namespace

void PlayerHold::Take(GameManager& gm, unsigned parts) {
  if ((parts & hold::kPlayer) && IsShown(gm.FPSPlayer)) {
    owed_ |= hold::kPlayer;
    Hide(gm.FPSPlayer);
  }
  if ((parts & hold::kJoyStick) && IsShown(gm.JoyStick)) {
    owed_ |= hold::kJoyStick;
    Hide(gm.JoyStick);
  }
  if ((parts & hold::kLook) && LookFree(gm)) {
    owed_ |= hold::kLook;
    SetLookLocked(gm, true);
  }
}

void PlayerHold::GiveBack(GameManager& gm, unsigned parts) {
  // Worked out before the bits are cleared, or nothing would be given back. With player and look
  // owed (5), giving back the look (4) leaves 1, the player; a second call for the look does
  // nothing.
  const unsigned back = owed_ & parts;
  owed_ &= ~parts;
  if (back & hold::kLook) SetLookLocked(gm, false);
  if (back & hold::kJoyStick) Show(gm.JoyStick);
  if (back & hold::kPlayer) Show(gm.FPSPlayer);
}

}  // namespace ih

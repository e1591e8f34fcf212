#pragma once
// A hold on the player. A timed action or a view of its own (the wipe, the floor fill, the gym
// naming, the billboard view, the pause) takes the player, the joystick or the look away for a
// while, and gives back exactly what it took: what was already hidden or locked when it took
// hold (by another hold that is still running) stays so. Several holds may overlap, each giving
// back its own.

namespace ih {

class GameManager;

namespace hold {
inline constexpr unsigned kPlayer = 1u;    // the player object, with its camera and sensor
inline constexpr unsigned kJoyStick = 2u;  // the on-screen joystick
inline constexpr unsigned kLook = 4u;      // walking and looking around, with the controller
inline constexpr unsigned kAll = kPlayer | kJoyStick | kLook;
}  // namespace hold

// The look is given back at this sensitivity on both axes, whatever it was before.
inline constexpr float kStandardLookSensitivity = 2.0f;

class PlayerHold {
 public:
  // Hides or locks what `parts` names, noting what it found shown or free. Taking more while it
  // holds adds to what it holds.
  void Take(GameManager& gm, unsigned parts);
  // Gives back those of `parts` that this hold hid or locked; they are no longer held.
  void GiveBack(GameManager& gm, unsigned parts = hold::kAll);
  // Whether the hold hid or locked this part and owes it back.
  bool Owes(unsigned part) const { return (owed_ & part) != 0; }

 private:
  unsigned owed_ = 0;
};

}  // namespace ih

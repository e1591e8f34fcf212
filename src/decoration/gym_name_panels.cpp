// Index: confirming the name; switching panels; stepping the logos; saving.
#include <string>

#include "core/ui_button.h"
#include "decoration/decoration_keys.h"
#include "decoration/gym_name.h"
#include "platform/core/world.h"
#include "platform/settings/settings_store.h"

namespace ih {

// ---- Confirming the name ---------------------------------------------------------------------

void GymName::UpdateDisplayText() {
  GetWorld().GetLog().Line("Button click");
  // Typed text is outside input: whatever reached the field, the sign and the store get only a
  // printable name that fits the sign. An empty name is a choice the player may make.
  const std::string name = SanitizeTyped(inputField->text, kMaxNameLength);
  inputField->text = name;
  displayText->SetText(name);
  GetWorld().Settings()->SetString(keys::GymName, name);
  Show(LogoButton);
}

// ---- Switching panels ------------------------------------------------------------------------

void GymName::LogoPanelActiveBtn() {
  Hide(NamePanel);
  Show(LogoPanel);
}

void GymName::NamePanelActiveBtn() {
  Hide(LogoButton);
  Show(NamePanel);
  Hide(LogoPanel);
}

// ---- Stepping the logos ----------------------------------------------------------------------
// The buttons' interactable flags change only on the extra press at either end, so the player
// sees which way is left once they have run into the end.

void GymName::upBtn() {
  ++counter;
  if (counter > kLastLogo) {
    counter = kLastLogo;
    RightButton->interactable = false;
    LeftButton->interactable = true;
    return;
  }
  GetWorld().GetLog().Line("counter = " + std::to_string(counter));
  ShowLogo();
  GetWorld().Settings()->SetInt(keys::Logo, counter);
}

void GymName::DownBtn() {
  if (counter <= 0) {
    counter = 0;
    RightButton->interactable = true;
    LeftButton->interactable = false;
    return;
  }
  --counter;
  GetWorld().Settings()->SetInt(keys::Logo, counter);
  ShowLogo();
  GetWorld().GetLog().Line("counter = " + std::to_string(counter));
}

// ---- Saving ----------------------------------------------------------------------------------

void GymName::saveEverthingBtn() {
  // Name and logo are already stored; the return flight ends the sequence.
  isMoving = true;
  Hide(LogoPanel);
}

}  // namespace ih

// Index: the start step (restoring the sign); NamePanelActive; the flight; fields.
#include "decoration/gym_name.h"

#include <string>

#include "core/core_keys.h"
#include "core/game_manager.h"
#include "decoration/decoration_keys.h"
#include "platform/core/world.h"
#include "platform/settings/settings_store.h"

namespace ih {

namespace {
// What the player is told at the end of the first naming while the office computer is still
// locked behind the cleaning tutorial.
constexpr const char* kCleanYourShopTerm = "Clean your shop";

// One frame of a straight flight: `step` closer to the target, or onto it when that is nearer.
glm::vec3 StepToward(glm::vec3 from, glm::vec3 target, float step) {
  const glm::vec3 toTarget = target - from;
  const float remaining = glm::length(toTarget);
  if (remaining <= step || remaining <= 0.0f) return target;
  return from + toTarget * (step / remaining);
}
}  // namespace

// ---- Start step ------------------------------------------------------------------------------

void GymName::OnStart() {
  RestoreName();
  updateButton->AddListener([self = Ref<GymName>(this)] {
    if (self) self->UpdateDisplayText();
  });
  RestoreLogo();
}

void GymName::RestoreName() {
  const std::string stored = GetWorld().Settings()->GetString(keys::GymName, "");
  // The store is a file outside the game's hands; the sign only ever shows what could be typed.
  const std::string shown = SanitizeTyped(stored, kMaxNameLength);
  if (shown != stored)
    GetWorld().GetLog().Line("GymName in the store is not a printable name of at most " +
                             std::to_string(kMaxNameLength) + " characters; the sign shows it cleaned");
  displayText->SetText(shown);
}

void GymName::RestoreLogo() {
  int stored = GetWorld().Settings()->GetInt(keys::Logo, 0);
  // A damaged store must not pick a logo that does not exist; logo 0 is the one a new gym has.
  if (stored < 0 || stored > kLastLogo) {
    GetWorld().GetLog().Line("Logo " + std::to_string(stored) + " in the store is not a logo from 0 to " +
                             std::to_string(kLastLogo) + "; the sign shows logo 0");
    stored = 0;
  }
  counter = stored;
  ShowLogo();
}

void GymName::ShowLogo() {
  // The scene may offer fewer logos than the store can name; those show the sign unchanged.
  if (counter < 0 || static_cast<std::size_t>(counter) >= Sprite.size()) return;
  ChangeSprite->sprite = Sprite[static_cast<std::size_t>(counter)];
}

// ---- Starting the sequence -------------------------------------------------------------------

void GymName::NamePanelActive() {
  GameManager& manager = *GameManager::GM;
  hold_.Take(manager, hold::kPlayer | hold::kJoyStick);
  NameCamera->SetPosition(manager.FPSCamera->Position());
  NameCamera->SetActive(true);
  isMoving = true;
  if (ComputerSwitchedOn()) Hide(manager.uiPanel.ComputerOnScreen);
}

bool GymName::ComputerSwitchedOn() const {
  return GetWorld().Settings()->GetInt(keys::Computerscreen, 0) == 1;
}

// ---- The flight ------------------------------------------------------------------------------

void GymName::OnFrame() {
  if (!isMoving) return;
  const glm::vec3 target = targetPosition->Position();
  const float step = speed * GetWorld().GetTime().DeltaTime();
  NameCamera->SetPosition(StepToward(NameCamera->Position(), target, step));
  if (glm::distance(NameCamera->Position(), target) < kArrivalDistance) Arrive();
}

void GymName::Arrive() {
  isMoving = false;
  if (ISNameSet) {
    EndSequence();
    return;
  }
  // The outward flight has arrived. From now on the target is the player's eye, so the next
  // flight of this run of the scene goes back there.
  ISNameSet = true;
  Show(NamePanel);
  Hide(LogoButton);
  targetPosition = GameManager::GM->FPSCamera;
}

void GymName::EndSequence() {
  Hide(NameCamera);
  GameManager& manager = *GameManager::GM;
  hold_.GiveBack(manager);
  if (ComputerSwitchedOn()) {
    Show(manager.uiPanel.ComputerOnScreen);
    return;
  }
  Show(manager.uiPanel.NotificationImage);
  manager.Notificationtext->SetTerm(kCleanYourShopTerm);
}

// ---- Fields ----------------------------------------------------------------------------------

void GymName::Fields(FieldVisitor& v) {
  v.Visit("NamePanel", NamePanel);
  v.Visit("LogoPanel", LogoPanel);
  v.Visit("displayText", displayText);
  v.Visit("inputField", inputField);
  v.Visit("updateButton", updateButton);
  v.Visit("LogoButton", LogoButton);
  v.Visit("RightButton", RightButton);
  v.Visit("LeftButton", LeftButton);
  v.Visit("ChangeSprite", ChangeSprite);
  v.Visit("Sprite", Sprite);
  v.Names(AssetKind::Sprite);
  v.Rule(rules::NotEmpty());
  v.Visit("NameCamera", NameCamera);
  v.Visit("targetPosition", targetPosition);
  v.Visit("speed", speed);
  v.Rule(rules::Above(0.0f));
  v.Visit("isMoving", isMoving);
  v.Visit("ISNameSet", ISNameSet);
  v.Visit("counter", counter);
  v.Rule(rules::Between(0.0f, float(kLastLogo)));
}

}  // namespace ih

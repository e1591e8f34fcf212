#include "desktop/input/escape_key.h"

#include "platform/ui/button.h"

namespace ih::desktop {

namespace {

Button* ClickableButton(World& world, const char* name) {
  Object* object = world.Find(name);
  Button* button = object ? object->Get<Button>() : nullptr;
  return button && button->CanClick() ? button : nullptr;
}

}  // namespace

bool QueueEscapeClick(World& world) {
  // The pause button stays on screen under the pause panel, so the panel's way out comes first,
  // and the settings panel lies over both.
  Button* button = ClickableButton(world, kSettingsCloseButtonName);
  if (!button) button = ClickableButton(world, kResumeButtonName);
  if (!button) button = ClickableButton(world, kPauseButtonName);
  if (!button) return false;
  world.QueueInput([ref = Ref<Button>(button)] {
    if (ref) ref->Click();
  });
  return true;
}

}  // namespace ih::desktop

/*
 * Scans the scene for a button that answers an action and defers its click to the world's input
 * queue.
 */
#include "platform/input/action_buttons.h"

#include "platform/core/world.h"

namespace ih {

Button* ActionButtons::Target() const {
  for (const Ref<Button>& button : buttons)
    if (button && button->CanClick()) return button.Get();
  return nullptr;
}

bool PressAction(World& world, std::string_view action) {
  for (const auto& object : world.Objects()) {
    if (object->IsDestroyed() || !object->ActiveInScene()) continue;
    for (const auto& component : object->Components()) {
      const auto* map = dynamic_cast<const ActionButtons*>(component.get());
      if (!map || !map->Enabled() || map->action != action) continue;
      Button* target = map->Target();
      // A match with nothing clickable leaves the search open to later ones.
      if (!target) continue;
      // Tested again when it runs, as the button may be gone by then.
      world.QueueInput([ref = Ref<Button>(target)] {
        if (ref) ref->Click();
      });
      return true;
    }
  }
  return false;
}

}  // namespace ih

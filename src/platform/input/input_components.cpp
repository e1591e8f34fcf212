/*
 * Adds the player controller and the action buttons to the given registry, one call per type.
 */
#include "platform/input/input_components.h"

#include "platform/input/action_buttons.h"
#include "platform/input/first_person_controller.h"

namespace ih {

void RegisterInputComponents(ComponentRegistry& registry) {
  registry.Register<FirstPersonController>();
  registry.Register<ActionButtons>();
}

}  // namespace ih

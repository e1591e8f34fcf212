#include "platform/render/camera.h"

#include "platform/core/world.h"

namespace ih {

Camera* ActiveCamera(const World& world) {
  Camera* best = nullptr;
  // The world keeps objects in creation order, so taking only strictly higher priorities
  // leaves the earliest camera in place on a tie.
  for (const auto& object : world.Objects()) {
    for (const auto& component : object->Components()) {
      auto* camera = dynamic_cast<Camera*>(component.get());
      if (!camera || !camera->IsActiveAndEnabled()) continue;
      if (!best || camera->priority > best->priority) best = camera;
    }
  }
  return best;
}

}  // namespace ih

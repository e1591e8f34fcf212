#include "platform/render/camera.h"

#include "platform/core/world.h"

namespace ih {

Camera* ActiveCamera(const World& world) {
  Camera* best = nullptr;
  // The world keeps its cameras in creation order, so taking only strictly higher priorities
  // leaves the earliest camera in place on a tie.
  for (Camera* camera : world.Cameras()) {
    if (!camera->IsActiveAndEnabled()) continue;
    if (!best || camera->priority > best->priority) best = camera;
  }
  return best;
}

}  // namespace ih

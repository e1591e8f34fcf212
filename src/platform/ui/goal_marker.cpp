#include "platform/ui/goal_marker.h"

#include <algorithm>
#include <cmath>

#include "platform/core/field_rules.h"
#include "platform/render/camera.h"

namespace ih {

void GoalMarker::Fields(FieldVisitor& v) {
  v.Visit("target", target);
  v.Rule(rules::Optional("pointing somewhere; the game sets the current goal"));
  v.Visit("height", height);
}

namespace {
// Nearer than this ahead of the eye a point cannot be placed on the screen.
constexpr float kNearest = 0.05f;
}  // namespace

MarkerPlacement PlaceMarker(glm::vec3 eye, glm::vec3 forward, glm::vec3 up, glm::vec3 right,
                            float fieldOfView, float aspect, glm::vec3 target, const ScreenMargins& margins) {
  const glm::vec3 toward = target - eye;
  const float x = glm::dot(toward, right);
  const float y = glm::dot(toward, up);
  const float z = glm::dot(toward, forward);
  // Measured in screen heights from the centre, y down, so both axes count alike. The box the
  // marker stays in may sit off centre (a deeper margin at the top).
  const glm::vec2 low{-aspect * 0.5f + margins.left, -0.5f + margins.top};
  const glm::vec2 high{aspect * 0.5f - margins.right, 0.5f - margins.bottom};
  MarkerPlacement placed;
  if (z > kNearest) {
    const float perHeight = 0.5f / std::tan(glm::radians(fieldOfView) * 0.5f);
    const glm::vec2 at{x / z * perHeight, -y / z * perHeight};
    if (at.x >= low.x && at.x <= high.x && at.y >= low.y && at.y <= high.y) {
      placed.onScreen = true;
      placed.point = {0.5f + at.x / aspect, 0.5f + at.y};
      placed.angle = glm::radians(90.0f);
      return placed;
    }
  }
  // Off screen: toward it across the picture, as seen from the eye, from the middle of the box;
  // straight down when it is right behind, so the arrow says "turn round".
  glm::vec2 direction{x, -y};
  if (glm::length(direction) < 1e-4f) direction = {0.0f, 1.0f};
  direction = glm::normalize(direction);
  const glm::vec2 middle = (low + high) * 0.5f;
  const glm::vec2 half = glm::max((high - low) * 0.5f, glm::vec2(0.0f));
  const float stretch = std::min(direction.x != 0.0f ? half.x / std::abs(direction.x) : 1e9f,
                                 direction.y != 0.0f ? half.y / std::abs(direction.y) : 1e9f);
  const glm::vec2 edge = middle + direction * stretch;
  placed.point = {0.5f + edge.x / aspect, 0.5f + edge.y};
  placed.angle = std::atan2(direction.y, direction.x);
  return placed;
}

MarkerPlacement PlaceMarker(const World& world, float aspect, glm::vec3 target,
                            const ScreenMargins& margins) {
  const Camera* camera = ActiveCamera(world);
  if (!camera) return PlaceMarker({}, {0, 0, 1}, {0, 1, 0}, {1, 0, 0}, 60.0f, aspect, {0, 0, -1}, margins);
  const Object& eye = camera->GetObject();
  return PlaceMarker(eye.Position(), eye.Forward(), eye.Up(), eye.Right(), camera->fieldOfView, aspect,
                     target, margins);
}

}  // namespace ih

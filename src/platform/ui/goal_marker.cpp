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

// The box markers stay in, measured in screen heights from the centre with y down, so both
// axes count alike; it may sit off centre (a deeper margin at the top).
struct Box {
  glm::vec2 low;
  glm::vec2 high;
  bool Holds(glm::vec2 at) const {
    return at.x >= low.x && at.x <= high.x && at.y >= low.y && at.y <= high.y;
  }
};

// Where a point ahead of the eye lands in those units; nothing for a point not ahead.
std::optional<glm::vec2> Project(const MarkerView& view, glm::vec3 point) {
  const glm::vec3 toward = point - view.eye;
  const float z = glm::dot(toward, view.forward);
  if (z <= kNearest) return std::nullopt;
  const float perHeight = 0.5f / std::tan(glm::radians(view.fieldOfView) * 0.5f);
  return glm::vec2{glm::dot(toward, view.right) / z * perHeight, -glm::dot(toward, view.up) / z * perHeight};
}

glm::vec2 ToScreen(glm::vec2 at, float aspect) {
  return {0.5f + at.x / aspect, 0.5f + at.y};
}

}  // namespace

MarkerPlacement PlaceMarker(const MarkerView& view, glm::vec3 target, float height,
                            const ScreenMargins& margins) {
  const Box box{{-view.aspect * 0.5f + margins.left, -0.5f + margins.top},
                {view.aspect * 0.5f - margins.right, 0.5f - margins.bottom}};
  const glm::vec3 over = target + glm::vec3(0.0f, height, 0.0f);
  const std::optional<glm::vec2> marker = Project(view, over);
  const std::optional<glm::vec2> base = Project(view, target);
  MarkerPlacement placed;
  placed.angle = glm::radians(90.0f);
  if (marker && box.Holds(*marker)) {
    placed.onScreen = true;
    placed.point = ToScreen(*marker, view.aspect);
    return placed;
  }
  if (base && box.Holds(*base)) {
    // The goal is in view but the point over it is not (looking down at it): the marker waits at
    // the margin, straight over the goal.
    placed.onScreen = true;
    const glm::vec2 at{marker ? marker->x : base->x, box.low.y};
    placed.point = ToScreen(glm::clamp(at, box.low, box.high), view.aspect);
    return placed;
  }
  // Off screen: toward it across the picture, as seen from the eye, from the middle of the box.
  // Behind the player only the side counts: turn that way (straight down, "turn round", when it
  // is right behind), not look up or down.
  const glm::vec3 toward = over - view.eye;
  glm::vec2 direction{glm::dot(toward, view.right), -glm::dot(toward, view.up)};
  if (glm::dot(toward, view.forward) <= kNearest) direction.y = 0.0f;
  if (std::abs(direction.x) < 1e-4f && std::abs(direction.y) < 1e-4f) direction = {0.0f, 1.0f};
  direction = glm::normalize(direction);
  const glm::vec2 middle = (box.low + box.high) * 0.5f;
  const glm::vec2 half = glm::max((box.high - box.low) * 0.5f, glm::vec2(0.0f));
  const float stretch = std::min(direction.x != 0.0f ? half.x / std::abs(direction.x) : 1e9f,
                                 direction.y != 0.0f ? half.y / std::abs(direction.y) : 1e9f);
  placed.point = ToScreen(middle + direction * stretch, view.aspect);
  placed.angle = std::atan2(direction.y, direction.x);
  return placed;
}

std::optional<MarkerView> ViewOf(const World& world, float aspect) {
  const Camera* camera = ActiveCamera(world);
  if (!camera) return std::nullopt;
  const Object& eye = camera->GetObject();
  return MarkerView{eye.Position(), eye.Forward(), eye.Up(), eye.Right(), camera->fieldOfView, aspect};
}

}  // namespace ih

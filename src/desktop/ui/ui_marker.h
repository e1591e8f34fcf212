#pragma once
// The goal markers: each shown GoalMarker is drawn over its target while the target is in view,
// and as an arrow on the screen's edge pointing toward it while it is not. Where they go is the
// engine's (PlaceMarker); this only draws.

#include <imgui.h>
#include <glm/glm.hpp>

#include "platform/core/world.h"

namespace ih::desktop {

void DrawGoalMarkers(ImDrawList& draw, const World& world, glm::vec2 window, float scale, double seconds);

}  // namespace ih::desktop

#pragma once
// A fixture scene for path mover tests: a route object and a walker standing at the origin.

#include <functional>
#include <vector>

#include "platform/core/world.h"
#include "platform/path/navigation_agent.h"
#include "platform/path/path_mover.h"
#include "platform/path/waypoint_path.h"

namespace ih::testing {

constexpr float kFrame = 1.0f / 60;
constexpr float kStepLength = 1.5f * kFrame;  // the default speed's distance per frame

struct WalkScene {
  World world;
  WaypointPath* route = nullptr;
  Object* walker = nullptr;
  PathMover* mover = nullptr;

  // `setup` adjusts the walker while the scene is built, before any hook runs.
  explicit WalkScene(std::vector<glm::vec3> points, const std::function<void(Object&)>& setup = {}) {
    world.Build([&](World& w) {
      route = &w.Create("Route").Add<WaypointPath>();
      route->points = std::move(points);
      walker = &w.Create("Walker");
      mover = &walker->Add<PathMover>();
      mover->path = route;
      if (setup) setup(*walker);
    });
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(FrameInput{}, kFrame);
  }
  glm::vec3 Position() const { return walker->Position(); }
};

}  // namespace ih::testing

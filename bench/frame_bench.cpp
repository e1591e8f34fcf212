// The engine's whole frame, World::Step, for a gym of 1,000 objects: 300 colliders, 100
// components with a light per-frame step, the player walking and looking around, and the rest
// plain objects (decoration, UI and the like). The target is under 0.2 ms a frame.
#include <benchmark/benchmark.h>

#include <cmath>

#include "gym_scene.h"
#include "platform/input/first_person_controller.h"
#include "platform/physics/physics_world.h"

namespace ih::bench {
namespace {

class Ticker : public ComponentOf<Ticker> {
 public:
  static constexpr const char* kTypeName = "Ticker";
  float elapsed = 0.0f;

 protected:
  void OnFrame() override { elapsed += GetWorld().GetTime().DeltaTime(); }
};

void BuildFrameScene(World& w) {
  BuildGym(w, 300);
  Object& player = *w.Find("Player");
  Object& camera = w.Create("Camera", &player);
  camera.transform.position = {0.0f, 0.7f, 0.0f};
  player.Add<FirstPersonController>().camera = &camera;
  int objects = int(w.Objects().size());
  // Panels with children, the way the screen's UI is built.
  for (int i = 0; objects < 1000; ++i) {
    Object& panel = w.Create("Panel");
    ++objects;
    if (i < 100) panel.Add<Ticker>();
    for (int child = 0; child < 4 && objects < 1000; ++child, ++objects) w.Create("Item", &panel);
  }
}

void BM_FrameStep(benchmark::State& state) {
  World world;
  world.Build(BuildFrameScene);
  FrameInput input;
  input.move = {0.0f, 1.0f};
  input.look = {0.5f, 0.0f};  // walking round in a circle near the start point
  world.Step(input, 1.0f / 60.0f);
  for (auto _ : state) world.Step(input, 1.0f / 60.0f);
  state.counters["objects"] = double(world.Objects().size());
  state.counters["colliders"] = double(world.Physics().ColliderCount());
}

BENCHMARK(BM_FrameStep)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ih::bench

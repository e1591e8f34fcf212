// The physics step (bodies, broad phase, trigger pairs and their reports) in a gym-sized scene,
// at growing numbers of colliders: its cost should grow in proportion to them.
#include <benchmark/benchmark.h>

#include "gym_scene.h"
#include "platform/physics/physics_world.h"

namespace ih::bench {
namespace {

void BM_PhysicsStep(benchmark::State& state) {
  World world;
  world.Build([&](World& w) { BuildGym(w, int(state.range(0))); });
  PhysicsWorld& physics = world.Physics();
  physics.Step(World::kFixedStep);  // settle the bodies onto the floor
  for (auto _ : state) physics.Step(World::kFixedStep);
  long long reports = 0;
  for (const auto& object : world.Objects())
    if (auto* counter = object->Get<ReportCounter>()) reports += counter->reports;
  state.counters["colliders"] = double(physics.ColliderCount());
  state.counters["reports/step"] = double(reports) / double(state.iterations() + 1);
  state.SetComplexityN(state.range(0));
}

BENCHMARK(BM_PhysicsStep)
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ih::bench

// The game's frame step (World::Step: logic and physics, no drawing) on the real game scene,
// for the empty gym and for a full one: all eight equipment positions and ten mat places
// bought and every one taken, by a workout or by a new customer in the desk's queue (the
// player never serves, so the queue grows until no path is free: one customer on the panel,
// the rest waiting behind it), and dirt at every dirt place. Targets: the full
// gym under 100 µs a frame and at most 3 times the empty gym's in the same run.
//
//   ih_bench --benchmark_filter=GymFrame
#include <benchmark/benchmark.h>

#include "full_gym.h"
#include "platform/physics/physics_world.h"

namespace ih::bench {
namespace {

void Measure(benchmark::State& state, GameSession& session) {
  World& world = session.GetWorld();
  for (int frame = 0; frame < 60; ++frame) session.Step(FrameInput{}, kFrame);
  for (auto _ : state) session.Step(FrameInput{}, kFrame);
  state.counters["objects"] = double(world.Objects().size());
  state.counters["colliders"] = double(world.Physics().ColliderCount());
  state.counters["customers"] = double(All<Customer>(world).size());
  state.counters["busy_places"] = double(PlacesInUse(world));
  state.counters["at_desk"] = double(WaitingAtDesk(world));
}

void BM_GymFrameEmpty(benchmark::State& state) {
  std::string error;
  auto session = OpenGym(false, error);
  if (!session) {
    state.SkipWithError(error.c_str());
    return;
  }
  Measure(state, *session);
}
BENCHMARK(BM_GymFrameEmpty)->Unit(benchmark::kMicrosecond);

void BM_GymFrameFull(benchmark::State& state) {
  std::string error;
  auto session = OpenGym(true, error);
  if (!session || !FillGym(*session, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  Measure(state, *session);
}
BENCHMARK(BM_GymFrameFull)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ih::bench

// Customers walking the gym's routes: the frame step (World::Step, logic only) of a stress scene
// of 125 to 1,000 customers, each on a looping route through an entrance volume, an exercise
// place's volume and a protein bar's volume, so that every customer's trigger rules run as it
// walks. The crowd keeps one density at every size (one lane of 25 customers per 25 added), so
// linear growth shows as a step time 8 times larger at 1,000 than at 125; the target is at most
// 10 times.
//
//   ih_bench --benchmark_filter=Customers
#include <benchmark/benchmark.h>

#include <string>

#include "core/identifier.h"
#include "customers/customer.h"
#include "customers/customer_manager.h"
#include "customers/exercise_machine.h"
#include "platform/core/world.h"
#include "platform/path/navigation_agent.h"
#include "platform/path/path_mover.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/render/animator.h"
#include "platform/settings/memory_settings_store.h"

namespace ih::bench {
namespace {

constexpr int kPerLane = 25;
constexpr float kLaneLength = 60.0f;
constexpr float kLaneGap = 3.0f;

Object& Volume(World& w, const std::string& name, const char* tag, glm::vec3 at) {
  Object& volume = w.Create(name);
  volume.tag = tag;
  volume.transform.position = at;
  auto& box = volume.Add<BoxCollider>();
  box.isTrigger = true;
  box.size = {1.0f, 2.0f, 1.0f};
  return volume;
}

Object& CharacterTemplate(World& w) {
  Object& t = w.MakeTemplate("Character");
  t.tag = "Customer";
  auto& collider = t.Add<SphereCollider>();
  collider.isTrigger = true;
  collider.radius = 0.4f;
  t.Add<Customer>().IsMembershipCustomer = true;
  auto& mover = t.Add<PathMover>();
  mover.speed = 1.5f;
  mover.loop = true;
  mover.walkState = "walik";
  mover.standState = "idle";
  t.Add<NavigationAgent>();
  t.Add<Animator>().states = {"idle", "walik"};
  w.Create("GreenPartical", &t).SetActive(false);
  return t;
}

// One lane: a long loop with an entrance, an exercise place (a stray customer there finds no
// workout to start, as a member coming back would) and a protein bar along it.
void BuildLane(World& w, const Object& character, int lane) {
  const float z = float(lane) * kLaneGap;
  const std::string id = std::to_string(lane);
  auto& route = w.Create("Lane" + id).Add<WaypointPath>();
  route.points = {{0, 0, z}, {kLaneLength, 0, z}, {kLaneLength, 0, z + 1.0f}, {0, 0, z + 1.0f}};
  Volume(w, "Gate" + id, "IsInterGate", {10, 0, z});
  Object& place = Volume(w, "Place" + id, "Interactable", {30, 0, z});
  place.Add<ExerciseMachine>().PrefabObject.emplace_back(&w.Create("Posed" + id, &place));
  Volume(w, "Bar" + id, "Trigger", {50, 0, z}).Add<Identifier>().ObjectName = "ProtenBar";
  for (int i = 0; i < kPerLane; ++i) {
    const glm::vec3 at{float(i) * kLaneLength / float(kPerLane), 0.0f, z};
    Object& copy = w.Spawn(character, at, glm::quat(1, 0, 0, 0));
    Customer& customer = *copy.Get<Customer>();
    customer.Isworkout = false;
    customer.IsProtenCustomer = true;  // stopped there once already
    copy.Get<PathMover>()->SetPath(&route);
  }
}

void BM_CustomersWalking(benchmark::State& state) {
  const int customers = int(state.range(0));
  MemorySettingsStore store;
  World world;
  world.SetSettings(&store);
  world.Build([&](World& w) {
    w.Create("CustomerManager").Add<CustomerManager>();
    const Object& character = CharacterTemplate(w);
    for (int lane = 0; lane < customers / kPerLane; ++lane) BuildLane(w, character, lane);
  });
  // Under way, every start step behind them.
  for (int frame = 0; frame < 120; ++frame) world.Step(FrameInput{}, 1.0f / 60.0f);
  for (auto _ : state) world.Step(FrameInput{}, 1.0f / 60.0f);
  state.counters["customers"] = double(customers);
  state.counters["colliders"] = double(world.Physics().ColliderCount());
}
BENCHMARK(BM_CustomersWalking)->Arg(125)->Arg(250)->Arg(500)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ih::bench

// The physics index keeps each collider's shape, and the pairs of shapes that meet, from one step
// to the next, and works them out again only where something changed. Whatever changes between
// steps, or inside a handler, the reports must be those of an index built afresh at every step:
// each case plays the same crowd twice, once with the index thrown away before every step, and
// compares the two journals step by step.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "physics_scene.h"

namespace ih::test {
namespace {

// A floor, a wall, three sensor zones, a crowd of walkers (a trigger sphere and a solid capsule
// each), a carrier with a trigger box below it, and a box that falls through a zone onto the
// floor. Everything listens.
struct Crowd {
  World world;
  Journal journal;
  std::vector<Object*> zones;
  std::vector<Object*> walkers;
  Object* carrier = nullptr;
  Object* carried = nullptr;
  Object* otherCarrier = nullptr;
  Object* falling = nullptr;

  Crowd() {
    world.Build([&](World& w) {
      MakeFloor(w);
      Listen(MakeBox(w, "Wall", {0.0f, 1.5f, 6.0f}, {30.0f, 3.0f, 0.2f}, false));
      for (int i = 0; i < 3; ++i)
        zones.push_back(&Listen(MakeBox(w, "Zone" + std::to_string(i), {-4.0f + 4.0f * float(i), 1.0f, 0.0f},
                                        {1.5f, 2.0f, 1.5f}, true)));
      for (int i = 0; i < 6; ++i) {
        Object& walker = Listen(MakeSphere(w, "Walker" + std::to_string(i),
                                           {-7.0f + 0.9f * float(i), 0.9f, -0.3f * float(i)}, 0.4f, true));
        auto& body = walker.Add<CapsuleCollider>();
        body.radius = 0.3f;
        body.height = 1.8f;
        walkers.push_back(&walker);
      }
      carrier = &w.Create("Carrier");
      carrier->transform.position = {6.0f, 0.0f, 2.0f};
      otherCarrier = &w.Create("OtherCarrier");
      otherCarrier->transform.position = {-6.0f, 0.0f, 2.0f};
      carried = &Listen(MakeBox(w, "Carried", {6.0f, 1.0f, 2.0f}, glm::vec3(0.8f), true, carrier));
      falling = &Listen(MakeBox(w, "Falling", {0.0f, 5.0f, 0.0f}, glm::vec3(0.5f), false));
      falling->Add<Rigidbody>();
    });
  }
  Object& Listen(Object& object) {
    object.Add<TriggerProbe>(journal);
    return object;
  }
};

// A change made before step `step` (counted from 0), as game code makes it: by writing fields.
struct IndexCase {
  const char* name;
  std::function<void(Crowd&, int step)> change;
  std::function<void(Crowd&)> setUp = nullptr;
};

void PrintTo(const IndexCase& c, std::ostream* out) {
  *out << c.name;
}

constexpr int kSteps = 60;

std::vector<Journal> Play(const IndexCase& c, bool freshIndexEveryStep) {
  Crowd crowd;
  if (c.setUp) c.setUp(crowd);
  std::vector<Journal> steps;
  for (int step = 0; step < kSteps; ++step) {
    c.change(crowd, step);
    if (freshIndexEveryStep) crowd.world.Physics().MarkIndexStale();
    steps.push_back(StepJournal(crowd.world, crowd.journal));
  }
  return steps;
}

class PhysicsIndexCarriedOver : public ::testing::TestWithParam<IndexCase> {};

TEST_P(PhysicsIndexCarriedOver, ReportsAsAnIndexBuiltAfreshEveryStep) {
  const std::vector<Journal> carried = Play(GetParam(), false);
  const std::vector<Journal> fresh = Play(GetParam(), true);
  std::size_t reports = 0;
  for (int step = 0; step < kSteps; ++step) {
    EXPECT_EQ(carried[step], fresh[step]) << "at step " << step;
    reports += fresh[step].size();
  }
  EXPECT_GT(reports, 0u) << "the case should make some overlaps";
}

// Each walker strides along x, `stride` a step, turning back at the ends of the hall.
void Walk(Crowd& c, int step, float stride) {
  for (std::size_t i = 0; i < c.walkers.size(); ++i) {
    glm::vec3& at = c.walkers[i]->transform.position;
    const bool outward = (step / 40 + int(i)) % 2 == 0;
    at.x += outward ? stride : -stride;
  }
}

INSTANTIATE_TEST_SUITE_P(
    PhysicsIndex, PhysicsIndexCarriedOver,
    ::testing::Values(
        IndexCase{"WalkersCrossZonesAndCells", [](Crowd& c, int step) { Walk(c, step, 0.3f); }},
        IndexCase{"WalkersInchWithinTheirCells", [](Crowd& c, int step) { Walk(c, step, 0.01f); }},
        IndexCase{"WalkersStandStill", [](Crowd&, int) {}},
        IndexCase{"AZoneResized",
                  [](Crowd& c, int step) {
                    c.zones[1]->Get<BoxCollider>()->size = glm::vec3(step % 6 < 3 ? 1.5f : 6.0f);
                  }},
        IndexCase{"AZoneCentreShifted",
                  [](Crowd& c, int step) {
                    c.zones[0]->Get<BoxCollider>()->center = {step % 4 < 2 ? 0.0f : -3.0f, 0.0f, 0.0f};
                  }},
        IndexCase{"AWalkerRadiusChanged",
                  [](Crowd& c, int step) {
                    c.walkers[2]->Get<SphereCollider>()->radius = step % 5 < 2 ? 0.4f : 2.5f;
                  }},
        IndexCase{"AZoneScaledAndTurned",
                  [](Crowd& c, int step) {
                    Transform& t = c.zones[2]->transform;
                    t.scale = glm::vec3(1.0f + 0.1f * float(step % 7));
                    t.rotation = EulerDegrees({0.0f, 15.0f * float(step), 0.0f});
                  }},
        IndexCase{"ACarrierMovesItsChild",
                  [](Crowd& c, int step) { c.carrier->transform.position.x = 6.0f - 0.25f * float(step); }},
        IndexCase{"AChildPassedBetweenCarriers",
                  [](Crowd& c, int step) {
                    c.otherCarrier->transform.position.x = -6.0f + 0.2f * float(step);
                    if (step % 10 == 3)
                      c.carried->SetParent(step % 20 == 3 ? c.otherCarrier : c.carrier, false);
                  }},
        IndexCase{"AWalkerMovedOutFromUnderItsParent",
                  [](Crowd& c, int step) {
                    if (step == 5) c.walkers[4]->SetParent(c.carrier);
                    if (step == 25) c.walkers[4]->SetParent(nullptr);
                    c.carrier->transform.position.x = 6.0f - 0.3f * float(step);
                  }},
        IndexCase{"CollidersSwitchedOffAndOn",
                  [](Crowd& c, int step) {
                    Walk(c, step, 0.1f);
                    c.zones[0]->Get<BoxCollider>()->SetEnabled(step % 6 < 3);
                    c.walkers[1]->Get<SphereCollider>()->SetEnabled(step % 4 != 1);
                  }},
        IndexCase{"ObjectsHiddenAndShown",
                  [](Crowd& c, int step) {
                    Walk(c, step, 0.1f);
                    c.walkers[0]->SetActive(step % 5 < 3);
                    c.carrier->SetActive(step % 7 < 4);
                  }},
        IndexCase{"ASensorTurnedSolidAndBack",
                  [](Crowd& c, int step) {
                    Walk(c, step, 0.1f);
                    c.zones[1]->Get<BoxCollider>()->isTrigger = step % 8 < 5;
                  }},
        IndexCase{
            "WalkersDestroyedAndSpawned",
            [](Crowd& c, int step) {
              Walk(c, step, 0.2f);
              if (step == 10) c.world.Destroy(*c.walkers[3]);
              if (step == 10) c.walkers.erase(c.walkers.begin() + 3);
              if (step == 20)
                c.walkers.push_back(&c.world.Spawn(*c.walkers[0], {3.5f, 0.9f, 0.0f}, glm::quat(1, 0, 0, 0)));
            }},
        IndexCase{"AHandlerMovesTheOtherAway", [](Crowd& c, int step) { Walk(c, step, 0.05f); },
                  [](Crowd& c) {
                    c.zones[1]->Get<TriggerProbe>()->onStay = [](TriggerProbe&, Collider& other) {
                      other.GetObject().transform.position.z += 0.7f;
                    };
                  }},
        IndexCase{"AHandlerResizesItsOwnZone", [](Crowd& c, int step) { Walk(c, step, 0.2f); },
                  [](Crowd& c) {
                    c.zones[0]->Get<TriggerProbe>()->onEnter = [](TriggerProbe& self, Collider&) {
                      BoxCollider& box = *self.GetObject().Get<BoxCollider>();
                      box.size = box.size.x > 2.0f ? glm::vec3(1.5f) : glm::vec3(3.0f);
                    };
                  }}),
    [](const ::testing::TestParamInfo<IndexCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ih::test

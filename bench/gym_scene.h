#pragma once
// A gym-sized scene for the physics and frame benchmarks: a 40 x 40 m floor and four walls,
// equipment (solid boxes) on a jittered grid, some with a use volume (a trigger child), free
// trigger volumes, a few boxes lying on the floor as bodies, customers standing in volumes, and
// the player's proximity sensor overlapping a handful of things.

#include <cmath>
#include <random>
#include <vector>

#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace ih::bench {

// Hears every trigger report and counts it, as the game's handlers would look at each.
class ReportCounter : public ComponentOf<ReportCounter> {
 public:
  static constexpr const char* kTypeName = "ReportCounter";
  long long reports = 0;

 protected:
  void OnTriggerEnter(Collider&) override { ++reports; }
  void OnTriggerStay(Collider&) override { ++reports; }
  void OnTriggerExit(Collider&) override { ++reports; }
};

inline constexpr float kGymHalf = 20.0f;

inline Object& SolidBox(World& w, const char* name, glm::vec3 position, glm::vec3 size,
                        Object* parent = nullptr) {
  Object& object = w.Create(name, parent);
  object.transform.position = position;
  object.Add<BoxCollider>().size = size;
  return object;
}

inline Object& TriggerBox(World& w, const char* name, glm::vec3 position, glm::vec3 size,
                          Object* parent = nullptr) {
  Object& object = SolidBox(w, name, position, size, parent);
  object.Get<BoxCollider>()->isTrigger = true;
  return object;
}

// Builds about `colliders` colliders (exactly that many when it is at least 40).
inline void BuildGym(World& w, int colliders, unsigned seed = 1) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  SolidBox(w, "Floor", {0.0f, -0.1f, 0.0f}, {2 * kGymHalf, 0.2f, 2 * kGymHalf});
  SolidBox(w, "WallNorth", {0.0f, 1.5f, kGymHalf}, {2 * kGymHalf, 3.0f, 0.2f});
  SolidBox(w, "WallSouth", {0.0f, 1.5f, -kGymHalf}, {2 * kGymHalf, 3.0f, 0.2f});
  SolidBox(w, "WallEast", {kGymHalf, 1.5f, 0.0f}, {0.2f, 3.0f, 2 * kGymHalf});
  SolidBox(w, "WallWest", {-kGymHalf, 1.5f, 0.0f}, {0.2f, 3.0f, 2 * kGymHalf});
  int made = 5;

  // The player's sensor, with a counter like the game's proximity handler.
  Object& player = w.Create("Player");
  player.transform.position = {0.0f, 1.0f, 0.0f};
  auto& sensor = player.Add<SphereCollider>();
  sensor.isTrigger = true;
  sensor.radius = 1.5f;
  player.Add<ReportCounter>();
  ++made;
  // Three boxes lying next to the player, as bodies.
  for (int i = 0; i < 3; ++i) {
    Object& box = SolidBox(w, "Box", {0.6f * float(i) - 0.6f, 0.25f, 1.0f}, glm::vec3(0.5f));
    box.Add<Rigidbody>();
    ++made;
  }
  // Customers standing in volumes: each a capsule with a counter, placed below.
  const int customers = 8;

  const int rest = colliders - made - customers;
  const int side = int(std::ceil(std::sqrt(float(rest))));
  const float spacing = 2.0f * (kGymHalf - 1.0f) / float(side);
  int placed = 0;
  std::vector<glm::vec3> volumes;
  for (int row = 0; row < side && placed < rest; ++row) {
    for (int column = 0; column < side && placed < rest; ++column) {
      glm::vec3 at(-kGymHalf + 1.0f + spacing * (float(column) + 0.5f), 0.0f,
                   -kGymHalf + 1.0f + spacing * (float(row) + 0.5f));
      at.x += (unit(random) - 0.5f) * spacing * 0.2f;
      at.z += (unit(random) - 0.5f) * spacing * 0.2f;
      if (glm::length(glm::vec2(at.x, at.z)) < 3.0f) continue;  // the player's corner stays clear
      const float size = spacing * (0.3f + 0.3f * unit(random));
      const float pick = unit(random);
      if (pick < 0.45f || placed + 1 == rest) {
        SolidBox(w, "Equipment", at + glm::vec3(0.0f, 0.5f, 0.0f), {size, 1.0f, size});
        placed += 1;
      } else if (pick < 0.7f) {
        // A machine with its use volume in front, as the exercise places are.
        Object& machine = SolidBox(w, "Machine", at + glm::vec3(0.0f, 0.5f, 0.0f), {size, 1.0f, size * 0.5f});
        TriggerBox(w, "UseVolume", {0.0f, 0.5f, size * 0.5f}, {size, 2.0f, size * 0.5f}, &machine);
        volumes.push_back(machine.Position() + glm::vec3(0.0f, 0.5f, size * 0.5f));
        placed += 2;
      } else {
        TriggerBox(w, "Volume", at + glm::vec3(0.0f, 1.0f, 0.0f), {size, 2.0f, size});
        volumes.push_back(at + glm::vec3(0.0f, 1.0f, 0.0f));
        placed += 1;
      }
    }
  }
  for (int i = 0; i < customers; ++i) {
    Object& customer = w.Create("Customer");
    customer.transform.position =
        volumes.empty() ? glm::vec3(5.0f, 1.0f, 5.0f) : volumes[std::size_t(i * 7) % volumes.size()];
    auto& body = customer.Add<CapsuleCollider>();
    body.radius = 0.3f;
    body.height = 1.8f;
    customer.Add<ReportCounter>();
  }
}

}  // namespace ih::bench

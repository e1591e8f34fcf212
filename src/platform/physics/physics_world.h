#pragma once
// The world's physics: bodies moved in fixed steps, then trigger overlaps reported.

#include <cstddef>

namespace ih {

class World;
class Component;

class PhysicsWorld {
 public:
  explicit PhysicsWorld(World& world) : world_(&world) {}
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;
  ~PhysicsWorld();

  // The world tells physics about every component it gains or frees; physics keeps what it needs.
  void OnComponentAdded(Component& component);
  void OnComponentRemoved(Component& component);
  // One fixed step of scaled time: move the bodies, then report triggers.
  void Step(float seconds);

 private:
  World* world_;
};

}  // namespace ih

#include "platform/physics/physics_world.h"

namespace ih {

PhysicsWorld::~PhysicsWorld() = default;
void PhysicsWorld::OnComponentAdded(Component&) {}
void PhysicsWorld::OnComponentRemoved(Component&) {}
void PhysicsWorld::Step(float) { (void)world_; }

}  // namespace ih

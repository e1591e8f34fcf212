/*
 * Keeps the tree of objects, derives world placement from it and attaches components. Placement is
 * stored relative to the parent: reads climb the chain, and world-space writes go back through the
 * parent's inverse. Changes to the parent, active flag or component list are made first and then
 * reported to the world.
 */
#include "platform/core/object.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cassert>
#include <cstring>

#include "platform/core/world.h"

namespace ih {

std::weak_ptr<const void> LifeOf(const Object* object) {
  return object->life_;
}
std::weak_ptr<const void> LifeOf(const Component* component) {
  return LifeOf(&component->GetObject());
}
Object* ObjectOf(Object* object) {
  return object;
}
Object* ObjectOf(Component* component) {
  return component ? &component->GetObject() : nullptr;
}

Object::Object(World& world, std::string objectName) : world_(&world), name(std::move(objectName)) {}

Object::~Object() = default;

bool Object::IsTemplate() const {
  for (const Object* o = this; o; o = o->parent_)
    if (o->isTemplate_) return true;
  return false;
}

void Object::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  world_->OnActivationChanged(*this);
}

// A child's whole subtree is searched before its next sibling, so a deep match under the first
// child wins over a direct second child.
Object* Object::FindChild(std::string_view childName) const {
  for (Object* child : children_) {
    if (child->name == childName) return child;
    if (Object* below = child->FindChild(childName)) return below;
  }
  return nullptr;
}

void Object::SetParent(Object* parent, bool keepWorldPlacement) {
  assert(parent != this && "an object cannot be its own parent");
  // Read before the links change, since both are derived through the old parent. The new parent
  // must not lie below this object, or walks up the chain would never end.
  const glm::vec3 position = Position();
  const glm::quat rotation = Rotation();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (keepWorldPlacement) {
    SetPosition(position);
    SetRotation(rotation);
  }
  world_->OnActivationChanged(*this);
}

glm::mat4 Object::WorldMatrix() const {
  return CachedWorldMatrix();
}

// Bit for bit comparison needs a placement without padding.
static_assert(sizeof(Transform) == 10 * sizeof(float));

const glm::mat4& Object::CachedWorldMatrix() const {
  static std::atomic<std::uint64_t> nextStamp{1};
  // The parent is brought up to date first, so its stamp can be trusted below. If a parent stamped
  // 5 moves and becomes 9, a child that remembers 5 multiplies again and takes 10, which its own
  // children notice in turn.
  const glm::mat4* parentWorld = parent_ ? &parent_->CachedWorldMatrix() : nullptr;
  const std::uint64_t parentStamp = parent_ ? parent_->worldCache_.stamp : 0;
  WorldCache& cache = worldCache_;
  if (cache.stamp != 0 && cache.parent == parent_ && cache.parentStamp == parentStamp &&
      std::memcmp(&cache.local, &transform, sizeof(Transform)) == 0)
    return cache.world;
  const glm::mat4 local = transform.Matrix();
  cache.world = parentWorld ? *parentWorld * local : local;
  cache.local = transform;
  cache.parent = parent_;
  cache.parentStamp = parentStamp;
  cache.stamp = nextStamp.fetch_add(1, std::memory_order_relaxed);
  return cache.world;
}

glm::vec3 Object::Position() const {
  if (!parent_) return transform.position;
  return glm::vec3(parent_->WorldMatrix() * glm::vec4(transform.position, 1.0f));
}

glm::quat Object::Rotation() const {
  return parent_ ? parent_->Rotation() * transform.rotation : transform.rotation;
}

void Object::SetPosition(glm::vec3 worldPosition) {
  if (!parent_) {
    transform.position = worldPosition;
    return;
  }
  // With a parent shifted by (10, 0, 0) and neither turned nor scaled, world (12, 0, 0) is stored
  // as (2, 0, 0). The parent's matrix must be invertible.
  transform.position = glm::vec3(glm::inverse(parent_->WorldMatrix()) * glm::vec4(worldPosition, 1.0f));
}

void Object::SetRotation(glm::quat worldRotation) {
  transform.rotation = parent_ ? glm::inverse(parent_->Rotation()) * worldRotation : worldRotation;
}

glm::vec3 Object::Forward() const {
  return Rotation() * glm::vec3(0, 0, 1);
}
glm::vec3 Object::Up() const {
  return Rotation() * glm::vec3(0, 1, 0);
}
glm::vec3 Object::Right() const {
  return Rotation() * glm::vec3(1, 0, 0);
}

Component& Object::AddComponent(std::unique_ptr<Component> component) {
  // Set before the world is told, so the component can already reach its object. The masks below
  // read hooks_ after that call, so it must be final by then.
  component->object_ = this;
  components_.push_back(std::move(component));
  Component& added = *components_.back();
  world_->OnComponentAdded(added);
  const std::size_t index = components_.size() - 1;
  if (index < kHearerBits) {
    const std::uint64_t bit = std::uint64_t(1) << index;
    if (added.hooks_ & Component::kTriggerEnterHook) enterHearers_ |= bit;
    if (added.hooks_ & Component::kTriggerStayHook) stayHearers_ |= bit;
    if (added.hooks_ & Component::kTriggerExitHook) exitHearers_ |= bit;
  }
  return added;
}

// With enter bits 1 and 3 set and from at 2, the shift drops bit 1 and the result is 3. Without a
// bit ahead, the scan resumes at component 64, which in a shorter list gives the count at once.
std::size_t Object::NextTriggerHearer(std::size_t from, std::uint8_t hook) const {
  if (from < kHearerBits) {
    const std::uint64_t ahead = HearersOf(hook) & (~std::uint64_t(0) << from);
    if (ahead) return std::size_t(std::countr_zero(ahead));
    from = kHearerBits;
  }
  for (; from < components_.size(); ++from)
    if (components_[from]->hooks_ & hook) return from;
  return components_.size();
}

}  // namespace ih

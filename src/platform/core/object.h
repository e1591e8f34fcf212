#pragma once
// A scene object: name, tag, own active flag, parent and children, transform and components.
// It is active in the scene when it and all of its parents are active and it is no template.

#include <atomic>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/component.h"
#include "platform/core/transform.h"

namespace ih {

class World;

// An object's tag: text to compare and read like a string. Every write is counted, so that the
// world's lists of objects by tag know when to look again.
class ObjectTag {
 public:
  ObjectTag() = default;
  ObjectTag(const ObjectTag& other) : text_(other.text_) { Written(); }
  ObjectTag& operator=(const ObjectTag& other) { return *this = other.text_; }
  ObjectTag& operator=(std::string text) {
    text_ = std::move(text);
    Written();
    return *this;
  }
  operator std::string_view() const { return text_; }
  const std::string& str() const { return text_; }

  friend bool operator==(const ObjectTag& a, const ObjectTag& b) { return a.text_ == b.text_; }
  friend bool operator==(const ObjectTag& a, std::string_view b) { return a.text_ == b; }
  friend std::ostream& operator<<(std::ostream& out, const ObjectTag& tag) { return out << tag.text_; }

  // How many tags have been written in this process so far.
  static std::uint64_t Writes() { return writes_.load(std::memory_order_relaxed); }

 private:
  static void Written() { writes_.fetch_add(1, std::memory_order_relaxed); }
  std::string text_;
  static inline std::atomic<std::uint64_t> writes_{0};
};

// Objects are laid out for the passes that visit many of them each frame: the placement, the
// world, the parent and the flags come first and share one cache line, which an object's slot
// starts on; the names and lists that those passes never read come after.
class alignas(64) Object {
 public:
  Transform transform;  // relative to the parent

 private:
  World* world_;
  Object* parent_ = nullptr;
  bool activeSelf_ = true;
  bool isTemplate_ = false;
  bool survivesLoad_ = false;
  bool destroyed_ = false;

 public:
  std::string name;
  ObjectTag tag;

  Object(World& world, std::string name);
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  ~Object();
  // The scene's objects share blocks of their own, for the passes that visit every one.
  static void* operator new(std::size_t size) { return TakeSlot<Object>(size); }
  static void operator delete(void* slot, std::size_t size) { GiveSlot<Object>(slot, size); }

  World& GetWorld() const { return *world_; }
  bool ActiveSelf() const { return activeSelf_; }
  // Inline: physics asks it for every collider at every step.
  bool ActiveInScene() const {
    for (const Object* o = this; o; o = o->parent_)
      if (!o->activeSelf_ || o->isTemplate_) return false;
    return true;
  }
  // Showing or hiding runs OnEnable or OnDisable on every component whose state it changes.
  void SetActive(bool active);
  bool IsTemplate() const;
  bool IsDestroyed() const { return destroyed_; }

  Object* Parent() const { return parent_; }
  const std::vector<Object*>& Children() const { return children_; }
  Object* FindChild(std::string_view childName) const;  // depth first, below this object
  void SetParent(Object* parent, bool keepWorldPlacement = true);

  // World placement, derived through the parents.
  glm::mat4 WorldMatrix() const;
  glm::vec3 Position() const;
  glm::quat Rotation() const;
  void SetPosition(glm::vec3 worldPosition);
  void SetRotation(glm::quat worldRotation);
  glm::vec3 Forward() const;  // +z: scene data faces objects down +z; the renderer converts
  glm::vec3 Up() const;
  glm::vec3 Right() const;

  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    AddComponent(std::move(component));
    return ref;
  }
  Component& AddComponent(std::unique_ptr<Component> component);
  template <class T>
  T* Get() const {
    // A final type's components are exactly those with its key: no cast needs to walk the
    // class tree.
    if constexpr (std::is_final_v<T> && requires { requires std::is_same_v<typename T::KeyedAs, T>; }) {
      for (const auto& c : components_)
        if (c->TypeKey() == &kTypeKeyOf<T>) return static_cast<T*>(c.get());
    } else {
      for (const auto& c : components_)
        if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
    }
    return nullptr;
  }
  template <class T>
  bool Has() const {
    return Get<T>() != nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  // The index of the first component from `from` on that may hear the trigger report `hook`
  // (one of Component's trigger hooks); the count of components when there is none.
  std::size_t NextTriggerHearer(std::size_t from, std::uint8_t hook) const;
  // Inline for the common case of a mask that covers every component: physics asks it for both
  // sides of every pair at every step.
  bool HearsTrigger(std::uint8_t hook) const {
    if (components_.size() <= kHearerBits) return HearersOf(hook) != 0;
    return NextTriggerHearer(0, hook) < components_.size();
  }

 private:
  friend class World;
  friend std::weak_ptr<const void> LifeOf(const Object*);
  void PropagateActivation();
  const glm::mat4& CachedWorldMatrix() const;

  // The token handles watch. Tokens share blocks of their own too, so the handle checks of a
  // crowd read a dense run of them.
  std::shared_ptr<const bool> life_ = std::allocate_shared<const bool>(SlotAllocator<bool>(), true);
  std::vector<Object*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  // Bit i: component i hears enter, stay or exit reports. Physics skips the others without
  // reading them; past the masks' width it asks each component.
  std::uint64_t enterHearers_ = 0;
  std::uint64_t stayHearers_ = 0;
  std::uint64_t exitHearers_ = 0;
  static constexpr std::size_t kHearerBits = 64;
  const std::uint64_t& HearersOf(std::uint8_t hook) const {
    if (hook == Component::kTriggerEnterHook) return enterHearers_;
    return hook == Component::kTriggerStayHook ? stayHearers_ : exitHearers_;
  }
  std::uint64_t creationOrder_ = 0;
  // The world matrix as last worked out, and what it was worked out from: this object's own
  // placement, its parent and the parent's matrix (by its stamp, unique in the process). Physics
  // asks for every collider's matrix each step, and most things stand still, so a matrix is
  // multiplied out again only when something along its chain has changed. Placements are
  // compared bit for bit, so the matrix is always the one the chain gives.
  struct WorldCache {
    Transform local;
    glm::mat4 world{1.0f};
    const Object* parent = nullptr;
    std::uint64_t parentStamp = 0;
    std::uint64_t stamp = 0;  // 0: not worked out yet
  };
  mutable WorldCache worldCache_;
};

template <class T>
T* ResolveOn(Object* object) {
  if (!object) return nullptr;
  if constexpr (std::is_same_v<T, Object>) {
    return object;
  } else {
    return object->Get<T>();
  }
}

template <class T>
void FieldVisitor::Visit(std::string_view name, Ref<T>& ref) {
  RefField field;
  if (T* target = ref.Get()) {
    if constexpr (std::is_same_v<T, Object>) {
      field.target = target;
    } else {
      field.target = &target->GetObject();
    }
  }
  field.bind = [&ref](Object* object) {
    T* target = ResolveOn<T>(object);
    ref = Ref<T>(target);
    return target != nullptr || object == nullptr;
  };
  if constexpr (requires { T::kTypeName; }) field.typeName = T::kTypeName;
  VisitRef(name, field);
}

}  // namespace ih

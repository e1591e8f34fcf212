#pragma once
// Handles to scene objects and components. Every reference kept across frames is a Ref:
// it reads as empty once its target has been freed, which is the engine's liveness test.

#include <cassert>
#include <cstddef>
#include <memory>

namespace ih {

class Object;
class Component;

// The token whose expiry marks an object (and all of its components) as freed.
std::weak_ptr<const void> LifeOf(const Object* object);
std::weak_ptr<const void> LifeOf(const Component* component);

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target) {
    if (target) life_ = LifeOf(target);
  }
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

  T* Get() const { return (target_ && !life_.expired()) ? target_ : nullptr; }
  bool Alive() const { return Get() != nullptr; }
  explicit operator bool() const { return Alive(); }
  T* operator->() const {
    T* target = Get();
    assert(target && "dereferenced an empty handle");
    return target;
  }
  T& operator*() const { return *operator->(); }
  void Reset() { *this = Ref(); }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

 private:
  T* target_ = nullptr;
  std::weak_ptr<const void> life_;
};

}  // namespace ih

#pragma once
// The base of every piece of logic on a scene object. Only the engine calls the hooks, in the
// order the world's frame function gives; components reach the world through their object.

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/core/fields.h"

namespace ih {

class Object;
class World;
class Collider;
struct FrameInput;

// A timed routine: each call runs one stretch and returns the seconds of scaled time until the
// next stretch, or nothing when the routine has finished.
using Routine = std::function<std::optional<float>()>;
using TimerCallback = std::function<void()>;

class Component {
 public:
  Component() = default;
  // A copy takes the field values and the enabled flag, never the lifecycle state.
  Component(const Component& other) : enabled_(other.enabled_) {}
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  Object& GetObject() const { return *object_; }
  World& GetWorld() const;
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;
  bool HasStarted() const { return started_; }

  virtual const char* TypeName() const = 0;
  virtual std::unique_ptr<Component> Clone() const = 0;
  virtual void Fields(FieldVisitor&) {}

  // Named timers on scaled time. The name is the operation's own; the callable is typed.
  void Invoke(std::string_view name, float delay, TimerCallback callback);
  void InvokeRepeating(std::string_view name, float firstDelay, float interval, TimerCallback callback);
  void CancelInvoke(std::string_view name);
  void CancelAllInvokes();
  bool IsInvoking(std::string_view name) const;
  // A routine runs its first stretch at once, as a started routine does.
  void StartRoutine(std::string_view name, Routine routine);
  // The same on unscaled time: it runs on while the game is paused (time scale 0), for waits
  // that must end whatever the player does. It still stands still while an ad holds the game,
  // and ends when its object is hidden, like any routine. Stopping a name stops both kinds.
  void StartUnscaledRoutine(std::string_view name, Routine routine);
  void StopRoutine(std::string_view name);
  bool IsRoutineRunning(std::string_view name) const;

 protected:
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnStart() {}
  virtual void OnFrame() {}
  virtual void OnInput(const FrameInput&) {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}

 private:
  friend class World;
  friend class Object;
  friend class PhysicsWorld;
  Object* object_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool enableDelivered_ = false;  // OnEnable ran and OnDisable has not yet
  bool started_ = false;
};

// Gives a component its copy and its type name; `Derived::kTypeName` is the name scene data uses.
template <class Derived, class Base = Component>
class ComponentOf : public Base {
 public:
  using Base::Base;
  const char* TypeName() const override { return Derived::kTypeName; }
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

}  // namespace ih

#pragma once
// The base of every piece of logic on a scene object. Only the engine calls the hooks, in the
// order the world's frame function gives; components reach the world through their object.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>

#include "platform/core/fields.h"
#include "platform/core/slot_pool.h"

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
  // One address per component type that ComponentOf makes (see KeyOf); null for the others.
  virtual const void* TypeKey() const { return nullptr; }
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
  // The passes a component can take part in besides its lifecycle steps. The world asks a type
  // once, when a component is added, and leaves it out of every pass whose hook it does not
  // override, so a crowd of components that only hold data costs the frame nothing.
  enum HookSet : std::uint8_t {
    kFrameHook = 1,
    kInputHook = 2,
    kTriggerEnterHook = 4,
    kTriggerStayHook = 8,
    kTriggerExitHook = 16,
    kTriggerHooks = kTriggerEnterHook | kTriggerStayHook | kTriggerExitHook,
    kEveryHook = kFrameHook | kInputHook | kTriggerHooks,
  };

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
  // Which hooks of HookSet this type overrides; a type that cannot tell takes part in all.
  virtual std::uint8_t OverriddenHooks() const { return kEveryHook; }

  Object* object_ = nullptr;
  std::uint64_t order_ = 0;  // creation order in the world, the order of every pass
  std::uint8_t hooks_ = kEveryHook;
  bool enabled_ = true;
  bool created_ = false;
  bool enableDelivered_ = false;  // OnEnable ran and OnDisable has not yet
  bool started_ = false;
};

// The address that stands for a component type: lookups of a final type compare it instead of
// casting.
template <class T>
inline constexpr char kTypeKeyOf = 0;

// Gives a component its copy and its type name; `Derived::kTypeName` is the name scene data uses.
template <class Derived, class Base = Component>
class ComponentOf : public Base {
 public:
  using Base::Base;
  using KeyedAs = Derived;
  const char* TypeName() const override { return Derived::kTypeName; }
  const void* TypeKey() const override { return &kTypeKeyOf<Derived>; }
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }

  // Components of one type live side by side, so a pass over them reads memory in runs.
  static void* operator new(std::size_t size) { return TakeSlot<Derived>(size); }
  static void operator delete(void* slot, std::size_t size) { GiveSlot<Derived>(slot, size); }

 private:
  // A hook counts as overridden unless looking it up through Derived ends at the base's empty
  // default. A hook that Derived or a class between redeclares is either found there (another
  // class in the pointer's type) or out of reach from here (a protected override): both fail
  // the test below, so a doubt always keeps the component in the pass.
  std::uint8_t OverriddenHooks() const override {
    std::uint8_t hooks = 0;
    if constexpr (!requires { requires std::is_same_v<decltype(&Derived::OnFrame), void (Component::*)()>; })
      hooks |= Component::kFrameHook;
    if constexpr (!requires {
                    requires std::is_same_v<decltype(&Derived::OnInput),
                                            void (Component::*)(const FrameInput&)>;
                  })
      hooks |= Component::kInputHook;
    if constexpr (!requires {
                    requires std::is_same_v<decltype(&Derived::OnTriggerEnter),
                                            void (Component::*)(Collider&)>;
                  })
      hooks |= Component::kTriggerEnterHook;
    if constexpr (!requires {
                    requires std::is_same_v<decltype(&Derived::OnTriggerStay),
                                            void (Component::*)(Collider&)>;
                  })
      hooks |= Component::kTriggerStayHook;
    if constexpr (!requires {
                    requires std::is_same_v<decltype(&Derived::OnTriggerExit),
                                            void (Component::*)(Collider&)>;
                  })
      hooks |= Component::kTriggerExitHook;
    return hooks;
  }
};

}  // namespace ih

/*
 * Lets a component be switched on and off and run callbacks later, with the timers themselves kept
 * by its world. Invokes go to the scaled timers only, while a routine takes its first step at once
 * and is then queued on the scaled or unscaled ones. The flag passed last to Cancel, CancelAll and
 * Has is false for invokes and true for routines. The world is reached through object_, which must
 * be set before these calls.
 */
#include "platform/core/component.h"

#include "platform/core/object.h"
#include "platform/core/world.h"

namespace ih {

World& Component::GetWorld() const {
  return object_->GetWorld();
}

// The component's own switch is not enough: the object must also be active in the scene and not
// destroyed.
bool Component::IsActiveAndEnabled() const {
  return enabled_ && object_->ActiveInScene() && !object_->IsDestroyed();
}

void Component::SetEnabled(bool enabled) {
  // Setting the same value again does nothing, so the world is told of real changes only. The flag
  // is stored before the call, so whoever handles the change sees the new state.
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  GetWorld().OnEnabledChanged(*this);
}

namespace {
// Gives a point in time, not a delay, and counts a negative delay as 0: at 12.5 s, a delay of 2 is
// due at 14.5 and -3 at 12.5.
double DueAfter(const Component& c, float delay) {
  return c.GetWorld().GetTime().ScaledTime() + static_cast<double>(delay < 0.0f ? 0.0f : delay);
}
}  // namespace

// Unlike the routines below, this does not ask whether the component is active.
void Component::Invoke(std::string_view name, float delay, TimerCallback callback) {
  GetWorld().Timers().Schedule(*this, name, TimerKind::Once, DueAfter(*this, delay), 0.0f,
                               std::move(callback));
}

void Component::InvokeRepeating(std::string_view name, float firstDelay, float interval,
                                TimerCallback callback) {
  // A repeating call with no interval would run once per frame forever at the same instant;
  // the engine spaces it by one fixed step instead.
  const float spacing = interval > 0.0f ? interval : World::kFixedStep;
  GetWorld().Timers().Schedule(*this, name, TimerKind::Repeating, DueAfter(*this, firstDelay), spacing,
                               std::move(callback));
}

void Component::CancelInvoke(std::string_view name) {
  GetWorld().Timers().Cancel(*this, name, false);
}
void Component::CancelAllInvokes() {
  GetWorld().Timers().CancelAll(*this, false);
}
bool Component::IsInvoking(std::string_view name) const {
  return GetWorld().Timers().Has(*this, name, false);
}

void Component::StartRoutine(std::string_view name, Routine routine) {
  // Routines belong to what is on screen: a hidden object starts none.
  if (!IsActiveAndEnabled()) return;
  // The first step runs inside this call, before anything is queued. It returns the delay until
  // the next step, or nothing when the routine is finished.
  const std::optional<float> next = routine();
  // Asked again because the step just run may have disabled the component or destroyed its object.
  if (!next || !IsActiveAndEnabled()) return;
  GetWorld().Timers().Schedule(*this, name, TimerKind::Stretch, DueAfter(*this, *next), 0.0f, {},
                               std::move(routine));
}

void Component::StartUnscaledRoutine(std::string_view name, Routine routine) {
  if (!IsActiveAndEnabled()) return;
  const std::optional<float> next = routine();
  if (!next || !IsActiveAndEnabled()) return;
  // Clamps a negative delay as DueAfter does, but cannot use it, since that counts from the scaled
  // clock.
  const double due = GetWorld().GetTime().UnscaledTime() + static_cast<double>(*next < 0.0f ? 0.0f : *next);
  GetWorld().UnscaledTimers().Schedule(*this, name, TimerKind::Stretch, due, 0.0f, {}, std::move(routine));
}

// The name does not tell which clock the routine was started on, so both sets of timers are asked.
void Component::StopRoutine(std::string_view name) {
  GetWorld().Timers().Cancel(*this, name, true);
  GetWorld().UnscaledTimers().Cancel(*this, name, true);
}
bool Component::IsRoutineRunning(std::string_view name) const {
  return GetWorld().Timers().Has(*this, name, true) || GetWorld().UnscaledTimers().Has(*this, name, true);
}

}  // namespace ih

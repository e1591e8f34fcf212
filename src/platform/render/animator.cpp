/*
 * Switches an animator between its listed states by name, with a default state answering until the
 * first successful Play.
 */
#include "platform/render/animator.h"

#include <algorithm>

#include "platform/core/world.h"

namespace ih {

bool Animator::HasState(std::string_view stateName) const {
  return std::find(states.begin(), states.end(), stateName) != states.end();
}

bool Animator::Play(std::string_view stateName) {
  if (!HasState(stateName)) {
    GetWorld().GetLog().Line("Animator on " + GetObject().name + " has no state \"" + std::string(stateName) +
                             "\"");
    return false;
  }
  run_.current = std::string(stateName);
  // Playing the current state again counts too, so the count can rise while the name stays the
  // same.
  ++run_.playCount;
  return true;
}

const std::string& Animator::CurrentState() const {
  return run_.current.empty() ? DefaultState() : run_.current;
}

const std::string& Animator::DefaultState() const {
  // Static, so the reference returned for an empty state list stays valid.
  static const std::string kNone;
  if (!defaultState.empty()) return defaultState;
  return states.empty() ? kNone : states.front();
}

}  // namespace ih

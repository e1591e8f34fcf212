#pragma once
// The switch a path mover honours: while the agent on the mover's object is off, the mover
// stands where it is without losing its place on the route. Disabling the agent component
// counts as switching it off.

#include "platform/core/object.h"

namespace ih {

class NavigationAgent : public ComponentOf<NavigationAgent> {
 public:
  static constexpr const char* kTypeName = "NavigationAgent";
  bool isOn = true;

  void SetOn(bool on) { isOn = on; }
  bool IsOn() const { return isOn && Enabled(); }
  void Fields(FieldVisitor& v) override { v.Visit("isOn", isOn); }
};

}  // namespace ih

#pragma once
// The changing room's volume. A registered customer or returning member that walks in is
// removed and a changed customer of the same character takes its place, where it stood and
// facing the same way, on the route to its exercise place. Every change runs the cleanliness
// manager's shirt step.

#include "platform/core/object.h"

namespace ih {

class ChangingRoom : public ComponentOf<ChangingRoom> {
 public:
  static constexpr const char* kTypeName = "ChangingRoom";
  int customerIndex = 0;  // character of the customer being changed
  int PathIndex = 0;      // path index of the customer being changed

  void Fields(FieldVisitor& v) override;

 protected:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace ih

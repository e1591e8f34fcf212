#pragma once
// What an interactable object is. Every object tagged "Trigger" carries one, and the player's
// proximity sensor decides from its name which context button to offer.

#include <string>

#include "platform/core/object.h"

namespace ih {

class Identifier : public ComponentOf<Identifier> {
 public:
  static constexpr const char* kTypeName = "Identifier";
  // "computer", "gate", "Shop", "shelf", "spray", "AdvertiseBoard", "TrushBin", "Box" or
  // "ProtenBar"; any other name is ignored by the sensor.
  std::string ObjectName;
  // On a "computer" only: 0 the office computer, 1 the protein shop's counter.
  int garbageIndex = 0;

  void Fields(FieldVisitor& v) override {
    v.Visit("ObjectName", ObjectName);
    v.Rule(rules::NotEmpty());
    v.Visit("garbageIndex", garbageIndex);
    v.Rule(rules::Between(0.0f, 1.0f));
  }
};

}  // namespace ih

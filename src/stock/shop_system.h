#pragma once
// The equipment store on the office computer. So far it carries only the customer interval that
// the game manager sets on a new game; buying and restoring equipment come with the store itself.

#include "platform/core/object.h"

namespace ih {

class ShopSystem : public ComponentOf<ShopSystem> {
 public:
  static constexpr const char* kTypeName = "ShopSystem";
  float CustomerSpwnTimer = 15.0f;

  void Fields(FieldVisitor& v) override {
    v.Visit("CustomerSpwnTimer", CustomerSpwnTimer);
    v.Rule(rules::Above(0.0f));
  }
};

}  // namespace ih

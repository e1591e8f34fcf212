#pragma once
// Billboard advertising. So far it carries only the billboard cameras that the computer menu
// switches to; renting billboards comes with the advertising itself.

#include <vector>

#include "platform/core/object.h"

namespace ih {

class AdvertiserScript : public ComponentOf<AdvertiserScript> {
 public:
  static constexpr const char* kTypeName = "AdvertiserScript";
  std::vector<Ref<Object>> Cameras;

  void Fields(FieldVisitor& v) override {
    v.Visit("Cameras", Cameras);
    v.Rule(rules::NotEmpty());
  }
};

}  // namespace ih

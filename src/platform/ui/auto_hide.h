#pragma once
// Hides its object a set time after it is shown: full-screen fades and passing notices that no
// operation of the game takes down again.

#include "platform/core/object.h"

namespace ih {

class AutoHide : public ComponentOf<AutoHide> {
 public:
  static constexpr const char* kTypeName = "AutoHide";
  float seconds = 1.0f;  // scaled time, so a paused game keeps the overlay up

  void Fields(FieldVisitor& v) override {
    v.Visit("seconds", seconds);
    v.Rule(rules::Above(0.0f));
  }

 protected:
  void OnEnable() override {
    CancelInvoke("Hide");
    Invoke("Hide", seconds, [this] { GetObject().SetActive(false); });
  }
};

}  // namespace ih

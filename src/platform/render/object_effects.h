#pragma once
// Effects switched on and off per object: a highlight that tints what the player can use, and
// an outline drawn around it. The front end draws them; the game only flips them.

#include "platform/core/object.h"

namespace ih {

class Highlight : public ComponentOf<Highlight> {
 public:
  static constexpr const char* kTypeName = "Highlight";
  bool on = false;
  glm::vec3 color{1.0f, 0.85f, 0.2f};

  void SetOn(bool value) { on = value; }
  bool IsOn() const { return on; }
  void Fields(FieldVisitor& v) override {
    v.Visit("on", on);
    v.Visit("color", color);
  }
};

class Outline : public ComponentOf<Outline> {
 public:
  static constexpr const char* kTypeName = "Outline";
  bool on = false;
  glm::vec3 color{1.0f};
  float width = 2.0f;  // in screen pixels

  void SetOn(bool value) { on = value; }
  bool IsOn() const { return on; }
  void Fields(FieldVisitor& v) override {
    v.Visit("on", on);
    v.Visit("color", color);
    v.Visit("width", width);
    v.Rule(rules::Above(0.0f));
  }
};

}  // namespace ih

#pragma once
// Text standing in the world, such as the gym's sign; `size` is the letter height in metres.

#include <string>

#include "platform/core/object.h"

namespace ih {

class TextMesh : public ComponentOf<TextMesh> {
 public:
  static constexpr const char* kTypeName = "TextMesh";
  std::string text;
  glm::vec3 color{1.0f};
  float size = 0.5f;

  void SetText(std::string value) { text = std::move(value); }
  void Fields(FieldVisitor& v) override {
    v.Visit("text", text);
    v.Visit("color", color);
    v.Visit("size", size);
    v.Rule(rules::Above(0.0f));
  }
};

}  // namespace ih

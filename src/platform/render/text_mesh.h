#pragma once
// Text standing in the world, such as the gym's sign, on one line centred on its object and
// reading from the side the object faces. `size` is the letter height in metres; a text longer
// than `width` metres (when above 0) is drawn smaller, so that it fits the board it stands on.

#include <string>

#include "platform/core/object.h"

namespace ih {

class TextMesh : public ComponentOf<TextMesh> {
 public:
  static constexpr const char* kTypeName = "TextMesh";
  std::string text;
  glm::vec3 color{1.0f};
  float size = 0.5f;
  float width = 0.0f;

  void SetText(std::string value) { text = std::move(value); }
  void Fields(FieldVisitor& v) override {
    v.Visit("text", text);
    v.Visit("color", color);
    v.Visit("size", size);
    // Metres of letter height: a sign's letters are about half a metre.
    v.Rule(rules::Between(0.001f, 100.0f));
    v.Visit("width", width);
    v.Rule(rules::AtLeast(0.0f));
  }
};

}  // namespace ih

#pragma once
// A flat sprite in the world (a logo, a picture in a frame), drawn by name with a tint.

#include <string>

#include "platform/core/object.h"

namespace ih {

class SpriteRenderer : public ComponentOf<SpriteRenderer> {
 public:
  static constexpr const char* kTypeName = "SpriteRenderer";
  std::string sprite;
  glm::vec3 color{1.0f};

  void Fields(FieldVisitor& v) override {
    v.Visit("sprite", sprite);
    v.Names(AssetKind::Sprite);
    v.Visit("color", color);
  }
};

}  // namespace ih

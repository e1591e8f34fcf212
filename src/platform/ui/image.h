#pragma once
// An image: a sprite by name, a tint and a fill amount from 0 to 1 (progress bars use it).

#include <algorithm>
#include <string>

#include "platform/core/object.h"

namespace ih {

class Image : public ComponentOf<Image> {
 public:
  static constexpr const char* kTypeName = "Image";
  std::string sprite;
  glm::vec3 color{1.0f};
  float fillAmount = 1.0f;

  void SetFill(float amount) { fillAmount = std::clamp(amount, 0.0f, 1.0f); }
  void Fields(FieldVisitor& v) override {
    v.Visit("sprite", sprite);
    v.Names(AssetKind::Sprite);
    v.Visit("color", color);
    v.Visit("fillAmount", fillAmount);
    v.Rule(rules::Between(0.0f, 1.0f));
  }
};

}  // namespace ih

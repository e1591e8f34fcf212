#pragma once
// Where a widget sits on screen: an anchor on the parent (0..1 each way), an offset from it and
// a size, both in reference pixels of a 1920x1080 screen that the front end scales to any size.
// A stretched layout fills its parent instead (screens, canvases and full-screen overlays).
// Which canvas lies over which is the UiLayer's `order` (platform/ui/ui_layer.h), not the layout's.

#include "platform/core/object.h"

namespace ih {

class RectLayout : public ComponentOf<RectLayout> {
 public:
  static constexpr const char* kTypeName = "RectLayout";
  glm::vec2 anchor{0.5f, 0.5f};
  glm::vec2 offset{0.0f};
  glm::vec2 size{100.0f, 100.0f};
  bool stretch = false;

  void Fields(FieldVisitor& v) override {
    v.Visit("anchor", anchor);
    v.Visit("offset", offset);
    v.Visit("size", size);
    v.Visit("stretch", stretch);
  }
};

}  // namespace ih

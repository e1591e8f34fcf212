#pragma once
// The gym's banner on a rented billboard: the gym's name and logo, as the sign over the
// entrance shows them. The banner follows the sign, so a gym renamed after the rental, or given
// another logo, shows its new name on the road as well.

#include "platform/core/object.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"

namespace ih {

class GymBanner : public ComponentOf<GymBanner> {
 public:
  static constexpr const char* kTypeName = "GymBanner";

  Ref<TextMesh> nameText;
  Ref<SpriteRenderer> logo;

  // Takes the name and logo from the sign now.
  void ShowBrand();

  void Fields(FieldVisitor& v) override {
    v.Visit("nameText", nameText);
    v.Visit("logo", logo);
  }

 protected:
  void OnEnable() override { ShowBrand(); }
  void OnFrame() override { ShowBrand(); }
};

}  // namespace ih

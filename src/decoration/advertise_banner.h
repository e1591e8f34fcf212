#pragma once
// An advertising board inside the gym. Bought at the board's context button (the paint
// inventory's ApplyAdvertiseImage), it shows the advertising image on both faces, and shows it
// again a moment after every start of the scene.

#include "platform/core/object.h"
#include "platform/render/sprite_renderer.h"

namespace ih {

class AdvertiseBanner : public ComponentOf<AdvertiseBanner> {
 public:
  static constexpr const char* kTypeName = "AdvertiseBanner";
  static constexpr float kRestoreDelay = 0.2f;

  int Index = 0;
  Ref<SpriteRenderer> OneSide;
  Ref<SpriteRenderer> OtherSide;

  void GetValue();
  void ApplyImage();

  void Fields(FieldVisitor& v) override {
    v.Visit("Index", Index);
    v.Rule(rules::AtLeast(0.0f));
    v.Visit("OneSide", OneSide);
    v.Visit("OtherSide", OtherSide);
  }

 protected:
  void OnStart() override;

 private:
  void ShowImage();
};

}  // namespace ih

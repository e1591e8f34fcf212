#include "decoration/advertise_banner.h"

#include "decoration/decoration_keys.h"
#include "decoration/paint_inventory.h"
#include "platform/core/world.h"
#include "platform/settings/settings_store.h"

namespace ih {

void AdvertiseBanner::OnStart() {
  Invoke("GetValue", kRestoreDelay, [this] { GetValue(); });
}

void AdvertiseBanner::GetValue() {
  if (GetWorld().Settings()->GetInt(keys::AdvertiseBanner(Index), 0) == 1) ShowImage();
}

void AdvertiseBanner::ApplyImage() {
  ShowImage();
  GetWorld().Settings()->SetInt(keys::AdvertiseBanner(Index), 1);
}

namespace {
// A face stays hidden until it has the image, so a board not bought for stands blank.
void ShowOn(SpriteRenderer* face, const std::string& image) {
  if (!face) return;
  face->sprite = image;
  face->GetObject().SetActive(true);
}
}  // namespace

void AdvertiseBanner::ShowImage() {
  auto* paint = PaintInventery::paintInventery.Get();
  if (!paint) return;
  ShowOn(OneSide.Get(), paint->AdvertiseSprite);
  ShowOn(OtherSide.Get(), paint->AdvertiseSprite);
}

}  // namespace ih

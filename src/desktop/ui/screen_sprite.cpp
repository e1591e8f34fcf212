#include "desktop/ui/screen_sprite.h"

#include "platform/assets/asset_catalogue.h"
#include "platform/assets/generated_art.h"
#include "platform/ui/image.h"

namespace ih::desktop {

ScreenSprite ScreenSpriteOf(const World& world, std::string_view sprite) {
  const AssetCatalogue* assets = world.Assets();
  if (!assets) return {art::IsScreenLook(sprite) ? sprite : std::string_view{}, glm::vec3(1.0f)};
  const SpriteLook* declared = assets->FindSprite(sprite);
  if (!declared) return {};
  return {declared->look, declared->color, &declared->face};
}

Object* FindShownWithLook(const World& world, std::string_view look) {
  for (const auto& object : world.Objects()) {
    if (object->IsDestroyed() || !object->ActiveInScene()) continue;
    const Image* image = object->Get<Image>();
    if (image && image->Enabled() && ScreenSpriteOf(world, image->sprite).look == look) return object.get();
  }
  return nullptr;
}

}  // namespace ih::desktop

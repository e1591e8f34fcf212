/*
 * Turns a sprite name into what the UI needs to draw it, and finds a shown image by the look its
 * sprite resolves to. With an asset catalogue the declaration decides; without one the name itself
 * is tried as a look, then as a picture.
 */
#include "desktop/ui/screen_sprite.h"

#include "platform/assets/asset_catalogue.h"
#include "platform/assets/generated_art.h"
#include "platform/ui/image.h"

namespace ih::desktop {

ScreenSprite ScreenSpriteOf(const World& world, std::string_view sprite) {
  const AssetCatalogue* assets = world.Assets();
  if (!assets) {
    if (art::IsScreenLook(sprite)) return {sprite, glm::vec3(1.0f), nullptr, {}};
    // Fixture scenes name pictures by themselves, as the world's sprites do there.
    return {{}, glm::vec3(1.0f), nullptr, art::IsPicture(sprite) ? sprite : std::string_view{}};
  }
  const SpriteLook* declared = assets->FindSprite(sprite);
  // An undeclared sprite yields the default: no look, white, no face.
  if (!declared) return {};
  return {declared->look, declared->color, &declared->face, declared->picture};
}

// Goes through the world's objects in their stored order and compares resolved looks, so
// differently named sprites with one look all match.
Object* FindShownWithLook(const World& world, std::string_view look) {
  for (const auto& object : world.Objects()) {
    if (object->IsDestroyed() || !object->ActiveInScene()) continue;
    const Image* image = object->Get<Image>();
    if (image && image->Enabled() && ScreenSpriteOf(world, image->sprite).look == look) return object.get();
  }
  return nullptr;
}

}  // namespace ih::desktop

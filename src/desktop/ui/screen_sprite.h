#pragma once
// How the UI draws an image's sprite: the screen look (generated_art.h) and the colour that
// assets/sprites.json declares for it. The UI treats images by their look, never by a sprite's
// name: panels stop presses, a flat image with an auto-hide fades, the joystick look is the
// stick a thumb pushes.

#include <string_view>

#include <glm/glm.hpp>

#include "platform/assets/asset_catalogue.h"
#include "platform/core/world.h"

namespace ih::desktop {

struct ScreenSprite {
  std::string_view look;               // empty: a plate in the image's colour
  glm::vec3 color{1.0f};               // multiplies the image's own
  const PortraitFace* face = nullptr;  // the "portrait" look's; null: a default face
  std::string_view picture;            // a painted picture's name, for the few the UI draws too
};

// Without declarations (fixture scenes in tests) a sprite named after a look is drawn with it.
ScreenSprite ScreenSpriteOf(const World& world, std::string_view sprite);

// The first image shown in the scene with this look (the joystick), or null.
Object* FindShownWithLook(const World& world, std::string_view look);

}  // namespace ih::desktop

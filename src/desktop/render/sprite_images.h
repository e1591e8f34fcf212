#pragma once
// Pictures painted in code for sprites in the world: the gym's logos (logo_dumbbell,
// logo_kettlebell, logo_flame, logo_laurel) and the particles' sparkle. Each has a clear
// background and its own colours, which the sprite's tint multiplies.

#include <span>
#include <string_view>

#include "desktop/render/texture_image.h"

namespace ih::desktop {

std::span<const std::string_view> SpriteImageNames();
// Paints the named picture into `image`; false, leaving it empty, for a name it does not know.
bool PaintSpriteImage(std::string_view name, TextureImage& image);

}  // namespace ih::desktop

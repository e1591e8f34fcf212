#pragma once
// Pictures painted in code, by the picture kinds of generated_art.h, for sprites in the world
// and for particles: dumbbell, kettlebell, flame, laurel and sparkle. Each has a clear
// background and its own colours, which the sprite's tint multiplies; which sprite shows which
// picture is declared in assets/sprites.json.

#include <span>
#include <string_view>

#include "desktop/render/textures/texture_image.h"

namespace ih::desktop {

std::span<const std::string_view> SpriteImageNames();
// Paints the named picture into `image`; false, leaving it empty, for a name it does not know.
bool PaintSpriteImage(std::string_view name, TextureImage& image);

}  // namespace ih::desktop

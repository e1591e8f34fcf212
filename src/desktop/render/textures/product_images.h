#pragma once
// The protein shop's and the store's pictures, painted in code: a tub, a wide jar, a snack bar
// and a bottle for the products, the round bubble a customer's wish floats in, and the store's
// five machines. Each is painted light on a clear ground, so the sprite's tint
// (assets/sprites.json) gives it its colour.

#include <string_view>

#include "desktop/render/textures/texture_image.h"

namespace ih::desktop {

// Paints the named product picture into `image`; false for a name that is not one of them.
bool PaintProductImage(std::string_view name, TextureImage& image);

}  // namespace ih::desktop

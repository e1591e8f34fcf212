#pragma once
// Surface textures painted in code, by the surface texture kinds of generated_art.h that
// materials wear as their main texture: floors (tiles, wood, concrete, checker, rubber,
// marble) and the rest (plaster, metal, shutter, cardboard, grime, fabric, screen, marker).
// Each tiles without a seam.

#include <span>
#include <string_view>

#include "desktop/render/textures/texture_image.h"

namespace ih::desktop {

std::span<const std::string_view> SurfaceTextureNames();
// Paints the named texture into `image`; false, leaving it empty, for a name it does not know.
bool PaintSurfaceTexture(std::string_view name, TextureImage& image);

}  // namespace ih::desktop

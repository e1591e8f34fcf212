#pragma once
// The UI's font atlas is coverage only, yet the UI's drawing code uploads it as four bytes a
// texel: megabytes. This puts the atlas's texture back with one channel (two in a browser,
// whose GL cannot swizzle), sampled as white with the coverage as alpha, which is what the
// UI's shader multiplies its colours by, and frees the atlas's pixels in memory.

#include <imgui.h>

namespace ih::desktop {

// Call after the atlas's texture is made; does nothing once the atlas's pixels are freed.
void ShrinkFontTexture(ImFontAtlas& atlas);

}  // namespace ih::desktop

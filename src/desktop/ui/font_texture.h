#pragma once
// The UI's font atlas is coverage only, yet the UI's drawing code would make its texture four
// bytes a texel, on the CPU and again on the GPU: megabytes. The atlas goes up instead with one
// channel (two in a browser, whose GL cannot swizzle), sampled as white with the coverage as
// alpha, which is what the UI's shader multiplies its colours by, and its pixels in memory are
// freed once it is up.

#include <imgui.h>

namespace ih::desktop {

// Builds the atlas if it is not built, puts its coverage into the GL texture `texture` and
// frees the atlas's pixels and the font files it was built from: a later change of fonts clears
// the atlas and adds them again. The atlas draws with `texture` from then on.
void UploadFontCoverage(ImFontAtlas& atlas, unsigned texture);

}  // namespace ih::desktop

#pragma once
// The typefaces the front end writes with, and the letters it loads from them: Latin-1 (every
// Portuguese letter), Latin Extended-A (names from the rest of Europe), dashes, quotes, the
// bullet, the ellipsis and the euro sign.

#include <imgui.h>

namespace ih::desktop::fonts {

// Debian's fonts-dejavu-core.
inline constexpr const char* kBoldFace = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
inline constexpr const char* kRegularFace = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// An atlas keeps a pointer to this table until it is built, so it is static.
inline constexpr ImWchar kWorldGlyphRanges[] = {0x0020, 0x017F, 0x2013, 0x2014, 0x2018, 0x201E, 0x2022,
                                                0x2022, 0x2026, 0x2026, 0x20AC, 0x20AC, 0};

}  // namespace ih::desktop::fonts

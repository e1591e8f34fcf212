#pragma once
// The decoration and branding settings keys: paint, floor and frames, the gym's name and logo,
// billboards. Every reader and writer uses these; the texts are what saved games hold,
// misspellings included, and never change.

#include <string>
#include <string_view>

#include "platform/settings/indexed_key.h"

namespace ih::keys {

// The gym's name as shown on its sign (a text).
inline constexpr std::string_view GymName = "GymName";
// The chosen logo, 0 to 3.
inline constexpr std::string_view Logo = "Logo";

// The paint colour bought last.
inline constexpr std::string_view PaintIndex = "PaintIndex";
// 1 once a paint has been bought, so walls can be painted.
inline constexpr std::string_view IspurchasedPaint = "IspurchasedPaint";
// How many picture frames hang.
inline constexpr std::string_view FrameCounter = "frameCounter";
// 1 once a floor texture has been bought.
inline constexpr std::string_view Gcounter = "Gcounter";
// The floor texture, an index into the floor textures; read only while "Gcounter" is set.
inline constexpr std::string_view Gtexture = "Gtexture";

// The colour of the wall with that wallindex, an index into the paint colours.
inline std::string IsColorchange(int wall) {
  return IndexedKey("IsColorchange", wall);
}
// Which picture of the frame catalogue hangs in that frame slot.
inline std::string FrameIndex(int slot) {
  return IndexedKey("frameIndex", slot);
}
// 1 once that billboard has been rented.
inline std::string Banner(int billboard) {
  return IndexedKey("Banner", billboard);
}
// 1 once the billboard with that Index shows the gym's advertising image.
inline std::string AdvertiseBanner(int billboard) {
  return IndexedKey("AdvertiseBanner", billboard);
}

}  // namespace ih::keys

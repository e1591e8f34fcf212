/*
 * Keeps the names of each kind of generated art in a constant table and gives two views of it: the
 * whole list, and a test for one name. Both views of a kind read the same table, so a name added
 * there is listed and accepted at once. The tables are compile-time constants, so no set-up call
 * is needed first.
 */
#include "platform/assets/generated_art.h"

#include <algorithm>
#include <array>

namespace ih::art {

namespace {

// The counts are written by hand: a count too low does not compile, but one too high leaves empty
// names at the end, which would be listed and would make the test accept an empty name.
constexpr std::array<std::string_view, 7> kShapes{"cube",   "plane",   "quad", "cylinder",
                                                  "sphere", "capsule", "cone"};
constexpr std::array<std::string_view, 14> kTextures{"tiles",  "wood",    "concrete", "checker", "rubber",
                                                     "marble", "plaster", "metal",    "shutter", "cardboard",
                                                     "grime",  "fabric",  "screen",   "marker"};
constexpr std::array<std::string_view, 15> kPictures{
    "dumbbell", "kettlebell", "flame",     "laurel", "sparkle", "tub",   "jar",  "snack_bar",
    "bottle",   "bubble",     "treadmill", "bike",   "mat",     "bench", "rower"};
constexpr std::array<std::string_view, 10> kLooks{"panel", "notice", "bar",   "joystick", "arrow",
                                                  "coin",  "flat",   "field", "plate",    "portrait"};
constexpr std::array<std::string_view, 2> kLayers{"tone", "noise"};
constexpr std::array<std::string_view, 4> kHairStyles{"short", "long", "bun", "curly"};

bool Contains(std::span<const std::string_view> names, std::string_view name) {
  // Names match exactly, case included: "cube" is found, "Cube" is not.
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

// The span points into static storage, so callers may keep it.
std::span<const std::string_view> MeshShapes() {
  return kShapes;
}
std::span<const std::string_view> SurfaceTextures() {
  return kTextures;
}
std::span<const std::string_view> Pictures() {
  return kPictures;
}
std::span<const std::string_view> ScreenLooks() {
  return kLooks;
}
std::span<const std::string_view> SoundLayers() {
  return kLayers;
}
std::span<const std::string_view> PortraitHairStyles() {
  return kHairStyles;
}

bool IsMeshShape(std::string_view name) {
  return Contains(kShapes, name);
}
bool IsSurfaceTexture(std::string_view name) {
  return Contains(kTextures, name);
}
bool IsPicture(std::string_view name) {
  return Contains(kPictures, name);
}
bool IsScreenLook(std::string_view name) {
  return Contains(kLooks, name);
}
bool IsSoundLayer(std::string_view name) {
  return Contains(kLayers, name);
}
bool IsPortraitHairStyle(std::string_view name) {
  return Contains(kHairStyles, name);
}

}  // namespace ih::art

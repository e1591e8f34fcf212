#pragma once
// The art our own code generates, by kind: the shapes meshes are built from, the textures
// surfaces wear, the pictures and screen looks sprites show, and the sound layers clips are
// made of. This is the whole vocabulary the asset files may use; which game name maps to which
// kind, in which colour, is data (assets/*.json). A front end draws or plays every kind listed
// here, and its tests check that it does.
//
// A new kind is added here and in the front end (the painter, shape or look that makes it);
// the asset files can then use it.

#include <span>
#include <string_view>

namespace ih::art {

// Mesh shapes, each centred on the origin and one unit across.
std::span<const std::string_view> MeshShapes();
// Surface textures a material can wear (and the game can switch to at run time).
std::span<const std::string_view> SurfaceTextures();
// Pictures painted for sprites in the world and for particles.
std::span<const std::string_view> Pictures();
// Looks the UI draws for an image from shapes, so they stay sharp at any size.
std::span<const std::string_view> ScreenLooks();
// Layers a sound clip is mixed from.
std::span<const std::string_view> SoundLayers();
// Hair a "portrait" look can draw.
std::span<const std::string_view> PortraitHairStyles();

bool IsMeshShape(std::string_view name);
bool IsSurfaceTexture(std::string_view name);
bool IsPicture(std::string_view name);
bool IsScreenLook(std::string_view name);
bool IsSoundLayer(std::string_view name);
bool IsPortraitHairStyle(std::string_view name);

}  // namespace ih::art

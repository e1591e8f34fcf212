#pragma once
// The lit surface shader and the shadow map's depth shader. Light is a sky-and-ground fill (the
// ambient term, which never darkens to black) and one directional light whose share each pixel
// takes from the shadow map. The fill and the light's angle are worked out per vertex: most of
// the gym is flat-faced boxes, where that is exact, and it keeps the per-pixel work to two
// texture reads, which a software renderer can afford. Both shaders pose a mesh's joints (a
// figure's limbs) from per-object angles. GLSL ES 3.00; see shader_version.h.

#include <string>

namespace ih::desktop::shaders {

// The vertex stage of the surface shader, and of the depth shader that draws the shadow map.
std::string MeshVertex();
std::string ShadowVertex();
std::string MeshFragment();
std::string ShadowFragment();

}  // namespace ih::desktop::shaders

#pragma once
// What a material looks like on screen: its colour, texture and the rest, as assets/
// materials.json declared them and the game has changed them since (paint, a new floor).

#include <string_view>

#include <glm/glm.hpp>

#include "platform/render/material.h"

namespace ih::desktop {

struct SurfaceLook {
  glm::vec3 color{1.0f};
  std::string_view texture;  // a surface texture kind; empty: the colour alone
  float opacity = 1.0f;      // below 1 the surface is drawn blended (glass)
  float tiling = -1.0f;      // repeats per metre; below 0: the texture kind's own
  float emissive = 0.0f;     // how far its colour shows whatever the light
  bool castsShadow = true;
};

// The look to draw `material` with. The texture view refers into the material.
SurfaceLook LookOf(const Material& material);

}  // namespace ih::desktop

#pragma once
// What a material looks like on screen. Scene data names materials but does not colour them,
// so a material still as the library made it (white, untextured) wears the gym's default look
// for its name; once the game gives it a colour or a texture (paint, a new floor), that shows.

#include <span>
#include <string_view>

#include <glm/glm.hpp>

#include "platform/render/material.h"

namespace ih::desktop {

struct SurfaceLook {
  glm::vec3 color{1.0f};
  std::string_view texture;  // empty: the colour alone
  float opacity = 1.0f;      // below 1 the surface is drawn blended (glass)
};

struct NamedLook {
  std::string_view material;
  SurfaceLook look;
};

// The default looks, by material name.
std::span<const NamedLook> DefaultLooks();
// The look to draw `material` with. The texture view refers into the material or the table.
SurfaceLook LookOf(const Material& material);

}  // namespace ih::desktop

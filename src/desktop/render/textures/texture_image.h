#pragma once
// A texture as the game's own code paints it, before it reaches the GPU: 8-bit RGBA rows from
// the top, and how it lies on a surface.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace ih::desktop {

struct TextureImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
  // How many times the image repeats per metre of surface; 0 stretches it once over the mesh
  // (sprites, the buy marker).
  float repeatsPerMetre = 0.0f;
  // Whether parts of it are see-through, so surfaces wearing it are drawn blended.
  bool translucent = false;

  void Resize(int w, int h) {
    width = w;
    height = h;
    rgba.assign(std::size_t(w) * std::size_t(h) * 4, 0);
  }
  // Colour channels in 0..1; values outside are clamped.
  void Set(int x, int y, glm::vec4 color) {
    const std::size_t at = (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4;
    const glm::vec4 c = glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f;
    for (int i = 0; i < 4; ++i) rgba[at + std::size_t(i)] = std::uint8_t(c[i]);
  }
  glm::vec4 Get(int x, int y) const {
    const std::size_t at = (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4;
    return glm::vec4(rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]) / 255.0f;
  }
};

}  // namespace ih::desktop

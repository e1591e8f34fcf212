#pragma once
// Painting smooth-edged shapes into a texture image. A shape is a signed distance: negative
// inside, in image widths, at a point with x right and y up in 0..1 across the image. Edges
// are blended over one pixel, so logos stay clean when the GPU scales them.

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "desktop/render/textures/texture_image.h"

namespace ih::desktop::shape {

inline float Circle(glm::vec2 p, glm::vec2 centre, float radius) {
  return glm::length(p - centre) - radius;
}

inline float Box(glm::vec2 p, glm::vec2 centre, glm::vec2 half, float corner = 0.0f) {
  const glm::vec2 q = glm::abs(p - centre) - half + corner;
  return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - corner;
}

// A line of this half-thickness with round ends.
inline float Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float halfThickness) {
  const glm::vec2 ab = b - a;
  const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
  return glm::length(p - a - ab * t) - halfThickness;
}

// An ellipse turned by `angle` radians; close to a true distance near its edge, which is all
// the edge blending needs.
inline float Ellipse(glm::vec2 p, glm::vec2 centre, glm::vec2 radii, float angle) {
  const glm::vec2 d = p - centre;
  const float c = std::cos(angle), s = std::sin(angle);
  const glm::vec2 local(c * d.x + s * d.y, -s * d.x + c * d.y);
  return (glm::length(local / radii) - 1.0f) * std::min(radii.x, radii.y);
}

inline float Union(float a, float b) {
  return std::min(a, b);
}
inline float Cut(float a, float b) {
  return std::max(a, -b);
}

}  // namespace ih::desktop::shape

namespace ih::desktop {

// Paints `color` over the image wherever `distance` puts the shape.
template <class Distance>
void PaintShape(TextureImage& image, glm::vec4 color, Distance distance) {
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const glm::vec2 p((float(x) + 0.5f) / float(image.width),
                        1.0f - (float(y) + 0.5f) / float(image.height));
      const float cover = std::clamp(0.5f - distance(p) * float(image.width), 0.0f, 1.0f);
      if (cover <= 0.0f) continue;
      const float a = color.w * cover;
      const glm::vec4 under = image.Get(x, y);
      const float outA = a + under.w * (1.0f - a);
      const glm::vec3 rgb =
          (glm::vec3(color) * a + glm::vec3(under) * under.w * (1.0f - a)) / std::max(outA, 1e-6f);
      image.Set(x, y, glm::vec4(rgb, outA));
    }
  }
}

}  // namespace ih::desktop

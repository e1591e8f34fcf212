/*
 * Paints sprite and particle pictures by name. PaintSpriteImage looks in its own table first and
 * hands other names to PaintProductImage, so one call reaches both sets, while SpriteImageNames
 * lists this table alone. The painters stack shapes with PaintShape, except Sparkle, which
 * computes each pixel's alpha itself.
 */
#include "desktop/render/textures/sprite_images.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "desktop/render/textures/product_images.h"
#include "desktop/render/textures/shape_canvas.h"

namespace ih::desktop {

namespace {

constexpr int kSize = 128;
constexpr glm::vec4 kGold{1.0f, 0.78f, 0.22f, 1.0f};
constexpr glm::vec4 kSteel{0.86f, 0.88f, 0.92f, 1.0f};

void Start(TextureImage& image) {
  image.Resize(kSize, kSize);
  image.translucent = true;
}

void Dumbbell(TextureImage& image) {
  Start(image);
  PaintShape(image, kSteel, [](glm::vec2 p) { return shape::Box(p, {0.5f, 0.5f}, {0.36f, 0.035f}, 0.02f); });
  PaintShape(image, kGold, [](glm::vec2 p) {
    // A distance of 1 is far outside, so it adds nothing to the union and the loop can start from
    // it.
    float d = 1.0f;
    for (float side : {-1.0f, 1.0f}) {
      d = shape::Union(d, shape::Box(p, {0.5f + 0.22f * side, 0.5f}, {0.05f, 0.22f}, 0.03f));
      d = shape::Union(d, shape::Box(p, {0.5f + 0.33f * side, 0.5f}, {0.045f, 0.15f}, 0.03f));
    }
    return d;
  });
}

void Kettlebell(TextureImage& image) {
  Start(image);
  const glm::vec4 orange(1.0f, 0.55f, 0.16f, 1.0f);
  PaintShape(image, orange, [](glm::vec2 p) {
    // The absolute value turns the circle into a ring 0.1 thick. Taking the maximum with 0.55 -
    // p.y keeps only the part above 0.55; the body gets its flat foot at 0.13 the same way.
    const float handle = std::max(std::abs(shape::Circle(p, {0.5f, 0.62f}, 0.22f)) - 0.05f, 0.55f - p.y);
    const float body = std::max(shape::Circle(p, {0.5f, 0.4f}, 0.3f), 0.13f - p.y);
    return shape::Union(handle, body);
  });
  PaintShape(image, glm::vec4(1.0f, 0.9f, 0.7f, 0.7f), [](glm::vec2 p) {
    return shape::Ellipse(p, {0.4f, 0.48f}, {0.06f, 0.1f}, 0.5f);
  });
}

// The outline of a flame: round at the foot, a point at the top that leans a little.
float FlameShape(glm::vec2 p, float bottom, float height, float width) {
  const float h = (p.y - bottom) / height;
  // Also keeps pow away from a negative base, which would give NaN.
  if (h <= 0.0f || h >= 1.0f) return 1.0f;
  // The inner power moves the widest part down: the sine peaks where h to the 0.55 is a half, at h
  // of about 0.28. The last factor then narrows the flame towards its tip.
  const float halfWidth =
      width * std::pow(std::sin(glm::pi<float>() * std::pow(h, 0.55f)), 0.8f) * (1.0f - 0.5f * h);
  // The lean grows with height and changes side: about 0.015 to the right halfway up, about 0.048
  // to the left at the tip.
  const float centre = 0.5f + 0.05f * std::sin(h * 5.0f) * h;
  return std::abs(p.x - centre) - halfWidth;
}

void Flame(TextureImage& image) {
  Start(image);
  // Painted from the outermost flame to the innermost, with tips at 0.94, 0.68 and 0.44.
  PaintShape(image, glm::vec4(0.95f, 0.28f, 0.1f, 1.0f),
             [](glm::vec2 p) { return FlameShape(p, 0.06f, 0.88f, 0.34f); });
  PaintShape(image, glm::vec4(1.0f, 0.66f, 0.12f, 1.0f),
             [](glm::vec2 p) { return FlameShape(p, 0.08f, 0.6f, 0.22f); });
  PaintShape(image, glm::vec4(1.0f, 0.95f, 0.55f, 1.0f),
             [](glm::vec2 p) { return FlameShape(p, 0.1f, 0.34f, 0.11f); });
}

void Laurel(TextureImage& image) {
  Start(image);
  const glm::vec2 centre(0.5f, 0.52f);
  constexpr float kRadius = 0.34f;
  PaintShape(image, kGold, [&](glm::vec2 p) {
    const float stem = std::max(std::abs(shape::Circle(p, centre, kRadius)) - 0.012f, p.y - 0.78f);
    // Cuts a strip 0.12 wide around the middle, which opens the ring at its foot; the line above
    // has already removed everything over 0.78.
    float d = std::max(stem, -std::abs(p.x - 0.5f) + 0.06f);
    for (float side : {-1.0f, 1.0f}) {
      for (int i = 0; i < 7; ++i) {
        // Seven steps from -80 to 52 degrees, from beside the foot up each branch.
        const float angle = glm::radians(-80.0f + 22.0f * float(i));
        const glm::vec2 along(side * std::cos(angle), std::sin(angle));
        const glm::vec2 at = centre + along * kRadius * glm::vec2(1.0f, 1.0f);
        // Each turn is multiplied by `side`, which makes the left branch a mirror of the right.
        // The inner and outer leaf of a pair fan out by half a radian each way.
        const float tilt = std::atan2(along.y, along.x) + side * glm::half_pi<float>() * 0.6f;
        for (float out : {-1.0f, 1.0f}) {
          const glm::vec2 offset = along * (0.045f * out);
          d = shape::Union(d, shape::Ellipse(p, at + offset, {0.065f, 0.026f}, tilt + out * side * 0.5f));
        }
      }
    }
    return d;
  });
  PaintShape(image, kSteel, [&](glm::vec2 p) { return shape::Circle(p, centre, 0.1f); });
}

// A four-pointed star in a soft glow, for sparkles.
void Sparkle(TextureImage& image) {
  image.Resize(64, 64);
  image.translucent = true;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      // The 64 here repeats the size given to Resize, so change both together. The half pixel
      // centres the star.
      const glm::vec2 p = (glm::vec2(float(x), float(y)) + 0.5f) / 64.0f - 0.5f;
      const float r = glm::length(p) * 2.0f;
      const float glow = std::pow(std::max(0.0f, 1.0f - r), 2.0f) * 0.6f;
      // Each ray fades to nothing 1/24 of the width from its axis, under 3 pixels. The larger ray
      // is taken, not the sum, and 1 - r brings the tips to zero at the border.
      const float ray = std::max(0.0f, 1.0f - r) * std::max(std::max(0.0f, 1.0f - std::abs(p.x) * 24.0f),
                                                            std::max(0.0f, 1.0f - std::abs(p.y) * 24.0f));
      // Near the middle the glow of about 0.57 and the ray of about 0.79 add up to more than 1,
      // hence the limit.
      image.Set(x, y, glm::vec4(1.0f, 1.0f, 1.0f, std::min(1.0f, glow + ray)));
    }
  }
}

struct Entry {
  std::string_view name;
  void (*paint)(TextureImage&);
};

constexpr std::array<Entry, 5> kImages{{
    {"dumbbell", Dumbbell},
    {"kettlebell", Kettlebell},
    {"flame", Flame},
    {"laurel", Laurel},
    {"sparkle", Sparkle},
}};

// Built from kImages at compile time, so the list follows the table. It has static storage, which
// keeps the span from SpriteImageNames valid.
constexpr auto kNames = [] {
  std::array<std::string_view, kImages.size()> names{};
  for (std::size_t i = 0; i < kImages.size(); ++i) names[i] = kImages[i].name;
  return names;
}();

}  // namespace

std::span<const std::string_view> SpriteImageNames() {
  return kNames;
}

bool PaintSpriteImage(std::string_view name, TextureImage& image) {
  const auto found = std::ranges::find(kImages, name, &Entry::name);
  if (found == kImages.end()) return PaintProductImage(name, image);
  found->paint(image);
  return true;
}

}  // namespace ih::desktop

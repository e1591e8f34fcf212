#include "desktop/render/textures/surface_textures.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "desktop/render/textures/shape_canvas.h"
#include "desktop/render/textures/value_noise.h"

namespace ih::desktop {

namespace {

constexpr int kSize = 256;

// Runs `texel(x, y)` for every pixel; it returns the colour.
template <class Texel>
void PaintEach(TextureImage& image, int size, float repeatsPerMetre, Texel texel) {
  image.Resize(size, size);
  image.repeatsPerMetre = repeatsPerMetre;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) image.Set(x, y, texel(x, y));
}

glm::vec2 Cells(int x, int y, int cells) {
  return glm::vec2(float(x), float(y)) * (float(cells) / float(kSize));
}

// Light ceramic tiles half a metre across with grey grout.
void Tiles(TextureImage& image) {
  constexpr int kTile = kSize / 4;
  PaintEach(image, kSize, 0.5f, [](int x, int y) {
    const int tx = x / kTile, ty = y / kTile;
    const int gx = x % kTile, gy = y % kTile;
    const bool grout = gx < 2 || gy < 2 || gx >= kTile - 1 || gy >= kTile - 1;
    if (grout) return glm::vec4(0.58f, 0.58f, 0.56f, 1.0f);
    const float shade =
        0.88f + 0.06f * CellRandom(tx, ty, 7) + 0.04f * FractalNoise(Cells(x, y, 16), 16, 3, 3);
    return glm::vec4(shade, shade, shade * 0.97f, 1.0f);
  });
}

// Planks running along x, each with its own tone and joints at staggered places.
void Wood(TextureImage& image) {
  constexpr int kPlank = kSize / 8;
  PaintEach(image, kSize, 0.5f, [](int x, int y) {
    const int row = y / kPlank;
    const int joint = int(CellRandom(row, 0, 11) * kSize);
    const int along = (x + kSize - joint) % kSize;
    if (y % kPlank == 0 || along % (kSize / 2) == 0) return glm::vec4(0.3f, 0.19f, 0.1f, 1.0f);
    const float grain = FractalNoise(glm::vec2(float(x) * 4.0f / kSize, float(y) * 32.0f / kSize), 4, 4, 5);
    const float rings = 0.5f + 0.5f * std::sin(grain * 18.0f);
    const float tone = 0.82f + 0.3f * CellRandom(row, along / (kSize / 2), 13);
    const glm::vec3 light(0.76f, 0.54f, 0.32f), dark(0.56f, 0.36f, 0.2f);
    return glm::vec4(glm::mix(dark, light, rings * 0.6f + 0.2f) * tone, 1.0f);
  });
}

// Smooth grey cement with faint blotches and pores, four metres per repeat.
void Concrete(TextureImage& image) {
  PaintEach(image, kSize, 0.25f, [](int x, int y) {
    const float blotch = FractalNoise(Cells(x, y, 8), 8, 5, 17);
    const float pore = CellRandom(x, y, 19) > 0.985f ? -0.12f : 0.0f;
    const float v = 0.5f + 0.22f * blotch + pore;
    return glm::vec4(v, v, v * 1.02f, 1.0f);
  });
}

// Black and white squares half a metre across.
void Checker(TextureImage& image) {
  constexpr int kSquare = kSize / 4;
  PaintEach(image, kSize, 0.5f, [](int x, int y) {
    const bool dark = ((x / kSquare) + (y / kSquare)) % 2 == 1;
    const float v = (dark ? 0.12f : 0.9f) + 0.04f * FractalNoise(Cells(x, y, 16), 16, 2, 23);
    return glm::vec4(v, v, v, 1.0f);
  });
}

// Dark gym rubber in one-metre mats, flecked with colour.
void Rubber(TextureImage& image) {
  PaintEach(image, kSize, 0.5f, [](int x, int y) {
    if (x % (kSize / 2) == 0 || y % (kSize / 2) == 0) return glm::vec4(0.05f, 0.05f, 0.05f, 1.0f);
    const float fleck = CellRandom(x / 2, y / 2, 29);
    if (fleck > 0.94f) return glm::vec4(0.25f, 0.45f, 0.75f, 1.0f);
    if (fleck > 0.9f) return glm::vec4(0.55f, 0.55f, 0.55f, 1.0f);
    const float v = 0.16f + 0.05f * FractalNoise(Cells(x, y, 32), 32, 2, 31);
    return glm::vec4(v, v, v * 1.05f, 1.0f);
  });
}

// Pale stone with thin grey veins, in one-metre slabs.
void Marble(TextureImage& image) {
  PaintEach(image, kSize, 0.5f, [](int x, int y) {
    if (x % (kSize / 2) == 0 || y % (kSize / 2) == 0) return glm::vec4(0.7f, 0.7f, 0.7f, 1.0f);
    const float warp = FractalNoise(Cells(x, y, 4), 4, 5, 37);
    const float vein =
        std::pow(std::abs(std::sin((float(x + y) / kSize * 2.0f + warp * 3.0f) * glm::pi<float>())), 0.15f);
    const float v = 0.72f + 0.22f * vein;
    return glm::vec4(v, v * 0.99f, v * 0.97f, 1.0f);
  });
}

// Painted wall plaster: nearly flat, so the material's colour is what one sees.
void Plaster(TextureImage& image) {
  PaintEach(image, kSize, 0.25f, [](int x, int y) {
    const float v = 0.9f + 0.1f * FractalNoise(Cells(x, y, 16), 16, 4, 41);
    return glm::vec4(v, v, v, 1.0f);
  });
}

// Brushed steel: fine streaks along x.
void Metal(TextureImage& image) {
  PaintEach(image, kSize, 1.0f, [](int x, int y) {
    const float streak = ValueNoise(glm::vec2(float(x) * 2.0f / kSize, float(y)), 2, 43);
    const float v = 0.78f + 0.16f * streak + 0.06f * FractalNoise(Cells(x, y, 4), 4, 3, 47);
    return glm::vec4(v, v, v * 1.03f, 1.0f);
  });
}

// A roller shutter's horizontal slats, each lit from above.
void Shutter(TextureImage& image) {
  constexpr int kSlat = kSize / 16;
  PaintEach(image, kSize, 0.5f, [](int, int y) {
    const float t = float(y % kSlat) / float(kSlat);
    const float v = t < 0.12f ? 0.45f : 0.95f - 0.3f * t;
    return glm::vec4(v, v, v, 1.0f);
  });
}

// Brown board with faint flutes.
void Cardboard(TextureImage& image) {
  PaintEach(image, kSize, 1.0f, [](int x, int y) {
    const float flute = 0.96f + 0.04f * std::sin(float(y) * glm::two_pi<float>() / 8.0f);
    const float v = flute * (0.9f + 0.1f * FractalNoise(Cells(x, y, 16), 16, 3, 53));
    return glm::vec4(0.78f * v, 0.6f * v, 0.4f * v, 1.0f);
  });
}

// Dried dirt in blotches, for covered windows.
void Grime(TextureImage& image) {
  PaintEach(image, kSize, 0.5f, [](int x, int y) {
    const float blotch = FractalNoise(Cells(x, y, 8), 8, 5, 59);
    const float v = 0.35f + 0.5f * blotch;
    return glm::vec4(0.6f * v + 0.2f, 0.52f * v + 0.16f, 0.38f * v + 0.1f, 1.0f);
  });
}

// A woven cloth pattern, light so the shirt's colour shows.
void Fabric(TextureImage& image) {
  PaintEach(image, kSize, 2.0f, [](int x, int y) {
    const bool over = ((x / 4) + (y / 4)) % 2 == 0;
    const float thread = over ? 0.5f + 0.5f * std::sin(float(x % 4) / 4.0f * glm::pi<float>())
                              : 0.5f + 0.5f * std::sin(float(y % 4) / 4.0f * glm::pi<float>());
    const float v = 0.78f + 0.22f * thread;
    return glm::vec4(v, v, v, 1.0f);
  });
}

// A lit monitor: a title bar and rows of text on blue, stretched once over each face.
void Screen(TextureImage& image) {
  PaintEach(image, kSize, 0.0f, [](int x, int y) {
    const glm::vec3 back(0.1f, 0.25f, 0.55f);
    if (y < kSize / 8) return glm::vec4(0.85f, 0.9f, 1.0f, 1.0f);
    const int row = (y - kSize / 8) / 16;
    const bool text =
        (y % 16) > 5 && (y % 16) < 11 && x > 16 && x < 32 + int(CellRandom(row, 0, 61) * 180.0f);
    return glm::vec4(text ? glm::vec3(0.75f, 0.85f, 1.0f) : back, 1.0f);
  });
}

// Where the player can buy something: a bright ring around a faint disc, clear outside, painted
// white so the material's colour gives its hue. It stretches once over its mesh.
void Marker(TextureImage& image) {
  image.Resize(128, 128);
  image.translucent = true;
  PaintShape(image, glm::vec4(1.0f, 1.0f, 1.0f, 0.3f), [](glm::vec2 p) {
    return shape::Circle(p, {0.5f, 0.5f}, 0.42f);
  });
  PaintShape(image, glm::vec4(1.0f, 1.0f, 1.0f, 0.95f), [](glm::vec2 p) {
    return std::abs(shape::Circle(p, {0.5f, 0.5f}, 0.42f)) - 0.04f;
  });
  PaintShape(image, glm::vec4(1.0f, 1.0f, 1.0f, 0.95f), [](glm::vec2 p) {
    return shape::Union(shape::Box(p, {0.5f, 0.5f}, {0.05f, 0.2f}, 0.02f),
                        shape::Box(p, {0.5f, 0.5f}, {0.2f, 0.05f}, 0.02f));
  });
}

struct Entry {
  std::string_view name;
  void (*paint)(TextureImage&);
};

constexpr std::array<Entry, 14> kTextures{{
    {"tiles", Tiles},
    {"wood", Wood},
    {"concrete", Concrete},
    {"checker", Checker},
    {"rubber", Rubber},
    {"marble", Marble},
    {"plaster", Plaster},
    {"metal", Metal},
    {"shutter", Shutter},
    {"cardboard", Cardboard},
    {"grime", Grime},
    {"fabric", Fabric},
    {"screen", Screen},
    {"marker", Marker},
}};

constexpr auto kNames = [] {
  std::array<std::string_view, kTextures.size()> names{};
  for (std::size_t i = 0; i < kTextures.size(); ++i) names[i] = kTextures[i].name;
  return names;
}();

}  // namespace

std::span<const std::string_view> SurfaceTextureNames() {
  return kNames;
}

bool PaintSurfaceTexture(std::string_view name, TextureImage& image) {
  const auto found = std::ranges::find(kTextures, name, &Entry::name);
  if (found == kTextures.end()) return false;
  found->paint(image);
  return true;
}

}  // namespace ih::desktop

/*
 * Assembles a person from three shared shapes, each placed by a centre and a size. The arms and
 * the body are given no tint and so take the material's colour. Neighbouring parts overlap: the
 * legs reach up to 0.90 while the body starts at 0.80.
 */
#include "desktop/render/mesh_figure.h"

#include "desktop/render/mesh_shapes.h"

namespace ih::desktop {

namespace {

// Colours that stay whatever the character wears: the material tints only the shirt.
constexpr glm::vec4 kSkin{0.93f, 0.74f, 0.6f, 1.0f};
constexpr glm::vec4 kTrousers{0.16f, 0.18f, 0.26f, 1.0f};
constexpr glm::vec4 kShoes{0.08f, 0.08f, 0.09f, 1.0f};

}  // namespace

MeshData FigureMesh() {
  const MeshData cube = CubeMesh();
  const MeshData capsule = CapsuleMesh(4, 12);
  const MeshData sphere = SphereMesh(8, 16);
  MeshData figure;
  for (float side : {-1.0f, 1.0f}) {
    // The centre's height of 0.04 is half the shoe's 0.08, so the sole rests at y = 0. Along z it
    // runs from -0.09 to 0.17, toes forward.
    figure.Append(cube, {0.11f * side, 0.04f, 0.04f}, {0.14f, 0.08f, 0.26f}, kShoes);
    figure.Append(capsule, {0.11f * side, 0.47f, 0.0f}, {0.3f, 0.86f, 0.3f}, kTrousers);
    figure.Append(capsule, {0.3f * side, 1.12f, 0.0f}, {0.22f, 0.62f, 0.22f});
    figure.Append(sphere, {0.3f * side, 0.8f, 0.0f}, {0.1f, 0.1f, 0.1f}, kSkin);
  }
  figure.Append(capsule, {0.0f, 1.13f, 0.0f}, {0.88f, 0.66f, 0.52f});
  figure.Append(sphere, {0.0f, 1.58f, 0.0f}, {0.26f, 0.3f, 0.27f}, kSkin);
  figure.ComputeSmoothNormals();
  return figure;
}

}  // namespace ih::desktop

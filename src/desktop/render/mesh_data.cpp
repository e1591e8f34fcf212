/*
 * Merges simple meshes into one, moving and scaling each part's vertices and shifting its indices
 * past those already there. The averaged normals come from a separate pass, which must run after
 * the last part is in.
 */
#include "desktop/render/mesh_data.h"

#include <map>
#include <tuple>

namespace ih::desktop {

namespace {

// Vertices closer than this count as one place; the generators write exact corner values.
constexpr float kWeld = 1e-4f;

std::tuple<long, long, long> PlaceKey(glm::vec3 p) {
  return {std::lround(p.x / kWeld), std::lround(p.y / kWeld), std::lround(p.z / kWeld)};
}

}  // namespace

void MeshData::Append(const MeshData& part, glm::vec3 offset, glm::vec3 scale, glm::vec4 tint) {
  const auto base = static_cast<std::uint32_t>(vertices.size());
  // Dividing by the scale keeps normals perpendicular to stretched faces: under scale (2, 1, 1)
  // the direction (1, 1, 0) becomes (0.5, 1, 0) before normalizing.
  const glm::vec3 normalScale = 1.0f / scale;
  for (MeshVertex v : part.vertices) {
    v.position = v.position * scale + offset;
    v.normal = glm::normalize(v.normal * normalScale);
    if (tint.w > 0.0f) v.tint = tint;
    vertices.push_back(v);
  }
  for (std::uint32_t index : part.indices) indices.push_back(base + index);
}

void MeshData::ComputeSmoothNormals() {
  std::map<std::tuple<long, long, long>, glm::vec3> sums;
  for (const MeshVertex& v : vertices) sums[PlaceKey(v.position)] += v.normal;
  for (MeshVertex& v : vertices) {
    const glm::vec3 sum = sums[PlaceKey(v.position)];
    const float length = glm::length(sum);
    v.smoothNormal = length > 1e-6f ? sum / length : v.normal;
  }
}

}  // namespace ih::desktop

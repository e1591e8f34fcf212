#pragma once
// Triangle meshes as the game's own code builds them, before they reach the GPU. Positions are
// in the object's own space, centred on the origin and one unit across, so that an object's
// scale is its size in metres, as scene data writes it.

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/assets/mesh_joints.h"

namespace ih::desktop {

struct MeshVertex {
  glm::vec3 position{0.0f};
  glm::vec3 normal{0.0f, 1.0f, 0.0f};
  glm::vec2 uv{0.0f};
  // The normal averaged over every vertex at this position, so that an outline pushed out along
  // it stays closed at hard corners.
  glm::vec3 smoothNormal{0.0f, 1.0f, 0.0f};
  // Parts of a mesh that keep their own colour (a figure's head and legs): rgb is that colour,
  // a how much of it replaces the material's.
  glm::vec4 tint{0.0f};
  // The joint it turns about, counted from 1 in the mesh's joint table; 0 for none.
  float joint = 0.0f;
};

struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<PlacedJoint> joints;  // what its vertices' joint numbers refer to
  // A sphere around every vertex, in the mesh's own space; a mesh with joints may reach beyond
  // it as it moves.
  glm::vec3 boundsCentre{0.0f};
  float boundsRadius = 0.0f;

  // Appends another mesh, placed by `transform` (any mix of moves, turns, scales and mirrors;
  // a mirror turns its triangles over so they still face out), tinted when `tint.a` > 0, its
  // vertices turning about joint `joint` of the table (-1: none).
  void Append(const MeshData& part, const glm::mat4& transform, glm::vec4 tint = glm::vec4(0.0f),
              int joint = -1);
  // Fills every vertex's smooth normal from the normals of the vertices that share its place.
  void ComputeSmoothNormals();
  // Fills the bounding sphere from the vertices.
  void ComputeBounds();
};

}  // namespace ih::desktop

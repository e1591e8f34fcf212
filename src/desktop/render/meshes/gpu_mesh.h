#pragma once
// A mesh on the GPU: its vertex and index buffers, drawn as indexed triangles. Every object of
// one mesh kind shares it. It has two vertex arrays: a plain one for per-draw uniforms, and one
// that also reads per-object values from an instance buffer, so that many objects of the kind
// go in one draw.

#include <cstddef>
#include <vector>

#include "desktop/render/gl/gl_api.h"
#include "desktop/render/meshes/mesh_data.h"

namespace ih::desktop {

// One object's values in an instance buffer, as the surface shader reads them (locations 5-11
// and 13-14).
struct MeshInstance {
  float model[16];
  float scaleGlow[4];             // world scale of the mesh's unit, and the highlight's strength
  float color[4];                 // rgb and opacity
  float glowAdd[4];               // light the highlight adds, and how far the surface glows by itself
  float joints[kMostMeshJoints];  // each joint's angle now, radians
};
static_assert(kMostMeshJoints == 8, "the shaders read a mesh's joint angles as two vec4s");

class GpuMesh {
 public:
  GpuMesh() = default;
  ~GpuMesh();
  GpuMesh(const GpuMesh&) = delete;
  GpuMesh& operator=(const GpuMesh&) = delete;

  // Attribute locations: 0 position, 1 normal, 2 uv, 3 smooth normal, 4 tint, 12 joint.
  void Upload(const MeshData& data);
  void Bind() const { glBindVertexArray(vao_); }
  // Binds the instanced vertex array reading MeshInstance values from `buffer`, starting with the
  // instance `first`.
  void BindInstances(GLuint buffer, std::size_t first) const;
  // A vertex array must be bound.
  void Draw() const { glDrawElements(GL_TRIANGLES, count_, GL_UNSIGNED_INT, nullptr); }
  void DrawInstanced(int instances) const {
    glDrawElementsInstanced(GL_TRIANGLES, count_, GL_UNSIGNED_INT, nullptr, instances);
  }
  long Triangles() const { return count_ / 3; }
  // The joints its vertices turn about; empty for a mesh that does not move.
  const std::vector<PlacedJoint>& Joints() const { return joints_; }

 private:
  GLuint vao_ = 0;
  GLuint instancedVao_ = 0;
  GLuint vertices_ = 0;
  GLuint indices_ = 0;
  GLsizei count_ = 0;
  std::vector<PlacedJoint> joints_;
};

}  // namespace ih::desktop

/*
 * Puts a mesh's vertices and indices into GL buffers and describes them to two vertex arrays, one
 * plain and one that also steps through per-instance values. Upload fills the buffers and sets the
 * vertex attributes of both arrays; BindInstances then points the instance attributes at the
 * caller's buffer before an instanced draw. Once Upload has run, the destructor makes GL calls
 * too, so it needs a current context.
 */
#include "desktop/render/meshes/gpu_mesh.h"

namespace ih::desktop {

namespace {

// These advance once per instance. Location 12 is left out because it is the per-vertex joint.
constexpr GLuint kInstanceLocations[] = {5, 6, 7, 8, 9, 10, 11, 13, 14};

void Attribute(GLuint location, GLint components, GLsizei stride, std::size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offset));
}

// Each attribute records the buffer bound at the time of the call, and the index buffer belongs to
// the bound vertex array, so the caller must bind that array first.
void MeshAttributes(GLuint vertices, GLuint indices) {
  glBindBuffer(GL_ARRAY_BUFFER, vertices);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
  constexpr auto kStride = GLsizei(sizeof(MeshVertex));
  Attribute(0, 3, kStride, offsetof(MeshVertex, position));
  Attribute(1, 3, kStride, offsetof(MeshVertex, normal));
  Attribute(2, 2, kStride, offsetof(MeshVertex, uv));
  Attribute(3, 3, kStride, offsetof(MeshVertex, smoothNormal));
  Attribute(4, 4, kStride, offsetof(MeshVertex, tint));
  Attribute(12, 1, kStride, offsetof(MeshVertex, joint));
}

}  // namespace

GpuMesh::~GpuMesh() {
  if (indices_) glDeleteBuffers(1, &indices_);
  if (vertices_) glDeleteBuffers(1, &vertices_);
  if (instancedVao_) glDeleteVertexArrays(1, &instancedVao_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

void GpuMesh::Upload(const MeshData& data) {
  // The GL names are made once; a later Upload refills the same buffers.
  if (!vao_) {
    glGenVertexArrays(1, &vao_);
    glGenVertexArrays(1, &instancedVao_);
    glGenBuffers(1, &vertices_);
    glGenBuffers(1, &indices_);
  }
  // With no vertex array bound, binding the index buffer below cannot change the one recorded in
  // whichever array was bound last.
  glBindVertexArray(0);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.vertices.size() * sizeof(MeshVertex)), data.vertices.data(),
               GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(data.indices.size() * sizeof(std::uint32_t)),
               data.indices.data(), GL_STATIC_DRAW);
  for (GLuint vao : {vao_, instancedVao_}) {
    glBindVertexArray(vao);
    MeshAttributes(vertices_, indices_);
  }
  glBindVertexArray(instancedVao_);
  for (GLuint location : kInstanceLocations) {
    // Enabled here without a pointer, so BindInstances must run before the first instanced draw.
    glEnableVertexAttribArray(location);
    glVertexAttribDivisor(location, 1);
  }
  glBindVertexArray(0);
  count_ = GLsizei(data.indices.size());
  joints_ = data.joints;
}

void GpuMesh::BindInstances(GLuint buffer, std::size_t first) const {
  glBindVertexArray(instancedVao_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  constexpr auto kStride = GLsizei(sizeof(MeshInstance));
  // The first instance is chosen by shifting every pointer: a MeshInstance is 36 floats or 144
  // bytes, so instance 10 starts at byte 1440.
  const std::size_t base = first * sizeof(MeshInstance);
  for (GLuint column = 0; column < 4; ++column)
    glVertexAttribPointer(
        5 + column, 4, GL_FLOAT, GL_FALSE, kStride,
        reinterpret_cast<const void*>(base + offsetof(MeshInstance, model) + column * 4 * sizeof(float)));
  glVertexAttribPointer(9, 4, GL_FLOAT, GL_FALSE, kStride,
                        reinterpret_cast<const void*>(base + offsetof(MeshInstance, scaleGlow)));
  glVertexAttribPointer(10, 4, GL_FLOAT, GL_FALSE, kStride,
                        reinterpret_cast<const void*>(base + offsetof(MeshInstance, color)));
  glVertexAttribPointer(11, 4, GL_FLOAT, GL_FALSE, kStride,
                        reinterpret_cast<const void*>(base + offsetof(MeshInstance, glowAdd)));
  for (GLuint half = 0; half < 2; ++half)
    glVertexAttribPointer(
        13 + half, 4, GL_FLOAT, GL_FALSE, kStride,
        reinterpret_cast<const void*>(base + offsetof(MeshInstance, joints) + half * 4 * sizeof(float)));
}

}  // namespace ih::desktop

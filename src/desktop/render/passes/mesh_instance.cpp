/*
 * Packs one draw into the block of values the shaders read per instance, and uploads a mesh's
 * joint table as uniforms. The joint angles travel with the instance, while pivots, axes and
 * parents belong to the mesh, so objects in different poses can share one instanced draw.
 */
#include "desktop/render/passes/mesh_instance.h"

#include <algorithm>
#include <cstring>

#include <glm/gtc/type_ptr.hpp>

namespace ih::desktop {

// For example, strength 0.5 with highlight colour (1, 0.5, 0) adds (0.4, 0.2, 0), while the vertex
// shader scales the surface's tint by 1 - 0.5 * 0.5 = 0.75.
MeshInstance InstanceOf(const MeshDraw& draw) {
  MeshInstance out{};
  std::memcpy(out.model, glm::value_ptr(draw.model), sizeof(out.model));
  const float glow = draw.glow.w;
  // The highlight dims the surface's own light by half its strength and adds its colour.
  const glm::vec3 glowAdd = glm::vec3(draw.glow) * (glow * 0.8f);
  const float scaleGlow[4] = {draw.scale.x, draw.scale.y, draw.scale.z, glow};
  const float color[4] = {draw.look.color.x, draw.look.color.y, draw.look.color.z, draw.look.opacity};
  const float add[4] = {glowAdd.x, glowAdd.y, glowAdd.z, draw.look.emissive};
  std::memcpy(out.scaleGlow, scaleGlow, sizeof(scaleGlow));
  std::memcpy(out.color, color, sizeof(color));
  std::memcpy(out.glowAdd, add, sizeof(add));
  std::ranges::copy(draw.joints, out.joints);
  return out;
}

void JointUniforms::Locate(const GlProgram& program) {
  pivot_ = program.Uniform("uJointPivot");
  axis_ = program.Uniform("uJointAxis");
  parent_ = program.Uniform("uJointParent");
}

// glUniform calls go to the program in use, so the program given to Locate must be current here.
void JointUniforms::Set(const GpuMesh& mesh) const {
  const auto& joints = mesh.Joints();
  if (joints.empty()) return;
  glm::vec3 pivots[kMostMeshJoints]{};
  glm::vec3 axes[kMostMeshJoints]{};
  GLint parents[kMostMeshJoints];
  // A parent of -1 ends the shader's climb up the joints, so it is the right filler for entries
  // the mesh does not use.
  std::ranges::fill(parents, -1);
  const std::size_t count = std::min(joints.size(), kMostMeshJoints);
  for (std::size_t i = 0; i < count; ++i) {
    pivots[i] = joints[i].pivot;
    axes[i] = joints[i].axis;
    parents[i] = joints[i].parent;
  }
  glUniform3fv(pivot_, GLsizei(kMostMeshJoints), glm::value_ptr(pivots[0]));
  glUniform3fv(axis_, GLsizei(kMostMeshJoints), glm::value_ptr(axes[0]));
  glUniform1iv(parent_, GLsizei(kMostMeshJoints), parents);
}

}  // namespace ih::desktop

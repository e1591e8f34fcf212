#pragma once
// What the surface and shadow shaders read per object and per mesh: an object's instance
// values from its draw, and the joint table of a mesh that moves.

#include "desktop/render/frame/draw_list.h"
#include "desktop/render/gl/gl_program.h"
#include "desktop/render/meshes/gpu_mesh.h"

namespace ih::desktop {

MeshInstance InstanceOf(const MeshDraw& draw);

// The joint table's uniforms of one program (mesh_shaders.cpp).
class JointUniforms {
 public:
  void Locate(const GlProgram& program);
  // Sets the table of `mesh`; a mesh without joints leaves the last one, which none of its
  // vertices reads.
  void Set(const GpuMesh& mesh) const;

 private:
  GLint pivot_ = -1;
  GLint axis_ = -1;
  GLint parent_ = -1;
};

}  // namespace ih::desktop

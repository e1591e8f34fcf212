#pragma once
// Draws the frame's meshes with the lit surface shader. Objects of one mesh and texture go in
// one instanced draw, since each draw costs a software renderer far more than its triangles.
// The solid batches go nearest first, so what they hide costs little, and the floor under the
// camera last; then the see-through surfaces (glass, markers) from the back forwards; then what
// the camera carries, over everything.

#include <string>
#include <vector>

#include "desktop/render/frame/draw_list.h"
#include "desktop/render/frame/render_stats.h"
#include "desktop/render/gl/gl_program.h"
#include "desktop/render/meshes/gpu_mesh.h"
#include "desktop/render/meshes/mesh_library.h"
#include "desktop/render/passes/mesh_instance.h"
#include "desktop/render/passes/shadow_pass.h"
#include "desktop/render/textures/texture_cache.h"

namespace ih::desktop {

class MeshPass {
 public:
  MeshPass() = default;
  ~MeshPass();
  MeshPass(const MeshPass&) = delete;
  MeshPass& operator=(const MeshPass&) = delete;

  bool Init(bool glesContext, std::string& error);
  // Orders and uploads the frame's meshes and sets its camera, light and shadow map; call
  // before the draws.
  void Prepare(const DrawList& list, const CameraView& view, TextureCache& textures,
               const ShadowPass& shadows);
  // Needs depth testing and writing on, back faces culled.
  void DrawSolid(const MeshLibrary& meshes, RenderStats& stats) const;
  // Needs blending on and depth writing off.
  void DrawSeeThrough(const MeshLibrary& meshes, RenderStats& stats) const;
  // Clears the depth the scene left and draws what the camera carries; needs what DrawSolid does.
  void DrawHeld(const MeshLibrary& meshes, RenderStats& stats) const;

 private:
  enum class Group { Solid, SeeThrough, Held };
  struct Item {
    const MeshDraw* draw = nullptr;
    const GpuTexture* texture = nullptr;
    float repeat = 0.0f;  // per metre; 0 stretches the texture once over each face
  };
  struct Batch {
    int mesh = 0;
    const GpuTexture* texture = nullptr;
    float repeat = 0.0f;
    std::size_t first = 0;  // into the instance buffer
    int count = 0;
    Group group = Group::Solid;
  };
  // Splits the groups, sorts them and fills the batches and their instances.
  void Order(const DrawList& list, TextureCache& textures);
  void AddBatches(const std::vector<Item>& items, Group group);
  void SetFrameUniforms(const CameraView& view, const ShadowPass& shadows) const;
  void DrawBatches(const MeshLibrary& meshes, Group group, RenderStats& stats) const;

  GlProgram program_;
  JointUniforms joints_;
  struct {
    GLint viewProjection = -1, repeat = -1, lightDirection = -1, lightColor = -1, skyColor = -1;
    GLint groundColor = -1, texture = -1, fogColor = -1, fog = -1;
    GLint shadowFromWorld = -1, shadowOffset = -1, shadowMap = -1;
  } u_;
  GLuint instanceBuffer_ = 0;
  std::vector<Item> solid_;
  std::vector<Item> seeThrough_;
  std::vector<Item> held_;
  std::vector<Batch> batches_;
  std::vector<MeshInstance> instances_;
};

}  // namespace ih::desktop

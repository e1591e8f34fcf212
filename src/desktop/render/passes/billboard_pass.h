#pragma once
// Draws sprites (the sign's logo) as quads facing out of their objects, and each playing
// particle effect as a swirl of sparkles facing the camera, both blended over the scene.

#include <string>

#include "desktop/render/frame/draw_list.h"
#include "desktop/render/frame/render_stats.h"
#include "desktop/render/gl/gl_program.h"
#include "desktop/render/meshes/mesh_library.h"
#include "desktop/render/textures/texture_cache.h"

namespace ih::desktop {

class BillboardPass {
 public:
  bool Init(bool glesContext, std::string& error);
  // Both need depth testing on; each sets and restores its own blending and depth writing.
  void DrawSprites(const DrawList& list, const CameraView& view, const MeshLibrary& meshes,
                   TextureCache& textures, RenderStats& stats);
  void DrawParticles(const DrawList& list, const CameraView& view, const MeshLibrary& meshes,
                     TextureCache& textures, RenderStats& stats);

 private:
  struct Uniforms {
    GLint viewProjection = -1, centre = -1, axisX = -1, axisY = -1, color = -1, texture = -1;
    GLint time = -1, size = -1;
  };
  static Uniforms Locate(const GlProgram& program);

  GlProgram sprite_;
  GlProgram particle_;
  Uniforms spriteU_;
  Uniforms particleU_;
};

}  // namespace ih::desktop

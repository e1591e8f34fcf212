#pragma once
// Draws the outlines switched on this frame: a bright band around each outlined object's
// silhouette and a pulsing glow along a box's edges, so a wall the player stands at is marked
// even where nothing lies behind its edges.

#include <string>

#include "desktop/render/frame/draw_list.h"
#include "desktop/render/frame/render_stats.h"
#include "desktop/render/gl/gl_program.h"
#include "desktop/render/meshes/mesh_library.h"

namespace ih::desktop {

class OutlinePass {
 public:
  bool Init(bool glesContext, std::string& error);
  // Runs after the solid meshes; sets and restores the culling, blending and depth state it needs.
  void Draw(const DrawList& list, const CameraView& view, const MeshLibrary& meshes, double seconds,
            RenderStats& stats);

 private:
  void DrawShells(const DrawList& list, const CameraView& view, const MeshLibrary& meshes,
                  RenderStats& stats);
  void DrawEdges(const DrawList& list, const CameraView& view, const MeshLibrary& meshes, double seconds,
                 RenderStats& stats);

  GlProgram shell_;
  GlProgram edges_;
  struct {
    GLint model = -1, viewProjection = -1, scale = -1, viewport = -1, width = -1, color = -1;
  } shellU_;
  struct {
    GLint model = -1, viewProjection = -1, scale = -1, width = -1, color = -1, boxEdges = -1;
  } edgeU_;
};

}  // namespace ih::desktop

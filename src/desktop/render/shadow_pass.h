#pragma once
// The shadow map: the depth of everything that casts a shadow, seen from the directional light,
// over a square of the world around where the camera looks. The surface shader compares each
// pixel with it. The square moves in whole texels, so shadow edges do not crawl as the player
// turns. Objects of one mesh go in one instanced draw, whatever their look.

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "desktop/render/draw_list.h"
#include "desktop/render/gl_program.h"
#include "desktop/render/mesh_instance.h"
#include "desktop/render/mesh_library.h"
#include "desktop/render/render_stats.h"

namespace ih::desktop {

class ShadowPass {
 public:
  ShadowPass() = default;
  ~ShadowPass();
  ShadowPass(const ShadowPass&) = delete;
  ShadowPass& operator=(const ShadowPass&) = delete;

  bool Init(bool glesContext, std::string& error);
  // Draws the map for this frame's casters into its own framebuffer, then binds `framebuffer`
  // again with the viewport given.
  void Draw(const DrawList& list, const CameraView& view, const MeshLibrary& meshes, GLuint framebuffer,
            glm::ivec4 viewport, RenderStats& stats);
  // World to the map's texture coordinates and depth, for the surface shader.
  const glm::mat4& ShadowFromWorld() const { return shadowFromWorld_; }
  // Metres along a surface's normal to look up the map from, about a texel and a half.
  float NormalOffset() const;
  GLuint Map() const { return map_; }

 private:
  struct Batch {
    int mesh = 0;
    std::size_t first = 0;
    int count = 0;
  };
  void Frame(const CameraView& view);
  void Order(const DrawList& list);

  GlProgram program_;
  JointUniforms joints_;
  GLint lightViewProjectionUniform_ = -1;
  GLuint framebuffer_ = 0;
  GLuint map_ = 0;
  GLuint instanceBuffer_ = 0;
  glm::mat4 lightViewProjection_{1.0f};
  glm::mat4 shadowFromWorld_{1.0f};
  std::vector<const MeshDraw*> casters_;
  std::vector<Batch> batches_;
  std::vector<MeshInstance> instances_;
};

}  // namespace ih::desktop

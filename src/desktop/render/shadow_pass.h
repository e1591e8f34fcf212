#pragma once
// The shadow map: the depth of everything that casts a shadow, seen from the directional light,
// over the square of the world those casters cover (as far as kShadowReach from the camera).
// The surface shader compares each pixel with it. The map is drawn again only when a caster or
// the square has changed: a still gym costs one texture read a pixel, and a busy one a depth-only
// pass in which objects of one mesh go in one instanced draw.

#include <cstdint>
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
  // Brings the map up to this frame's casters, drawing into its own framebuffer when they have
  // changed, then binds `framebuffer` again with the viewport given.
  void Update(const DrawList& list, const CameraView& view, const MeshLibrary& meshes, GLuint framebuffer,
              glm::ivec4 viewport, RenderStats& stats);
  // World to the map's texture coordinates and depth, for the surface shader.
  const glm::mat4& ShadowFromWorld() const { return shadowFromWorld_; }
  // Metres along a surface's normal to look up the map from, about a texel and a half.
  float NormalOffset() const { return 1.5f * texel_; }
  GLuint Map() const { return map_; }
  // How many times the map has been drawn.
  int Redraws() const { return redraws_; }

 private:
  struct Batch {
    int mesh = 0;
    std::size_t first = 0;
    int count = 0;
  };
  void Order(const DrawList& list, const CameraView& view);
  void Frame();
  void Draw(const MeshLibrary& meshes, RenderStats& stats);

  GlProgram program_;
  JointUniforms joints_;
  GLint lightViewProjectionUniform_ = -1;
  GLuint framebuffer_ = 0;
  GLuint map_ = 0;
  GLuint instanceBuffer_ = 0;
  glm::mat4 lightViewProjection_{1.0f};
  glm::mat4 shadowFromWorld_{1.0f};
  float texel_ = 0.05f;      // metres
  std::uint64_t drawn_ = 0;  // the casters and frame the map holds
  int redraws_ = 0;
  glm::vec3 low_{0.0f}, high_{0.0f};  // the casters' bounds in the light's view
  std::vector<const MeshDraw*> casters_;
  std::vector<Batch> batches_;
  std::vector<MeshInstance> instances_;
};

}  // namespace ih::desktop

#pragma once
// The shadow map: the depth of everything that casts a shadow, seen from the directional light,
// over the square of the world those casters cover (as far as kShadowReach from the camera).
// The surface shader compares each pixel with it.
//
// It is kept in two layers. What stands still (walls, furniture, machines at rest) is drawn into
// a map of its own only when it has changed; what animations move (figures, a machine's moving
// parts) is drawn each frame it moves, over a copy of that. A still gym costs one texture read a
// pixel, and a busy one the copy and its figures. Objects of one mesh go in one instanced draw.

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "desktop/render/frame/draw_list.h"
#include "desktop/render/frame/render_stats.h"
#include "desktop/render/gl/gl_program.h"
#include "desktop/render/meshes/mesh_library.h"
#include "desktop/render/passes/mesh_instance.h"

namespace ih::desktop {

class ShadowPass {
 public:
  ShadowPass() = default;
  ~ShadowPass();
  ShadowPass(const ShadowPass&) = delete;
  ShadowPass& operator=(const ShadowPass&) = delete;

  bool Init(bool glesContext, std::string& error);
  // Brings the map up to this frame's casters, drawing into its own framebuffers what has
  // changed, then binds `framebuffer` again with the viewport given.
  void Update(const DrawList& list, const CameraView& view, const MeshLibrary& meshes, GLuint framebuffer,
              glm::ivec4 viewport, RenderStats& stats);
  // World to the map's texture coordinates and depth, for the surface shader.
  const glm::mat4& ShadowFromWorld() const { return shadowFromWorld_; }
  // Metres along a surface's normal to look up the map from, about a texel and a half.
  float NormalOffset() const { return 1.5f * texel_; }
  GLuint Map() const { return shown_.texture; }
  // How many times the still layer (while something moved) and the whole map have been drawn.
  int StillRedraws() const { return stillRedraws_; }
  int Redraws() const { return redraws_; }

 private:
  struct Target {
    GLuint texture = 0;
    GLuint framebuffer = 0;
  };
  struct Batch {
    int mesh = 0;
    std::size_t first = 0;
    int count = 0;
  };
  struct Layer {
    std::vector<const MeshDraw*> casters;
    std::vector<Batch> batches;
  };
  bool MakeTarget(Target& target, std::string& error);
  void Order(const DrawList& list, const CameraView& view);
  void Group(Layer& layer);
  void Frame();
  std::uint64_t Fingerprint(const Layer& layer) const;
  void Draw(const Layer& layer, const MeshLibrary& meshes, RenderStats& stats);

  GlProgram program_;
  JointUniforms joints_;
  GLint lightViewProjectionUniform_ = -1;
  Target still_;  // what stands still
  Target shown_;  // that and what moves: the map the surfaces read
  GLuint instanceBuffer_ = 0;
  glm::mat4 lightViewProjection_{1.0f};
  glm::mat4 shadowFromWorld_{1.0f};
  float texel_ = 0.05f;  // metres
  // Fingerprints of what the maps hold: the still layer's casters in `still_`, and the still
  // and the moving casters in `shown_`; 0 for nothing yet.
  std::uint64_t stillCache_ = 0;
  std::uint64_t shownStill_ = 0;
  std::uint64_t shownMoving_ = 0;
  int stillRedraws_ = 0;
  int redraws_ = 0;
  glm::vec3 low_{0.0f}, high_{0.0f};  // the casters' bounds in the light's view
  Layer stillLayer_;
  Layer movingLayer_;
  std::vector<MeshInstance> instances_;
};

}  // namespace ih::desktop

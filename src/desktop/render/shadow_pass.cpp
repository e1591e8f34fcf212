/*
 * Renders the depth of the shadow-casting meshes, as the directional light sees them, into a
 * square texture that is sampled with a depth comparison. Init makes the program, the texture and
 * its framebuffer, and has to succeed before Draw. Draw has Frame place the light's square near
 * the camera and Order group the casters by mesh, then issues one instanced call a mesh. Frame
 * also leaves shadowFromWorld_, the matrix a reader of the map needs, so matrix and map belong to
 * the same call.
 */
#include "desktop/render/shadow_pass.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "desktop/render/mesh_shaders.h"
#include "desktop/render/scene_lighting.h"

namespace ih::desktop {

namespace {

// The light's view looks down the light, with the world's up (or, for a light straight above,
// the world's forward) kept upright.
glm::mat4 LightView(glm::vec3 focus) {
  const glm::vec3 toLight = lighting::kSunDirection;
  // lookAt crosses the view direction with up, and the two being nearly parallel would leave no
  // usable sideways axis; hence the other up for a steep light.
  const glm::vec3 up =
      std::abs(toLight.y) > 0.99f ? glm::vec3(0.0f, 0.0f, 1.0f) : glm::vec3(0.0f, 1.0f, 0.0f);
  // The eye stands half of kShadowDepth back from the focus, so with a projection from 0 to
  // kShadowDepth the focus lies midway in the depth range and casters on both sides of it are
  // kept.
  return glm::lookAt(focus + toLight * (lighting::kShadowDepth * 0.5f), focus, up);
}

bool Casts(const MeshDraw& draw) {
  // A depth map can't hold partial shade, so anything even slightly see-through casts nothing.
  return !draw.held && draw.look.castsShadow && draw.look.opacity >= 1.0f;
}

}  // namespace

ShadowPass::~ShadowPass() {
  if (instanceBuffer_) glDeleteBuffers(1, &instanceBuffer_);
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (map_) glDeleteTextures(1, &map_);
}

bool ShadowPass::Init(bool glesContext, std::string& error) {
  if (!program_.Build(shaders::ShadowVertex(), shaders::ShadowFragment(), glesContext, error)) return false;
  joints_.Locate(program_);
  lightViewProjectionUniform_ = program_.Uniform("uLightViewProjection");
  if (!instanceBuffer_) glGenBuffers(1, &instanceBuffer_);
  if (map_) return true;
  glGenTextures(1, &map_);
  glBindTexture(GL_TEXTURE_2D, map_);
  // The null pointer reserves storage without filling it; Draw clears the map before anything is
  // drawn into it.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, lighting::kShadowMapTexels, lighting::kShadowMapTexels,
               0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
  // Linear filtering of a compared depth map blends the four nearest comparisons: soft edges at
  // the cost of one read.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // With comparison on, a lookup returns the result of testing the given depth against the stored
  // one, not the depth itself: lit where it is less than or equal.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glBindTexture(GL_TEXTURE_2D, 0);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, map_, 0);
  const GLenum none = GL_NONE;
  // There is no colour attachment, so drawing and reading of colour are both switched off. The
  // plural call is used because OpenGL ES has no glDrawBuffer.
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!complete) error = "the shadow map's framebuffer is incomplete";
  return complete;
}

float ShadowPass::NormalOffset() const {
  // The light's square is 2 * kShadowReach wide, so dividing by the texel count gives one texel in
  // metres. A reach of 20 over 2000 texels, for example, would give 0.02 and an offset of 0.03.
  // Frame works out its texel the same way, and the two must agree.
  return 1.5f * 2.0f * lighting::kShadowReach / float(lighting::kShadowMapTexels);
}

void ShadowPass::Frame(const CameraView& view) {
  // Centred ahead of the camera on the level, where most of what it sees lies.
  glm::vec3 ahead(view.forward.x, 0.0f, view.forward.z);
  // Looking straight up or down leaves no level direction to normalise; the square then stays
  // centred on the camera.
  ahead = glm::length(ahead) > 1e-4f ? glm::normalize(ahead) : glm::vec3(0.0f);
  const glm::vec3 focus = glm::vec3(view.position.x, 0.0f, view.position.z) + ahead * lighting::kShadowLead;
  // Moved in whole texels of the light's view.
  const glm::mat4 atOrigin = LightView(glm::vec3(0.0f));
  const float texel = 2.0f * lighting::kShadowReach / float(lighting::kShadowMapTexels);
  glm::vec3 seen(atOrigin * glm::vec4(focus, 1.0f));
  // Without the rounding, shadow edges would shimmer as the camera moves, because casters would
  // fall differently across the texels each frame. With a texel of 0.05, for example, 1.23 becomes
  // 25 texels, or 1.25. Depth along the light has no texels and is left as it is.
  seen.x = std::round(seen.x / texel) * texel;
  seen.y = std::round(seen.y / texel) * texel;
  const glm::vec3 snapped(glm::inverse(atOrigin) * glm::vec4(seen, 1.0f));
  const float r = lighting::kShadowReach;
  const glm::mat4 projection = glm::ortho(-r, r, -r, r, 0.0f, lighting::kShadowDepth);
  lightViewProjection_ = projection * LightView(snapped);
  // Clip space runs from -1 to 1 and texture space from 0 to 1: halving and then adding a half
  // takes -1 to 0 and 1 to 1, for depth as well.
  const glm::mat4 toTexture =
      glm::translate(glm::mat4(1.0f), glm::vec3(0.5f)) * glm::scale(glm::mat4(1.0f), glm::vec3(0.5f));
  shadowFromWorld_ = toTexture * lightViewProjection_;
}

void ShadowPass::Order(const DrawList& list) {
  casters_.clear();
  batches_.clear();
  instances_.clear();
  for (const MeshDraw& draw : list.meshes)
    if (Casts(draw)) casters_.push_back(&draw);
  // Sorting brings equal meshes together, which the batching below relies on. Meshes 4, 2, 4
  // become 2, 4, 4 and give two batches: mesh 2 from instance 0, count 1, and mesh 4 from instance
  // 1, count 2. The pointers refer into the list's meshes, so they hold only while that list is
  // unchanged.
  std::ranges::sort(casters_, [](const MeshDraw* a, const MeshDraw* b) { return a->mesh < b->mesh; });
  for (const MeshDraw* draw : casters_) {
    if (batches_.empty() || batches_.back().mesh != draw->mesh)
      batches_.push_back({draw->mesh, instances_.size(), 0});
    ++batches_.back().count;
    instances_.push_back(InstanceOf(*draw));
  }
}

void ShadowPass::Draw(const DrawList& list, const CameraView& view, const MeshLibrary& meshes,
                      GLuint framebuffer, glm::ivec4 viewport, RenderStats& stats) {
  Frame(view);
  Order(list);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, lighting::kShadowMapTexels, lighting::kShadowMapTexels);
  // glClear respects the depth mask, so with writing off the old depths would remain. The clear
  // also runs with no casters, so that past shadows vanish.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  if (!batches_.empty()) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // Planes and quads have one side; from above the light may see either.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths slightly away from the light, more on slanted faces, so that a lit
    // surface doesn't shadow itself through rounding.
    glPolygonOffset(1.5f, 3.0f);
    program_.Use();
    glUniformMatrix4fv(lightViewProjectionUniform_, 1, GL_FALSE, glm::value_ptr(lightViewProjection_));
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instances_.size() * sizeof(MeshInstance)), instances_.data(),
                 GL_STREAM_DRAW);
    for (const Batch& batch : batches_) {
      const GpuMesh& mesh = meshes.Get(batch.mesh);
      joints_.Set(mesh);
      // Points the instance attributes at this batch's first entry in the shared buffer.
      mesh.BindInstances(instanceBuffer_, batch.first);
      mesh.DrawInstanced(batch.count);
      stats.Add(mesh.Triangles(), batch.count);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glEnable(GL_CULL_FACE);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(viewport.x, viewport.y, viewport.z, viewport.w);
}

}  // namespace ih::desktop

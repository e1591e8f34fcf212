#include "desktop/render/passes/shadow_pass.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "desktop/render/frame/scene_lighting.h"
#include "desktop/render/passes/mesh_shaders.h"

namespace ih::desktop {

namespace {

// Room in front of the nearest still caster and beyond the farthest, along the light, for what
// moves above and below them (a marker over a machine).
constexpr float kDepthMargin = 3.0f;

// The light's view at the origin, looking down the light, with the world's up (or, for a light
// straight above, the world's forward) kept upright.
glm::mat4 LightView() {
  const glm::vec3 toLight = lighting::kSunDirection;
  const glm::vec3 up =
      std::abs(toLight.y) > 0.99f ? glm::vec3(0.0f, 0.0f, 1.0f) : glm::vec3(0.0f, 1.0f, 0.0f);
  return glm::lookAt(glm::vec3(0.0f), -toLight, up);
}

bool Casts(const MeshDraw& draw) {
  return !draw.held && draw.look.castsShadow && draw.look.opacity >= 1.0f;
}

// FNV-1a over the bytes of what decides the map.
struct Fnv {
  std::uint64_t value = 1469598103934665603ull;
  void Add(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) value = (value ^ bytes[i]) * 1099511628211ull;
  }
};

}  // namespace

ShadowPass::~ShadowPass() {
  if (instanceBuffer_) glDeleteBuffers(1, &instanceBuffer_);
  for (Target* target : {&still_, &shown_}) {
    if (target->framebuffer) glDeleteFramebuffers(1, &target->framebuffer);
    if (target->texture) glDeleteTextures(1, &target->texture);
  }
}

bool ShadowPass::MakeTarget(Target& target, std::string& error) {
  glGenTextures(1, &target.texture);
  glBindTexture(GL_TEXTURE_2D, target.texture);
  // Sixteen bits split a gym's depth along the light into steps well under a millimetre.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, lighting::kShadowMapTexels, lighting::kShadowMapTexels,
               0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, nullptr);
  // Linear filtering of a compared depth map blends the four nearest comparisons: soft edges at
  // the cost of one read.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glBindTexture(GL_TEXTURE_2D, 0);
  glGenFramebuffers(1, &target.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, target.texture, 0);
  const GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!complete) error = "the shadow map's framebuffer is incomplete";
  return complete;
}

bool ShadowPass::Init(bool glesContext, std::string& error) {
  if (!program_.Build(shaders::ShadowVertex(), shaders::ShadowFragment(), glesContext, error)) return false;
  joints_.Locate(program_);
  lightViewProjectionUniform_ = program_.Uniform("uLightViewProjection");
  shownStill_ = shownMoving_ = stillCache_ = 0;
  if (!instanceBuffer_) glGenBuffers(1, &instanceBuffer_);
  if (shown_.texture) return true;
  return MakeTarget(still_, error) && MakeTarget(shown_, error);
}

// The casters within reach of the camera, still or moving, and their bounds seen from the light.
void ShadowPass::Order(const DrawList& list, const CameraView& view) {
  stillLayer_.casters.clear();
  movingLayer_.casters.clear();
  instances_.clear();
  const glm::mat4 lightView = LightView();
  low_ = glm::vec3(1e30f);
  high_ = glm::vec3(-1e30f);
  for (const MeshDraw& draw : list.meshes) {
    if (!Casts(draw)) continue;
    const glm::vec3 centre(draw.model[3]);
    if (glm::length(glm::vec2(centre.x - view.position.x, centre.z - view.position.z)) >
        lighting::kShadowReach)
      continue;
    (draw.animated ? movingLayer_ : stillLayer_).casters.push_back(&draw);
  }
  // The square is fitted to what stands still, so that nothing moving shifts it and every
  // caster with it; the gym's walls and furniture hold what moves in it.
  const auto& fitted = stillLayer_.casters.empty() ? movingLayer_.casters : stillLayer_.casters;
  for (const MeshDraw* draw : fitted)
    for (int corner = 0; corner < 8; ++corner) {
      const glm::vec3 unit(corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f, corner & 4 ? 0.5f : -0.5f);
      const glm::vec3 seen(lightView * draw->model * glm::vec4(unit, 1.0f));
      low_ = glm::min(low_, seen);
      high_ = glm::max(high_, seen);
    }
  Group(stillLayer_);
  Group(movingLayer_);
}

// Groups a layer's casters by mesh, their instances following on in the shared buffer.
void ShadowPass::Group(Layer& layer) {
  layer.batches.clear();
  std::ranges::stable_sort(
      layer.casters, [](const MeshDraw* a, const MeshDraw* b) { return a->shadowMesh < b->shadowMesh; });
  for (const MeshDraw* draw : layer.casters) {
    if (layer.batches.empty() || layer.batches.back().mesh != draw->shadowMesh)
      layer.batches.push_back({draw->shadowMesh, instances_.size(), 0});
    ++layer.batches.back().count;
    instances_.push_back(InstanceOf(*draw));
  }
}

// A square in the light's view around the casters' bounds, in whole texels of a coarse grid so
// that small changes of the bounds leave it where it was.
void ShadowPass::Frame() {
  if (stillLayer_.casters.empty() && movingLayer_.casters.empty()) {
    low_ = glm::vec3(-1.0f);
    high_ = glm::vec3(1.0f);
  }
  const glm::vec2 centre = (glm::vec2(low_) + glm::vec2(high_)) * 0.5f;
  const float half = std::max({high_.x - low_.x, high_.y - low_.y, 1.0f}) * 0.5f;
  // Sizes in steps of an eighth, centres on a grid of sixteen texels.
  const float sized = std::exp2(std::ceil(std::log2(half) * 8.0f) / 8.0f);
  texel_ = 2.0f * sized / float(lighting::kShadowMapTexels);
  const float grid = 16.0f * texel_;
  const glm::vec2 snapped = glm::round(centre / grid) * grid;
  // The view looks down -z: nearer the light is larger z. The depth range moves in whole metres.
  const float nearPlane = std::floor(-high_.z - kDepthMargin);
  const float farPlane = std::ceil(-low_.z + kDepthMargin);
  const glm::mat4 projection = glm::ortho(snapped.x - sized, snapped.x + sized, snapped.y - sized,
                                          snapped.y + sized, nearPlane, farPlane);
  lightViewProjection_ = projection * LightView();
  const glm::mat4 toTexture =
      glm::translate(glm::mat4(1.0f), glm::vec3(0.5f)) * glm::scale(glm::mat4(1.0f), glm::vec3(0.5f));
  shadowFromWorld_ = toTexture * lightViewProjection_;
}

std::uint64_t ShadowPass::Fingerprint(const Layer& layer) const {
  Fnv print;
  print.Add(glm::value_ptr(lightViewProjection_), sizeof(lightViewProjection_));
  for (const MeshDraw* draw : layer.casters) {
    print.Add(&draw->shadowMesh, sizeof(draw->shadowMesh));
    print.Add(glm::value_ptr(draw->model), sizeof(draw->model));
    print.Add(draw->joints.data(), sizeof(draw->joints));
  }
  return print.value;
}

void ShadowPass::Update(const DrawList& list, const CameraView& view, const MeshLibrary& meshes,
                        GLuint framebuffer, glm::ivec4 viewport, RenderStats& stats) {
  Order(list, view);
  Frame();
  const std::uint64_t still = Fingerprint(stillLayer_);
  const std::uint64_t moving = movingLayer_.casters.empty() ? 0 : Fingerprint(movingLayer_);
  if (still == shownStill_ && moving == shownMoving_) return;
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instances_.size() * sizeof(MeshInstance)), instances_.data(),
               GL_STREAM_DRAW);
  glViewport(0, 0, lighting::kShadowMapTexels, lighting::kShadowMapTexels);
  if (movingLayer_.casters.empty()) {
    // Only still casters: drawn straight into the map.
    glBindFramebuffer(GL_FRAMEBUFFER, shown_.framebuffer);
    Draw(stillLayer_, meshes, stats);
  } else {
    if (still != stillCache_) {
      glBindFramebuffer(GL_FRAMEBUFFER, still_.framebuffer);
      Draw(stillLayer_, meshes, stats);
      stillCache_ = still;
      ++stillRedraws_;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, still_.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, shown_.framebuffer);
    const GLint size = lighting::kShadowMapTexels;
    glBlitFramebuffer(0, 0, size, size, 0, 0, size, size, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, shown_.framebuffer);
    Draw(movingLayer_, meshes, stats);
  }
  shownStill_ = still;
  shownMoving_ = moving;
  ++redraws_;
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(viewport.x, viewport.y, viewport.z, viewport.w);
}

void ShadowPass::Draw(const Layer& layer, const MeshLibrary& meshes, RenderStats& stats) {
  glDepthMask(GL_TRUE);
  if (&layer != &movingLayer_) glClear(GL_DEPTH_BUFFER_BIT);
  if (layer.batches.empty()) return;
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  // Planes and quads have one side; from above the light may see either.
  glDisable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 3.0f);
  program_.Use();
  glUniformMatrix4fv(lightViewProjectionUniform_, 1, GL_FALSE, glm::value_ptr(lightViewProjection_));
  for (const Batch& batch : layer.batches) {
    const GpuMesh& mesh = meshes.Get(batch.mesh);
    joints_.Set(mesh);
    mesh.BindInstances(instanceBuffer_, batch.first);
    mesh.DrawInstanced(batch.count);
    stats.Add(mesh.Triangles(), batch.count);
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  glEnable(GL_CULL_FACE);
}

}  // namespace ih::desktop

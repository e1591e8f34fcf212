/*
 * Turns the frame's draw list into instanced batches and draws them group by group. Prepare sorts
 * the visible draws into solid, see-through and held items, cuts these into batches, uploads all
 * their instances into one buffer and sets the frame's uniforms. The draw methods then only walk
 * the batch list and pick out their own group. They depend on the batches, buffer and uniforms of
 * the latest Prepare, which itself needs a successful Init.
 */
#include "desktop/render/passes/mesh_pass.h"

#include <algorithm>
#include <tuple>

#include <glm/gtc/type_ptr.hpp>

#include "desktop/render/frame/scene_lighting.h"
#include "desktop/render/passes/mesh_shaders.h"

namespace ih::desktop {

namespace {

// Nothing in this class binds a texture to this unit, so the shadow map must already be bound
// there when the batches are drawn.
constexpr GLint kShadowUnit = 1;

// Whatever is set once per batch has to match here: mesh, texture and repeat. Colour, scale,
// opacity and joint angles may differ, since they travel with each instance.
bool SameBatch(const auto& a, const auto& b) {
  return a.draw->mesh == b.draw->mesh && a.texture == b.texture && a.repeat == b.repeat;
}

// A material's own tiling wins over its texture kind's.
float RepeatOf(const MeshDraw& draw, const GpuTexture& texture) {
  // Only a negative tiling falls back to the texture's value; 0 counts as a choice of its own.
  return draw.look.tiling >= 0.0f ? draw.look.tiling : texture.repeatsPerMetre;
}

}  // namespace

// Deleting the buffer needs the GL context to be current still.
MeshPass::~MeshPass() {
  if (instanceBuffer_) glDeleteBuffers(1, &instanceBuffer_);
}

bool MeshPass::Init(bool glesContext, std::string& error) {
  if (!program_.Build(shaders::MeshVertex(), shaders::MeshFragment(), glesContext, error)) return false;
  const GlProgram& p = program_;
  // Filled by position, so this order must follow the members of u_; all are GLint, and a mix-up
  // would compile.
  u_ = {p.Uniform("uViewProjection"),  p.Uniform("uRepeat"),       p.Uniform("uLightDirection"),
        p.Uniform("uLightColor"),      p.Uniform("uSkyColor"),     p.Uniform("uGroundColor"),
        p.Uniform("uTexture"),         p.Uniform("uFogColor"),     p.Uniform("uFog"),
        p.Uniform("uShadowFromWorld"), p.Uniform("uShadowOffset"), p.Uniform("uShadowMap")};
  joints_.Locate(program_);
  if (!instanceBuffer_) glGenBuffers(1, &instanceBuffer_);
  return true;
}

void MeshPass::Prepare(const DrawList& list, const CameraView& view, TextureCache& textures,
                       const ShadowPass& shadows) {
  // Order must run before the upload, as it rebuilds instances_, and the batches' first indices
  // refer to that same array.
  Order(list, textures);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instances_.size() * sizeof(MeshInstance)), instances_.data(),
               GL_STREAM_DRAW);
  SetFrameUniforms(view, shadows);
}

void MeshPass::Order(const DrawList& list, TextureCache& textures) {
  solid_.clear();
  seeThrough_.clear();
  held_.clear();
  batches_.clear();
  instances_.clear();
  for (const MeshDraw& draw : list.meshes) {
    if (!draw.inView) continue;
    const GpuTexture& texture = textures.Get(draw.look.texture);
    const bool clear = draw.look.opacity < 1.0f || texture.translucent;
    // Held is tested first, so a carried object goes to held_ even if it is translucent.
    std::vector<Item>& group = draw.held ? held_ : (clear ? seeThrough_ : solid_);
    group.push_back({&draw, &texture, RepeatOf(draw, texture)});
  }
  // The first three keys bring together what can share a batch. The last two put the nearest
  // object that is not ground at the front of its run, and the batch sort below reads that front
  // object as the key for the whole run.
  std::ranges::sort(solid_, [](const Item& a, const Item& b) {
    return std::tuple(a.draw->mesh, a.texture->id, a.repeat, a.draw->ground, a.draw->nearDistance) <
           std::tuple(b.draw->mesh, b.texture->id, b.repeat, b.draw->ground, b.draw->nearDistance);
  });
  // Blending needs this order, so it comes before batching: only neighbours in depth can merge,
  // and a pane, a marker and another pane make three batches.
  std::ranges::sort(seeThrough_, [](const Item& a, const Item& b) { return a.draw->depth > b.draw->depth; });
  // Until the renumbering below, a solid batch's first is an index into solid_. The sort relies on
  // that, so no other group may be in batches_ yet.
  AddBatches(solid_, Group::Solid);
  // Solid batches nearest first (each batch's first object is its nearest), and the ground the
  // camera stands on last: it hides nothing, while most of it lies behind walls and things.
  std::ranges::sort(batches_, [this](const Batch& a, const Batch& b) {
    const MeshDraw& x = *solid_[a.first].draw;
    const MeshDraw& y = *solid_[b.first].draw;
    return std::tuple(x.ground, x.nearDistance) < std::tuple(y.ground, y.nearDistance);
  });
  // Instances follow the batches' order, so each batch's run in the buffer is contiguous.
  for (Batch& batch : batches_) {
    // If a batch of 3 that began at item 2 is sorted ahead of a batch of 2 that began at item 0,
    // their first values become 0 and 3.
    const std::size_t from = batch.first;
    batch.first = instances_.size();
    for (int i = 0; i < batch.count; ++i)
      instances_.push_back(InstanceOf(*solid_[from + std::size_t(i)].draw));
  }
  AddBatches(seeThrough_, Group::SeeThrough);
  AddBatches(held_, Group::Held);
}

void MeshPass::SetFrameUniforms(const CameraView& view, const ShadowPass& shadows) const {
  program_.Use();
  glUniformMatrix4fv(u_.viewProjection, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
  glUniform3fv(u_.lightDirection, 1, glm::value_ptr(lighting::kSunDirection));
  glUniform3fv(u_.lightColor, 1, glm::value_ptr(lighting::kSunColor));
  glUniform3fv(u_.skyColor, 1, glm::value_ptr(lighting::kSkyFill));
  glUniform3fv(u_.groundColor, 1, glm::value_ptr(lighting::kGroundFill));
  glUniform3fv(u_.fogColor, 1, glm::value_ptr(lighting::kSkyColor));
  // The shader takes (depth - start) * inverse length, so halfway through the haze gives 0.5,
  // capped at kHazeMost. The start and end must differ.
  glUniform3f(u_.fog, lighting::kHazeStart, 1.0f / (lighting::kHazeEnd - lighting::kHazeStart),
              lighting::kHazeMost);
  glUniformMatrix4fv(u_.shadowFromWorld, 1, GL_FALSE, glm::value_ptr(shadows.ShadowFromWorld()));
  glUniform1f(u_.shadowOffset, shadows.NormalOffset());
  glUniform1i(u_.texture, 0);
  glUniform1i(u_.shadowMap, kShadowUnit);
}

// Runs of one mesh and texture become batches. Solid runs are renumbered into the instance
// buffer by Order; the other groups' instances are written here, in their order.
void MeshPass::AddBatches(const std::vector<Item>& items, Group group) {
  const bool solid = group == Group::Solid;
  for (std::size_t i = 0; i < items.size();) {
    std::size_t end = i + 1;
    while (end < items.size() && SameBatch(items[end], items[i])) ++end;
    // The batch is recorded before its instances are appended, so the array's size is the index of
    // its first one.
    batches_.push_back({items[i].draw->mesh, items[i].texture, items[i].repeat, solid ? i : instances_.size(),
                        int(end - i), group});
    if (!solid)
      for (std::size_t k = i; k < end; ++k) instances_.push_back(InstanceOf(*items[k].draw));
    i = end;
  }
}

void MeshPass::DrawSolid(const MeshLibrary& meshes, RenderStats& stats) const {
  DrawBatches(meshes, Group::Solid, stats);
}

void MeshPass::DrawSeeThrough(const MeshLibrary& meshes, RenderStats& stats) const {
  DrawBatches(meshes, Group::SeeThrough, stats);
}

void MeshPass::DrawHeld(const MeshLibrary& meshes, RenderStats& stats) const {
  if (held_.empty()) return;
  // Its own depth, so a wall the player stands against never cuts into what is in the hands.
  glDepthMask(GL_TRUE);
  // glClear obeys the depth mask, so writing has to be on before this. Anything that must be
  // tested against the scene's depth has to be drawn earlier.
  glClear(GL_DEPTH_BUFFER_BIT);
  DrawBatches(meshes, Group::Held, stats);
}

void MeshPass::DrawBatches(const MeshLibrary& meshes, Group group, RenderStats& stats) const {
  program_.Use();
  glActiveTexture(GL_TEXTURE0);
  for (const Batch& batch : batches_) {
    if (batch.group != group) continue;
    const GpuMesh& mesh = meshes.Get(batch.mesh);
    joints_.Set(mesh);
    // The batch's start goes into the attribute binding, because glDrawElementsInstanced and
    // glDrawArraysInstanced have no argument for a first instance.
    mesh.BindInstances(instanceBuffer_, batch.first);
    glBindTexture(GL_TEXTURE_2D, batch.texture->id);
    glUniform1f(u_.repeat, batch.repeat);
    mesh.DrawInstanced(batch.count);
    stats.Add(mesh.Triangles(), batch.count);
  }
}

}  // namespace ih::desktop

/*
 * Builds two programs that share one fragment shader and draws textured quads with them, one draw
 * for each sprite and one instanced draw for each particle effect. Each draw method sets the
 * frame's uniforms and binds the quad once, then changes only the texture and the item's own
 * uniforms in its loop. Init has to succeed before either draw, because it builds the programs and
 * looks up their uniform locations.
 */
#include "desktop/render/passes/billboard_pass.h"

#include <glm/gtc/type_ptr.hpp>

#include "desktop/render/passes/billboard_shaders.h"

namespace ih::desktop {

namespace {

// Depth writes go off so that one transparent quad cannot hide another drawn after it; the depth
// test stays as the caller set it. Culling goes off because a quad may be seen from either side.
void BeginBlended(GLenum destination) {
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, destination);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
}

// Puts back fixed values, not the ones found on entry, so a caller that had blending on or culling
// off must set that again.
void EndBlended() {
  glEnable(GL_CULL_FACE);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

}  // namespace

// The values fill Uniforms by position, in the order its members are declared. All are GLint, so a
// swapped pair would still compile.
BillboardPass::Uniforms BillboardPass::Locate(const GlProgram& p) {
  return {p.Uniform("uViewProjection"), p.Uniform("uCentre"),  p.Uniform("uAxisX"), p.Uniform("uAxisY"),
          p.Uniform("uColor"),          p.Uniform("uTexture"), p.Uniform("uTime"),  p.Uniform("uSize")};
}

bool BillboardPass::Init(bool glesContext, std::string& error) {
  if (!sprite_.Build(shaders::kSpriteVertex, shaders::kBillboardFragment, glesContext, error)) return false;
  if (!particle_.Build(shaders::kParticleVertex, shaders::kBillboardFragment, glesContext, error))
    return false;
  spriteU_ = Locate(sprite_);
  particleU_ = Locate(particle_);
  return true;
}

void BillboardPass::DrawSprites(const DrawList& list, const CameraView& view, const MeshLibrary& meshes,
                                TextureCache& textures, RenderStats& stats) {
  if (list.sprites.empty()) return;
  BeginBlended(GL_ONE_MINUS_SRC_ALPHA);
  sprite_.Use();
  glUniformMatrix4fv(spriteU_.viewProjection, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
  glUniform1i(spriteU_.texture, 0);
  glActiveTexture(GL_TEXTURE0);
  const GpuMesh& quad = meshes.Get(meshes.QuadIndex());
  quad.Bind();
  for (const SpriteDraw& sprite : list.sprites) {
    glBindTexture(GL_TEXTURE_2D, textures.Get(sprite.picture).id);
    glUniform3fv(spriteU_.centre, 1, glm::value_ptr(sprite.centre));
    glUniform3fv(spriteU_.axisX, 1, glm::value_ptr(sprite.axisX));
    glUniform3fv(spriteU_.axisY, 1, glm::value_ptr(sprite.axisY));
    glUniform4f(spriteU_.color, sprite.color.x, sprite.color.y, sprite.color.z, 1.0f);
    quad.Draw();
    stats.Add(quad.Triangles());
  }
  EndBlended();
}

void BillboardPass::DrawParticles(const DrawList& list, const CameraView& view, const MeshLibrary& meshes,
                                  TextureCache& textures, RenderStats& stats) {
  if (list.particles.empty()) return;
  // Blended rather than added, so that sparkles show on the light floor as well as on dark things.
  BeginBlended(GL_ONE_MINUS_SRC_ALPHA);
  particle_.Use();
  glUniformMatrix4fv(particleU_.viewProjection, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
  glUniform3fv(particleU_.axisX, 1, glm::value_ptr(view.right));
  glUniform3fv(particleU_.axisY, 1, glm::value_ptr(view.up));
  glUniform1i(particleU_.texture, 0);
  glActiveTexture(GL_TEXTURE0);
  const GpuMesh& quad = meshes.Get(meshes.QuadIndex());
  quad.Bind();
  for (const ParticleDraw& effect : list.particles) {
    glBindTexture(GL_TEXTURE_2D, textures.Get(effect.picture).id);
    glUniform3fv(particleU_.centre, 1, glm::value_ptr(effect.centre));
    glUniform1f(particleU_.time, effect.elapsed);
    glUniform1f(particleU_.size, effect.size);
    glUniform4f(particleU_.color, effect.color.x, effect.color.y, effect.color.z, 1.0f);
    // One call draws effect.count quads, which the vertex shader tells apart by gl_InstanceID
    // alone, so no instance buffer is needed.
    quad.DrawInstanced(effect.count);
    stats.Add(quad.Triangles(), effect.count);
  }
  EndBlended();
}

}  // namespace ih::desktop

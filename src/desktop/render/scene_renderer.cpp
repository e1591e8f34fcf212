#include "desktop/render/scene_renderer.h"

#include <algorithm>

#include "desktop/render/frame/camera_view.h"
#include "desktop/render/frame/draw_list.h"
#include "desktop/render/frame/motion_tracker.h"
#include "desktop/render/frame/scene_lighting.h"
#include "desktop/render/frame/scene_scale.h"
#include "desktop/render/gl/gl_api.h"
#include "desktop/render/gl/gl_program.h"
#include "desktop/render/meshes/mesh_library.h"
#include "desktop/render/passes/billboard_pass.h"
#include "desktop/render/passes/mesh_pass.h"
#include "desktop/render/passes/outline_pass.h"
#include "desktop/render/passes/shadow_pass.h"
#include "desktop/render/passes/world_text_pass.h"
#include "desktop/render/targets/scene_target.h"
#include "desktop/render/textures/texture_cache.h"
#include "platform/render/camera.h"

namespace ih::desktop {

struct SceneRenderer::Impl {
  bool ready = false;
  MeshKinds meshKinds;
  MeshLibrary meshes;
  MotionTracker motions;
  unsigned meshGeneration = 0;
  TextureCache textures;
  ShadowPass shadowPass;
  MeshPass meshPass;
  OutlinePass outlinePass;
  BillboardPass billboardPass;
  WorldTextPass textPass;
  SceneTarget target;
  DrawList draws;
  RenderStats stats;

  void Clear(glm::vec3 sky) {
    const glm::vec4 dim = GlProgram::SceneDim();
    const glm::vec3 color = glm::mix(sky, glm::vec3(dim), dim.w);
    glClearColor(color.x, color.y, color.z, 1.0f);
    glDepthMask(GL_TRUE);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  }

  void Collect(World& world, const CameraView& view, double seconds) {
    motions.BeginFrame(world.GetTime().ScaledTime());
    CollectDraws(world, view, seconds, meshKinds, motions, draws);
    // New declarations replace every mesh and the animations the poses came from.
    if (meshKinds.Generation() != meshGeneration) {
      // The generation is compared only after the first CollectDraws, which is handed meshKinds.
      // When it has moved, the motions are forgotten and the list is gathered again, so that no
      // draw rests on the old declarations.
      meshGeneration = meshKinds.Generation();
      motions.Clear();
      CollectDraws(world, view, seconds, meshKinds, motions, draws);
    }
    motions.EndFrame();
  }

  // `withText`: the sign's letters go in with the scene, at its pixels.
  void DrawScene(const CameraView& view, double seconds, bool withText) {
    // Scene winding is counter-clockwise from outside; the view's mirror turns it clockwise.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);

    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowPass.Map());
    glActiveTexture(GL_TEXTURE0);
    meshPass.Prepare(draws, view, textures, shadowPass);
    meshPass.DrawSolid(meshes, stats);
    outlinePass.Draw(draws, view, meshes, seconds, stats);
    billboardPass.DrawSprites(draws, view, meshes, textures, stats);
    if (withText) textPass.Draw(draws, view, stats);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    meshPass.DrawSeeThrough(meshes, stats);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    billboardPass.DrawParticles(draws, view, meshes, textures, stats);
    meshPass.DrawHeld(meshes, stats);
  }

  // Leaves GL as the UI pass expects to find it.
  static void RestoreState() {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glFrontFace(GL_CCW);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
    glUseProgram(0);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, 0);
  }
};

SceneRenderer::SceneRenderer() : impl_(std::make_unique<Impl>()) {}

SceneRenderer::~SceneRenderer() = default;

bool SceneRenderer::Init(bool glesContext, std::string& error, const std::filesystem::path& paintedFolder) {
  Impl& r = *impl_;
  r.ready = false;
  if (!r.shadowPass.Init(glesContext, error) || !r.meshPass.Init(glesContext, error) ||
      !r.outlinePass.Init(glesContext, error) || !r.billboardPass.Init(glesContext, error) ||
      !r.textPass.Init(glesContext, error) || !r.target.Init(glesContext, error))
    return false;
  r.textures.Init(paintedFolder);
  r.ready = true;
  return true;
}

void SceneRenderer::Render(World& world, int width, int height, float scale, glm::vec4 dim) {
  Impl& r = *impl_;
  r.stats = {};
  if (!r.ready || width <= 0 || height <= 0) return;
  GlProgram::SetSceneDim(dim);
  GLint framebuffer = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
  glViewport(0, 0, width, height);
  const Camera* camera = ActiveCamera(world);
  if (!camera) {
    r.Clear(lighting::kNoCameraColor);
    return;
  }
  const glm::ivec2 window(width, height);
  const glm::ivec2 size = ScaledSceneSize(window, std::min(scale, 1.0f));
  // The scene always draws into its own target, even at every pixel: the window is made
  // without a depth or stencil buffer, which would be megabytes unused whenever the scene is
  // scaled. Should the GL refuse the target, the scene is drawn straight to the window.
  const bool intoTarget = r.target.Bind(size);
  const GLuint drawnInto = intoTarget ? r.target.Framebuffer() : GLuint(framebuffer);
  const glm::ivec2 drawn = intoTarget ? size : window;
  glViewport(0, 0, drawn.x, drawn.y);
  const CameraView view = MakeCameraView(*camera, drawn.x, drawn.y);
  // The highlight keeps pulsing while the game is paused.
  const double seconds = world.GetTime().UnscaledTime();
  r.Collect(world, view, seconds);
  r.meshes.Sync(r.meshKinds);
  r.shadowPass.Update(r.draws, view, r.meshes, drawnInto, {0, 0, drawn.x, drawn.y}, r.stats);
  r.Clear(lighting::kSkyColor);
  r.DrawScene(view, seconds, !intoTarget);
  if (intoTarget) {
    r.target.ScaleUpInto(GLuint(framebuffer), window);
    r.textPass.DrawOver(r.draws, MakeCameraView(*camera, width, height), r.target.Depth(), r.stats);
  }
  Impl::RestoreState();
  // Hands the scene to the GPU before the UI is drawn over it. Mesa's software renderer then
  // rasterises it while the UI is built, and never holds both frames' work binned at once,
  // which saves it some 10 MB.
  glFlush();
}

const RenderStats& SceneRenderer::Stats() const {
  return impl_->stats;
}

}  // namespace ih::desktop

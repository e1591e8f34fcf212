#include "desktop/render/scene_renderer.h"

#include "desktop/render/billboard_pass.h"
#include "desktop/render/camera_view.h"
#include "desktop/render/draw_list.h"
#include "desktop/render/gl_api.h"
#include "desktop/render/mesh_library.h"
#include "desktop/render/mesh_pass.h"
#include "desktop/render/outline_pass.h"
#include "desktop/render/scene_lighting.h"
#include "desktop/render/screen_labels.h"
#include "desktop/render/texture_cache.h"
#include "platform/render/camera.h"

namespace ih::desktop {

struct SceneRenderer::Impl {
  bool ready = false;
  MeshKinds meshKinds;
  MeshLibrary meshes;
  TextureCache textures;
  MeshPass meshPass;
  OutlinePass outlinePass;
  BillboardPass billboardPass;
  DrawList draws;
  std::vector<ScreenLabel> labels;

  void Clear(glm::vec3 color) {
    glClearColor(color.x, color.y, color.z, 1.0f);
    glDepthMask(GL_TRUE);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  }

  void DrawScene(const CameraView& view, double seconds) {
    // Scene winding is counter-clockwise from outside; the view's mirror turns it clockwise.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);

    meshes.Sync(meshKinds);
    meshPass.Prepare(draws, view, textures);
    meshPass.DrawSolid(meshes);
    outlinePass.Draw(draws, view, meshes, seconds);
    billboardPass.DrawSprites(draws, view, meshes, textures);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    meshPass.DrawSeeThrough(meshes);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    billboardPass.DrawParticles(draws, view, meshes, textures);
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
    glBindTexture(GL_TEXTURE_2D, 0);
  }
};

SceneRenderer::SceneRenderer() : impl_(std::make_unique<Impl>()) {}

SceneRenderer::~SceneRenderer() = default;

bool SceneRenderer::Init(bool glesContext, std::string& error) {
  Impl& r = *impl_;
  r.ready = false;
  if (!r.meshPass.Init(glesContext, error) || !r.outlinePass.Init(glesContext, error) ||
      !r.billboardPass.Init(glesContext, error))
    return false;
  r.textures.Init();
  r.ready = true;
  return true;
}

void SceneRenderer::Render(World& world, int width, int height) {
  Impl& r = *impl_;
  if (!r.ready || width <= 0 || height <= 0) return;
  glViewport(0, 0, width, height);
  const Camera* camera = ActiveCamera(world);
  if (!camera) {
    r.labels.clear();
    r.Clear(lighting::kNoCameraColor);
    return;
  }
  const CameraView view = MakeCameraView(*camera, width, height);
  // The highlight keeps pulsing while the game is paused.
  const double seconds = world.GetTime().UnscaledTime();
  CollectDraws(world, view, seconds, r.meshKinds, r.draws);
  CollectLabels(world, view, r.labels);
  r.Clear(lighting::kSkyColor);
  r.DrawScene(view, seconds);
  Impl::RestoreState();
}

const std::vector<ScreenLabel>& SceneRenderer::Labels() const {
  return impl_->labels;
}

}  // namespace ih::desktop

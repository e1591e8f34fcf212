#pragma once
// World text (a TextMesh, such as the gym's name on its sign) drawn into the scene: letters on
// quads in the object's plane, tested against the depth of what was drawn, so whatever stands in
// front of the sign hides its text as it hides the board. Text seen from behind is left out.

#include <string>
#include <vector>

#include "desktop/render/frame/draw_list.h"
#include "desktop/render/frame/render_stats.h"
#include "desktop/render/gl/gl_program.h"
#include "desktop/render/textures/glyph_atlas.h"

namespace ih::desktop {

class WorldTextPass {
 public:
  WorldTextPass() = default;
  ~WorldTextPass();
  WorldTextPass(const WorldTextPass&) = delete;
  WorldTextPass& operator=(const WorldTextPass&) = delete;

  bool Init(bool glesContext, std::string& error);
  // Needs depth testing on; leaves blending off and depth writing on.
  void Draw(const DrawList& list, const CameraView& view, RenderStats& stats);
  // Over a scene drawn at fewer pixels and scaled up into the window: `view` is the window's,
  // `sceneDepth` the scene's depth texture. Leaves depth testing and blending off.
  void DrawOver(const DrawList& list, const CameraView& view, GLuint sceneDepth, RenderStats& stats);

 private:
  struct Vertex {
    glm::vec3 position;
    glm::vec2 uv;
  };
  // A program that writes letters, with its uniforms; the scene's depth only over a scaled scene.
  struct Letters {
    GlProgram program;
    GLint viewProjection = -1, color = -1, atlas = -1, fogColor = -1, fog = -1;
    GLint sceneDepth = -1, pixel = -1, clip = -1;
    bool Build(const char* fragment, bool glesContext, std::string& error);
  };
  void Upload(const TextDraw& text);
  void UploadAtlas();
  void BringLetters(const DrawList& list);
  void DrawLetters(const DrawList& list, const CameraView& view, const Letters& letters, RenderStats& stats);

  GlyphAtlas atlas_;
  Letters inScene_;
  Letters over_;
  GLuint texture_ = 0;
  GLuint vao_ = 0;
  GLuint buffer_ = 0;
  TextLine line_;
  std::vector<Vertex> vertices_;
};

}  // namespace ih::desktop

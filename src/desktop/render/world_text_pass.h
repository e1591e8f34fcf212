#pragma once
// World text (a TextMesh, such as the gym's name on its sign) drawn into the scene: letters on
// quads in the object's plane, tested against the depth of what was drawn, so whatever stands in
// front of the sign hides its text as it hides the board. Text seen from behind is left out.

#include <string>
#include <vector>

#include "desktop/render/draw_list.h"
#include "desktop/render/gl_program.h"
#include "desktop/render/glyph_atlas.h"
#include "desktop/render/render_stats.h"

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

 private:
  struct Vertex {
    glm::vec3 position;
    glm::vec2 uv;
  };
  void Upload(const TextDraw& text);
  void UploadAtlas();

  GlyphAtlas atlas_;
  GlProgram program_;
  GLint viewProjection_ = -1, color_ = -1, atlasUniform_ = -1, fogColor_ = -1, fog_ = -1;
  GLuint texture_ = 0;
  GLuint vao_ = 0;
  GLuint buffer_ = 0;
  TextLine line_;
  std::vector<Vertex> vertices_;
};

}  // namespace ih::desktop

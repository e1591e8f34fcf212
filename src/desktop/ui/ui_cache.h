#pragma once
// The UI kept as a picture between frames. A software renderer pays for every blended pixel of
// every layer of the UI (backdrops, shadows, lips, faces, letters) each frame, though most of
// the UI is most frames the same as the last. Kept, only the tiles that changed are drawn
// again into the picture, and the picture is put over the scene as one layer, only over the
// tiles the UI covers.
//
// While more than half of what the UI covers changes from frame to frame (a panel sliding in),
// the UI is drawn straight into the window, as it would be without a picture; it is kept again
// from the first frame that is the same as the one before it. The picture holds the UI's colours
// premultiplied by their coverage, which is what the UI's own blending (alpha added over, not
// multiplied) leaves in a picture cleared to nothing, so putting it over the scene gives what
// drawing the UI there would.

#include <functional>
#include <string>
#include <vector>

#include <imgui.h>
#include <glm/glm.hpp>

#include "desktop/render/gl/gl_api.h"
#include "desktop/render/gl/gl_program.h"
#include "desktop/ui/ui_tiles.h"

namespace ih::desktop {

class UiCache {
 public:
  // The picture is 4 bytes a window pixel. It is kept for windows of up to a phone's 2400x1080
  // pixels, where it makes frames about a quarter faster for 10 MB; past that (a tablet's
  // 2048x1536 is 12.6 MB) the game's memory would go beyond its budget of 150 MB on the software
  // renderer, and the UI is drawn straight, as it would be without a picture.
  static constexpr long kMostPicturePixels = 2400L * 1080L;

  explicit UiCache(long mostPixels = kMostPicturePixels) : mostPixels_(mostPixels) {}
  ~UiCache();
  UiCache(const UiCache&) = delete;
  UiCache& operator=(const UiCache&) = delete;

  bool Init(bool glesContext, std::string& error);

  // Puts the UI frame `data` over what the bound framebuffer (`size` pixels) holds. `draw`
  // draws `data` as it stands into whatever framebuffer is bound; to draw a part again, the
  // commands' clip rectangles are narrowed to it for the call and then given back.
  void Draw(ImDrawData& data, glm::ivec2 size, const std::function<void()>& draw);
  // The picture no longer shows what its tiles say: the font atlas was rebuilt under the same
  // texture name.
  void Forget();
  // Whether the last frame's UI was put from the picture.
  bool LastFromPicture() const { return fromPicture_; }

 private:
  bool BindPicture(glm::ivec2 size);
  void DrawAgain(ImDrawData& data, const std::vector<PixelRect>& parts, const std::function<void()>& draw);
  void PutOver(GLuint framebuffer, const UiTiles& tiles);
  void Release();

  GlProgram program_;
  GLint picture_ = -1;
  GLint windowSize_ = -1;
  GLuint vao_ = 0;
  GLuint corners_ = 0;  // the covered tiles' triangles, in window pixels from the bottom left
  GLuint framebuffer_ = 0;
  GLuint color_ = 0;
  glm::ivec2 size_{0};

  bool kept_ = false;
  UiTiles keptTiles_;               // what the picture shows
  UiTiles lastTiles_;               // what the last frame showed, however it was drawn
  std::vector<PixelRect> putOver_;  // the covered tiles the corners hold
  bool fromPicture_ = false;
  long mostPixels_;
};

}  // namespace ih::desktop

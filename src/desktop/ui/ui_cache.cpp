#include "desktop/ui/ui_cache.h"

#include "desktop/render/targets/target_texture.h"

namespace ih::desktop {

namespace {

// Past this many parts to draw again, their bounding box is drawn again instead: each part is
// a pass over every command of the frame.
constexpr std::size_t kMostParts = 6;

constexpr const char* kVertex = R"(#version 300 es
in vec2 aCorner;
uniform vec2 uWindowSize;
void main() {
  gl_Position = vec4(aCorner / uWindowSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The picture is the window's size and drawn the window's way up, so each pixel takes its own.
constexpr const char* kFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D uPicture;
out vec4 fragColor;
void main() {
  fragColor = texelFetch(uPicture, ivec2(gl_FragCoord.xy), 0);
}
)";

// Two triangles a rectangle, turned to GL's rows, which start at the bottom.
std::vector<float> Corners(const std::vector<PixelRect>& rects, int height) {
  std::vector<float> corners;
  corners.reserve(rects.size() * 12);
  for (const PixelRect& r : rects) {
    const auto x0 = float(r.x);
    const auto x1 = float(r.x + r.width);
    const auto y0 = float(height - r.y - r.height);
    const auto y1 = float(height - r.y);
    corners.insert(corners.end(), {x0, y0, x1, y0, x1, y1, x0, y0, x1, y1, x0, y1});
  }
  return corners;
}

long AreaOf(const std::vector<PixelRect>& rects) {
  long area = 0;
  for (const PixelRect& rect : rects) area += rect.Area();
  return area;
}

PixelRect Bounds(const std::vector<PixelRect>& rects) {
  PixelRect box = rects.front();
  for (const PixelRect& r : rects) {
    const int x1 = std::max(box.x + box.width, r.x + r.width);
    const int y1 = std::max(box.y + box.height, r.y + r.height);
    box.x = std::min(box.x, r.x);
    box.y = std::min(box.y, r.y);
    box.width = x1 - box.x;
    box.height = y1 - box.y;
  }
  return box;
}

// Whether drawing `again` into the picture costs at most half of drawing the whole frame.
bool WorthKeeping(const std::vector<PixelRect>& again, const UiTiles& frame) {
  return 2 * AreaOf(again) <= frame.CoveredArea();
}

void ScissorTo(const PixelRect& rect, int height) {
  glScissor(rect.x, height - rect.y - rect.height, rect.width, rect.height);
}

}  // namespace

UiCache::~UiCache() {
  Release();
  if (corners_) glDeleteBuffers(1, &corners_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool UiCache::Init(bool glesContext, std::string& error) {
  if (!program_.Build(kVertex, kFragment, glesContext, error)) return false;
  picture_ = program_.Uniform("uPicture");
  windowSize_ = program_.Uniform("uWindowSize");
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &corners_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, corners_);
  const auto corner = GLuint(glGetAttribLocation(program_.Id(), "aCorner"));
  glEnableVertexAttribArray(corner);
  glVertexAttribPointer(corner, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
  glBindVertexArray(0);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  return true;
}

void UiCache::Release() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (color_) glDeleteTextures(1, &color_);
  framebuffer_ = color_ = 0;
  size_ = glm::ivec2(0);
  kept_ = false;
}

void UiCache::Forget() {
  kept_ = false;
  lastTiles_ = {};
}

void UiCache::Draw(ImDrawData& data, glm::ivec2 size, const std::function<void()>& draw) {
  fromPicture_ = false;
  GLint bound = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
  if (long(size.x) * long(size.y) > mostPixels_) {
    Release();  // a window grown past the budget gives its picture back
    draw();
    return;
  }
  UiTiles tiles = UiTiles::Of(data, size);
  if (tiles.Empty()) {
    lastTiles_ = std::move(tiles);
    return;  // nothing the UI draws shows
  }
  // What the picture must draw again to show this frame: where it differs from the picture, or,
  // when that is too much, all of it once the frame has mostly held still since the last.
  std::vector<PixelRect> again;
  bool usePicture = false;
  if (kept_ && size == size_) {
    again = tiles.Differing(keptTiles_);
    usePicture = WorthKeeping(again, tiles);
  }
  if (!usePicture && tiles.Size() == lastTiles_.Size() && WorthKeeping(tiles.Differing(lastTiles_), tiles)) {
    again = {PixelRect{0, 0, size.x, size.y}};
    usePicture = true;
  }
  if (usePicture && BindPicture(size)) {
    if (!again.empty()) DrawAgain(data, again, draw);
    keptTiles_ = tiles;
    kept_ = true;
    PutOver(GLuint(bound), tiles);
    fromPicture_ = true;
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(bound));
    draw();
  }
  lastTiles_ = std::move(tiles);
}

bool UiCache::BindPicture(glm::ivec2 size) {
  if (!program_.Id()) return false;
  if (framebuffer_ && size == size_) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    return true;
  }
  Release();
  color_ = MakeTargetTexture(size, GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, GL_NEAREST);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    Release();
    return false;
  }
  size_ = size;
  return true;
}

// Clears the parts of the bound picture and draws the frame there again, each part with every
// command's scissor narrowed to it, so what lies outside is left as it was drawn.
void UiCache::DrawAgain(ImDrawData& data, const std::vector<PixelRect>& parts,
                        const std::function<void()>& draw) {
  const std::vector<PixelRect> drawn = parts.size() > kMostParts ? std::vector{Bounds(parts)} : parts;
  glViewport(0, 0, size_.x, size_.y);
  glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
  glEnable(GL_SCISSOR_TEST);
  for (const PixelRect& part : drawn) {
    ScissorTo(part, size_.y);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  glDisable(GL_SCISSOR_TEST);
  // Each list's commands once for every part, narrowed to it, in one call: the lists' vertices
  // go to the GL once, and the parts do not overlap, so each pixel still sees the commands in
  // their order.
  std::vector<ImVector<ImDrawCmd>> kept(std::size_t(data.CmdListsCount));
  for (int l = 0; l < data.CmdListsCount; ++l) {
    ImVector<ImDrawCmd>& commands = data.CmdLists[l]->CmdBuffer;
    kept[std::size_t(l)].swap(commands);
    for (const PixelRect& part : drawn)
      for (ImDrawCmd command : kept[std::size_t(l)]) {
        const PixelRect narrowed = Intersect(ScissorOf(command.ClipRect, data, size_), part);
        if (narrowed.Empty() && !command.UserCallback) continue;
        command.ClipRect = ClipOf(narrowed, data);
        commands.push_back(command);
      }
  }
  draw();
  for (int l = 0; l < data.CmdListsCount; ++l) data.CmdLists[l]->CmdBuffer.swap(kept[std::size_t(l)]);
}

void UiCache::PutOver(GLuint framebuffer, const UiTiles& tiles) {
  std::vector<PixelRect> covered = tiles.Covered();
  if (covered != putOver_) {
    const std::vector<float> corners = Corners(covered, size_.y);
    glBindBuffer(GL_ARRAY_BUFFER, corners_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(corners.size() * sizeof(float)), corners.data(),
                 GL_DYNAMIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    putOver_ = std::move(covered);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, size_.x, size_.y);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_STENCIL_TEST);
  glEnable(GL_BLEND);
  glBlendEquation(GL_FUNC_ADD);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);  // the picture's colours carry their coverage
  program_.Use();
  glUniform1i(picture_, 0);
  glUniform2f(windowSize_, float(size_.x), float(size_.y));
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, color_);
  glBindVertexArray(vao_);
  glDrawArrays(GL_TRIANGLES, 0, GLsizei(putOver_.size() * 6));
  glBindVertexArray(0);
  glBindTexture(GL_TEXTURE_2D, 0);
  glUseProgram(0);
  glDisable(GL_BLEND);
}

}  // namespace ih::desktop

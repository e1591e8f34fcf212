#include "desktop/render/passes/world_text_pass.h"

#include <cstddef>

#include <glm/gtc/type_ptr.hpp>

#include "desktop/render/frame/scene_lighting.h"
#include "desktop/render/textures/mip_chain.h"

namespace ih::desktop {

namespace {

constexpr const char* kVertex = R"(#version 300 es
precision highp float;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
uniform mat4 uViewProjection;
out vec2 vUv;
void main() {
  vUv = aUv;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Letters are painted, not lit: the sign's name reads in its own colour by day and in shade.
constexpr const char* kFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
uniform sampler2D uAtlas;
uniform vec3 uColor;
uniform vec3 uFogColor;
uniform vec3 uFog;
out vec4 fragColor;
void main() {
  float coverage = texture(uAtlas, vUv).r;
  if (coverage < 0.02) discard;
  float fog = clamp((1.0 / gl_FragCoord.w - uFog.x) * uFog.y, 0.0, uFog.z);
  fragColor = vec4(Dimmed(mix(uColor, uFogColor, fog)), coverage);
}
)";

// The same letters drawn at the window's resolution over a scene scaled up from fewer pixels:
// the scene's own depth, read at this pixel, hides them where something stands in front. Both
// depths become distances from the eye first, so the test is as fine near the far end as near.
constexpr const char* kFragmentOver = R"(#version 300 es
precision mediump float;
in vec2 vUv;
uniform sampler2D uAtlas;
uniform highp sampler2D uSceneDepth;
uniform highp vec2 uPixel;
uniform highp vec2 uClip;
uniform vec3 uColor;
uniform vec3 uFogColor;
uniform vec3 uFog;
out vec4 fragColor;
highp float Distance(highp float depth) {
  return uClip.x * uClip.y / (uClip.y - depth * (uClip.y - uClip.x));
}
void main() {
  float coverage = texture(uAtlas, vUv).r;
  if (coverage < 0.02) discard;
  highp float scene = Distance(texture(uSceneDepth, gl_FragCoord.xy * uPixel).r);
  if (Distance(gl_FragCoord.z) > scene * 1.01 + 0.02) discard;
  float fog = clamp((1.0 / gl_FragCoord.w - uFog.x) * uFog.y, 0.0, uFog.z);
  fragColor = vec4(Dimmed(mix(uColor, uFogColor, fog)), coverage);
}
)";

// Seen from the side its object faces; the line runs to the viewer's right from there.
bool FacesTheCamera(const TextDraw& text, const CameraView& view) {
  const glm::vec3 at(text.model[3]);
  const glm::vec3 forward(text.model[2]);
  return glm::dot(view.position - at, forward) > 0.0f;
}

}  // namespace

WorldTextPass::~WorldTextPass() {
  if (buffer_) glDeleteBuffers(1, &buffer_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (texture_) glDeleteTextures(1, &texture_);
}

bool WorldTextPass::Letters::Build(const char* fragment, bool glesContext, std::string& error) {
  if (!program.Build(kVertex, fragment, glesContext, error)) return false;
  viewProjection = program.Uniform("uViewProjection");
  color = program.Uniform("uColor");
  atlas = program.Uniform("uAtlas");
  fogColor = program.Uniform("uFogColor");
  fog = program.Uniform("uFog");
  sceneDepth = program.Uniform("uSceneDepth");
  pixel = program.Uniform("uPixel");
  clip = program.Uniform("uClip");
  return true;
}

bool WorldTextPass::Init(bool glesContext, std::string& error) {
  if (!inScene_.Build(kFragment, glesContext, error) || !over_.Build(kFragmentOver, glesContext, error))
    return false;
  if (texture_) return true;
  glGenTextures(1, &texture_);
  UploadAtlas();
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindTexture(GL_TEXTURE_2D, 0);
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &buffer_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offsetof(Vertex, uv)));
  glBindVertexArray(0);
  return true;
}

void WorldTextPass::UploadAtlas() {
  atlas_.Build();
  glBindTexture(GL_TEXTURE_2D, texture_);
  // The sign is read from far off as well as close by. Rows from the top go up as GL's rows from
  // the bottom, and the layout's texture coordinates count from the top, so they agree.
  UploadMipmapped(GL_R8, GL_RED, 1, atlas_.Width(), atlas_.Height(), atlas_.Coverage().data());
}

// Two triangles a letter, placed in the world. The line's x runs along the object's -x, which
// is the viewer's right when looking at the side the object faces.
void WorldTextPass::Upload(const TextDraw& text) {
  atlas_.Layout(text.text, text.size, text.width, line_);
  vertices_.clear();
  const auto place = [&](glm::vec2 p) { return glm::vec3(text.model * glm::vec4(-p.x, p.y, 0.0f, 1.0f)); };
  for (const GlyphQuad& q : line_.quads) {
    const Vertex a{place(q.min), {q.uvMin.x, q.uvMax.y}};
    const Vertex b{place({q.max.x, q.min.y}), {q.uvMax.x, q.uvMax.y}};
    const Vertex c{place(q.max), {q.uvMax.x, q.uvMin.y}};
    const Vertex d{place({q.min.x, q.max.y}), {q.uvMin.x, q.uvMin.y}};
    vertices_.insert(vertices_.end(), {a, b, c, a, c, d});
  }
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(Vertex)), vertices_.data(),
               GL_STREAM_DRAW);
}

void WorldTextPass::Draw(const DrawList& list, const CameraView& view, RenderStats& stats) {
  if (list.texts.empty()) return;
  BringLetters(list);
  inScene_.program.Use();
  // Letters lie on their board's face or just off it; they win the tie.
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(-1.0f, -2.0f);
  DrawLetters(list, view, inScene_, stats);
  glDisable(GL_POLYGON_OFFSET_FILL);
  glEnable(GL_CULL_FACE);
  glDepthMask(GL_TRUE);
}

void WorldTextPass::DrawOver(const DrawList& list, const CameraView& view, GLuint sceneDepth,
                             RenderStats& stats) {
  if (list.texts.empty()) return;
  BringLetters(list);
  over_.program.Use();
  glUniform1i(over_.sceneDepth, 1);
  glUniform2f(over_.pixel, 1.0f / view.viewport.x, 1.0f / view.viewport.y);
  glUniform2f(over_.clip, view.nearClip, view.farClip);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, sceneDepth);
  glDisable(GL_DEPTH_TEST);
  DrawLetters(list, view, over_, stats);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, 0);
  glActiveTexture(GL_TEXTURE0);
}

// A name in another alphabet brings its letters into the atlas the frame it is first drawn.
void WorldTextPass::BringLetters(const DrawList& list) {
  bool more = false;
  for (const TextDraw& text : list.texts) more = atlas_.Want(text.text) || more;
  if (more) UploadAtlas();
}

void WorldTextPass::DrawLetters(const DrawList& list, const CameraView& view, const Letters& letters,
                                RenderStats& stats) {
  glUniformMatrix4fv(letters.viewProjection, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
  glUniform3fv(letters.fogColor, 1, glm::value_ptr(lighting::kSkyColor));
  glUniform3f(letters.fog, lighting::kHazeStart, 1.0f / (lighting::kHazeEnd - lighting::kHazeStart),
              lighting::kHazeMost);
  glUniform1i(letters.atlas, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glBindVertexArray(vao_);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  for (const TextDraw& text : list.texts) {
    if (!FacesTheCamera(text, view)) continue;
    Upload(text);
    if (vertices_.empty()) continue;
    glUniform3fv(letters.color, 1, glm::value_ptr(text.color));
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(vertices_.size()));
    stats.Add(long(vertices_.size() / 3));
  }
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

}  // namespace ih::desktop

/*
 * Holds an off-screen colour and depth-stencil picture and brings its colour to another
 * framebuffer. After Init, Bind is called with the wanted size before the scene is drawn, and
 * ScaleUpInto afterwards. A changed size drops the old textures and makes new ones, so ids taken
 * from the accessors go stale then.
 */
#include "desktop/render/targets/scene_target.h"

#include "desktop/render/targets/target_texture.h"

namespace ih::desktop {

namespace {

// One triangle over the whole window, its corners from the vertex number alone.
constexpr const char* kVertex = R"(#version 300 es
out vec2 vUv;
void main() {
  vec2 corner = vec2(float((gl_VertexID & 1) << 2), float((gl_VertexID & 2) << 1));
  vUv = corner * 0.5;
  gl_Position = vec4(corner - 1.0, 0.0, 1.0);
}
)";

// Alpha is written as 1, so whatever alpha the scene left in the picture does not reach the
// destination.
constexpr const char* kFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
uniform sampler2D uPicture;
out vec4 fragColor;
void main() {
  fragColor = vec4(texture(uPicture, vUv).rgb, 1.0);
}
)";

}  // namespace

SceneTarget::~SceneTarget() {
  Release();
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool SceneTarget::Init(bool glesContext, std::string& error) {
  if (!program_.Build(kVertex, kFragment, glesContext, error)) return false;
  picture_ = program_.Uniform("uPicture");
  if (!vao_) glGenVertexArrays(1, &vao_);
  return true;
}

void SceneTarget::Release() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (color_) glDeleteTextures(1, &color_);
  if (depth_) glDeleteTextures(1, &depth_);
  // Bind takes a zero framebuffer_ to mean that nothing is made yet, so the ids must be cleared
  // along with the objects.
  framebuffer_ = color_ = depth_ = 0;
  size_ = glm::ivec2(0);
}

bool SceneTarget::Bind(glm::ivec2 size) {
  // The viewport isn't set on either path; that is left to the caller.
  if (framebuffer_ && size == size_) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    return true;
  }
  Release();
  color_ = MakeTargetTexture(size, GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, GL_LINEAR);
  // Depth and stencil share one packed format, which is why a single texture serves the combined
  // attachment below.
  depth_ = MakeTargetTexture(size, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL, GL_UNSIGNED_INT_24_8, GL_NEAREST);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Release();
    return false;
  }
  // Recorded only once the framebuffer is complete; a failed attempt leaves size 0 and is tried
  // afresh at the next call.
  size_ = size;
  return true;
}

void SceneTarget::ScaleUpInto(GLuint framebuffer, glm::ivec2 size) const {
  if (size == size_) {
    // Pixel for pixel a copy costs the software renderer far less than a drawn triangle.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // The blit needed separate read and draw bindings; this joins them again on the destination.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    return;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, size.x, size.y);
  // The triangle has to cover every pixel whatever state the scene left. With the depth test off,
  // the destination's depth isn't written either.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDisable(GL_STENCIL_TEST);
  program_.Use();
  glUniform1i(picture_, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, color_);
  glBindVertexArray(vao_);
  // The vertex array holds no attributes, as the shader uses only the vertex number. Numbers 0, 1,
  // 2 give clip corners (-1,-1), (3,-1), (-1,3), which cover the window without a diagonal seam;
  // vUv reaches 1 just at its right and top edges.
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glBindTexture(GL_TEXTURE_2D, 0);
}

}  // namespace ih::desktop

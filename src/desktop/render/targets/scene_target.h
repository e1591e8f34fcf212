#pragma once
// The picture the 3D scene is drawn into when it is drawn at fewer pixels than the window's: a
// colour buffer and a depth-and-stencil texture of the scaled size, scaled up into the window
// afterwards. The depth stays readable, so what is drawn later at the window's own resolution
// (the sign's letters) can still be hidden by what stands in front of it. The picture is scaled
// up by drawing it over the window, not by a blit, which a multisampled window (a browser's
// canvas) would refuse.

#include <string>

#include <glm/glm.hpp>

#include "desktop/render/gl/gl_api.h"
#include "desktop/render/gl/gl_program.h"

namespace ih::desktop {

class SceneTarget {
 public:
  SceneTarget() = default;
  ~SceneTarget();
  SceneTarget(const SceneTarget&) = delete;
  SceneTarget& operator=(const SceneTarget&) = delete;

  bool Init(bool glesContext, std::string& error);

  // Makes the target this size (kept when it already is) and binds it for drawing; false when
  // the GL cannot make it, and nothing is bound then.
  bool Bind(glm::ivec2 size);
  // Scales the picture up into `framebuffer`, which is `size` pixels, and binds that. Leaves
  // depth testing, blending and face culling off.
  void ScaleUpInto(GLuint framebuffer, glm::ivec2 size) const;
  GLuint Framebuffer() const { return framebuffer_; }
  GLuint Depth() const { return depth_; }
  glm::ivec2 Size() const { return size_; }

 private:
  void Release();

  GLuint framebuffer_ = 0;
  GlProgram program_;
  GLint picture_ = -1;
  GLuint vao_ = 0;
  GLuint color_ = 0;  // texture
  GLuint depth_ = 0;  // texture
  glm::ivec2 size_{0};
};

}  // namespace ih::desktop

#pragma once
// A linked shader program made from GLSL ES 3.00 sources; owns its GL object.

#include <string>
#include <string_view>

#include "desktop/render/gl/gl_api.h"

namespace ih::desktop {

class GlProgram {
 public:
  GlProgram() = default;
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  // Compiles and links; on failure `error` holds the compiler's or linker's message.
  bool Build(std::string_view vertexSource, std::string_view fragmentSource, bool glesContext,
             std::string& error);
  GLuint Id() const { return program_; }
  // -1 for a uniform the program does not have (or the compiler dropped as unused).
  GLint Uniform(const char* name) const { return glGetUniformLocation(program_, name); }
  void Use() const { glUseProgram(program_); }

 private:
  GLuint program_ = 0;
};

}  // namespace ih::desktop

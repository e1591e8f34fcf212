#pragma once
// A linked shader program made from GLSL ES 3.00 sources; owns its GL object.
//
// A scene fragment shader may call Dimmed() on its colour (Build then adds the function and its
// uniform after the shader's precision line): while a modal panel is
// open the whole scene is drawn dimmed by it, so no full-screen blended layer goes over it.
// Dimming is a mix towards one colour, which commutes with alpha blending, so see-through
// surfaces and particles dim exactly as what lies behind them does.

#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "desktop/render/gl/gl_api.h"

namespace ih::desktop {

// The GLSL that dims a colour: the uniform and the function, for a scene fragment shader.
inline constexpr const char* kDimSource = R"(
uniform vec4 uDim;
vec3 Dimmed(vec3 color) { return mix(color, uDim.rgb, uDim.a); }
)";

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
  // Makes the program current, with the scene's dim as last set.
  void Use() const;

  // The colour the scene is dimmed towards and how far (0 not at all): one for the whole
  // context, as its programs share the picture.
  static void SetSceneDim(glm::vec4 dim) { sceneDim_ = dim; }
  static glm::vec4 SceneDim() { return sceneDim_; }

 private:
  GLuint program_ = 0;
  GLint dim_ = -1;
  mutable glm::vec4 dimSet_{0.0f};
  static inline glm::vec4 sceneDim_{0.0f};
};

}  // namespace ih::desktop

/*
 * Builds a shader program from ES sources and keeps its dimming uniform up to date. Build passes
 * the fragment source through the dimming splice, compiles both stages for the context at hand and
 * links them. Use then makes the program current and uploads the shared dim when this program last
 * received a different one.
 */
#include "desktop/render/gl/gl_program.h"

#include <string>
#include <vector>

#include "desktop/render/gl/shader_version.h"

namespace ih::desktop {

namespace {

std::string InfoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  if (isProgram) {
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  } else {
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  }
  // At least one zeroed char, so that data() is a valid empty string when GL reports no log.
  std::vector<char> log(std::size_t(std::max(length, 1)), '\0');
  if (isProgram) {
    glGetProgramInfoLog(object, length, nullptr, log.data());
  } else {
    glGetShaderInfoLog(object, length, nullptr, log.data());
  }
  return std::string(log.data());
}

GLuint Compile(GLenum stage, std::string_view esSource, bool glesContext, std::string& error) {
  const std::string source = ShaderForContext(esSource, glesContext);
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok != GL_TRUE) {
    error =
        std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + InfoLog(shader, false);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

GlProgram::~GlProgram() {
  if (program_) glDeleteProgram(program_);
}

namespace {

// The dimming function spliced in after the precision line of a fragment shader that calls it.
std::string WithDimming(std::string_view source) {
  std::string text(source);
  if (text.find("Dimmed(") == std::string::npos) return text;
  // The function goes below the precision line because ES needs a default float precision before a
  // fragment shader declares floats. The substr drops the newline that opens the raw string.
  const std::size_t precision = text.find("precision ");
  const std::size_t lineEnd = precision == std::string::npos ? precision : text.find('\n', precision);
  if (lineEnd == std::string::npos) return text;
  text.insert(lineEnd + 1, std::string(kDimSource).substr(1));
  return text;
}

}  // namespace

void GlProgram::Use() const {
  glUseProgram(program_);
  // glUniform4f writes to the current program, so this must follow glUseProgram. Each program
  // remembers the dim it last received, since the shared value may change while another one is in
  // use.
  if (dim_ >= 0 && dimSet_ != sceneDim_) {
    glUniform4f(dim_, sceneDim_.x, sceneDim_.y, sceneDim_.z, sceneDim_.w);
    dimSet_ = sceneDim_;
  }
}

bool GlProgram::Build(std::string_view vertexSource, std::string_view fragmentSource, bool glesContext,
                      std::string& error) {
  const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, glesContext, error);
  if (!vertex) return false;
  const GLuint fragment = Compile(GL_FRAGMENT_SHADER, WithDimming(fragmentSource), glesContext, error);
  if (!fragment) {
    glDeleteShader(vertex);
    return false;
  }
  const GLuint program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  glLinkProgram(program);
  // The shaders are only marked for deletion while attached; GL frees them along with the program.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    error = "shader link: " + InfoLog(program, true);
    glDeleteProgram(program);
    return false;
  }
  // The old program is replaced only once the new one has linked, so a failed Build leaves the
  // earlier one usable.
  if (program_) glDeleteProgram(program_);
  program_ = program;
  dim_ = glGetUniformLocation(program_, "uDim");
  // A new program's uniforms start at zero: no dimming.
  dimSet_ = glm::vec4(0.0f);
  return true;
}

}  // namespace ih::desktop

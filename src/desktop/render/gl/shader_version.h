#pragma once
// Shaders are written once in GLSL ES 3.00, for phones and browsers. Desktop OpenGL 3.3 core
// runs the same source with its own version line and without the precision statements.

#include <string>
#include <string_view>

namespace ih::desktop {

std::string ShaderForContext(std::string_view esSource, bool glesContext);

}  // namespace ih::desktop

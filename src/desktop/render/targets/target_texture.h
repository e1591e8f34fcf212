#pragma once
// A texture to draw into: of a size, clamped at its edges, filtered one way for both minifying and
// magnifying, with no pixels given.

#include <glm/glm.hpp>

#include "desktop/render/gl/gl_api.h"

namespace ih::desktop {

// Leaves no texture bound. `filter` is GL_LINEAR for a picture scaled when it is drawn,
// GL_NEAREST for one read texel for texel (and for depth, never blended between texels).
GLuint MakeTargetTexture(glm::ivec2 size, GLenum internalFormat, GLenum format, GLenum type, GLint filter);

}  // namespace ih::desktop

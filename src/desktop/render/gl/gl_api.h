#pragma once
// The one place the renderer reaches OpenGL. Desktop Linux's libGL exports the 3.3 core entry
// points directly, so no loader is needed; the renderer uses only what OpenGL ES 3.0 also has.

#ifdef __EMSCRIPTEN__
// In the browser the context is WebGL 2, which is OpenGL ES 3.0.
#include <GLES3/gl3.h>
#else
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES
#endif
#include <GL/gl.h>
#include <GL/glext.h>
#endif

#pragma once
// The one place the renderer reaches OpenGL. Desktop Linux's libGL exports the 3.3 core entry
// points directly, so no loader is needed; the renderer uses only what OpenGL ES 3.0 also has.

#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES
#endif
#include <GL/gl.h>
#include <GL/glext.h>

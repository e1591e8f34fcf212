// The desktop links the system's stb library for writing PNGs; the browser build compiles the
// writer itself from the same header.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

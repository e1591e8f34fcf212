// The desktop links the system's stb library for writing PNGs and reading fonts; the browser
// build compiles those parts itself from the same headers.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

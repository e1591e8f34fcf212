// The desktop links the system's stb library for reading fonts; the browser build compiles that
// part itself from the same header.
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

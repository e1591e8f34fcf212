#pragma once
// Uploads an image with its whole chain of smaller copies, each averaged from the one before on
// the CPU. GL's own mipmap generation would do the same, but Mesa's software renderer builds a
// drawing pipeline for it that keeps some 17 MB for the rest of the run.

#include <cstdint>
#include <vector>

#include "desktop/render/gl/gl_api.h"

namespace ih::desktop {

// `pixels`: `channels` bytes a texel (1 or 4), rows from the bottom as GL reads them, for the
// texture bound to GL_TEXTURE_2D.
void UploadMipmapped(GLenum internalFormat, GLenum format, int channels, int width, int height,
                     const std::uint8_t* pixels);

// The next smaller level of an image, each texel the average of the two by two it covers.
std::vector<std::uint8_t> HalfSize(const std::vector<std::uint8_t>& pixels, int channels, int width,
                                   int height, int& outWidth, int& outHeight);

}  // namespace ih::desktop

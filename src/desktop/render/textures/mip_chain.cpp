/*
 * Builds a texture's smaller levels on the CPU. UploadMipmapped sends the full image as level 0,
 * then feeds each result of HalfSize back in as the next source until both sides are 1.
 */
#include "desktop/render/textures/mip_chain.h"

#include <algorithm>

namespace ih::desktop {

std::vector<std::uint8_t> HalfSize(const std::vector<std::uint8_t>& pixels, int channels, int width,
                                   int height, int& outWidth, int& outHeight) {
  outWidth = std::max(width / 2, 1);
  outHeight = std::max(height / 2, 1);
  std::vector<std::uint8_t> out(std::size_t(outWidth) * std::size_t(outHeight) * std::size_t(channels));
  // The clamp matters once a side is down to 1, where 2 * x + 1 would read past the row. An odd
  // side above 1 loses its last line instead: width 5 gives 2 texels, from columns 0 to 3.
  const auto at = [&](int x, int y, int c) {
    x = std::min(x, width - 1);
    y = std::min(y, height - 1);
    return int(pixels[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * std::size_t(channels) +
                      std::size_t(c)]);
  };
  for (int y = 0; y < outHeight; ++y)
    for (int x = 0; x < outWidth; ++x)
      for (int c = 0; c < channels; ++c) {
        const int sum = at(2 * x, 2 * y, c) + at(2 * x + 1, 2 * y, c) + at(2 * x, 2 * y + 1, c) +
                        at(2 * x + 1, 2 * y + 1, c);
        // Adding 2 rounds to nearest: a sum of 7 gives 2, not 1. Four times 255 still gives 255,
        // so the byte cannot overflow.
        out[(std::size_t(y) * std::size_t(outWidth) + std::size_t(x)) * std::size_t(channels) +
            std::size_t(c)] = std::uint8_t((sum + 2) / 4);
      }
  return out;
}

void UploadMipmapped(GLenum internalFormat, GLenum format, int channels, int width, int height,
                     const std::uint8_t* pixels) {
  // Rows are packed without padding. With an alignment of 4, GL would expect a one-channel row of
  // 2 texels to fill 4 bytes.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GLint(internalFormat), width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
  std::vector<std::uint8_t> level(pixels,
                                  pixels + std::size_t(width) * std::size_t(height) * std::size_t(channels));
  // The shorter side stays at 1 while the longer one shrinks: 8 by 2 gives 4 by 1, 2 by 1, then 1
  // by 1 at index 3.
  for (GLint index = 1; width > 1 || height > 1; ++index) {
    int w = 0, h = 0;
    level = HalfSize(level, channels, width, height, w, h);
    width = w;
    height = h;
    glTexImage2D(GL_TEXTURE_2D, index, GLint(internalFormat), width, height, 0, format, GL_UNSIGNED_BYTE,
                 level.data());
  }
  // The alignment is context state, so GL's default goes back for later uploads.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

}  // namespace ih::desktop

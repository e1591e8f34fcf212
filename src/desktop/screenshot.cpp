#include "desktop/screenshot.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "desktop/picture/png_encoder.h"
#include "desktop/render/gl/gl_api.h"

namespace ih::desktop {

namespace {

// Rows read back at a time: a strip is what is held, never the whole frame.
constexpr int kStripRows = 16;

}  // namespace

void ReadFramebufferRows(int width, int height, const std::function<void(const std::uint8_t* row)>& take) {
  if (width <= 0 || height <= 0) return;
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  const std::size_t wide = std::size_t(width);
  // Read as RGBA, the one form every GL ES reads back.
  std::vector<std::uint8_t> strip(wide * 4 * std::size_t(kStripRows));
  std::vector<std::uint8_t> row(wide * 3);
  // GL's rows start at the bottom, pictures at the top: strips are read from the top down.
  for (int top = height; top > 0; top -= kStripRows) {
    const int rows = std::min(kStripRows, top);
    glReadPixels(0, top - rows, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, strip.data());
    for (int r = rows - 1; r >= 0; --r) {
      const std::uint8_t* from = strip.data() + std::size_t(r) * wide * 4;
      for (std::size_t x = 0; x < wide; ++x, from += 4) std::copy(from, from + 3, row.data() + x * 3);
      take(row.data());
    }
  }
}

ScreenPicture ReadFramebuffer(int width, int height) {
  ScreenPicture image;
  image.width = std::max(0, width);
  image.height = std::max(0, height);
  image.pixels.reserve(std::size_t(image.width) * std::size_t(image.height) * 3);
  ReadFramebufferRows(width, height, [&image](const std::uint8_t* row) {
    image.pixels.insert(image.pixels.end(), row, row + std::size_t(image.width) * 3);
  });
  return image;
}

std::string ReadFramebufferPng(int width, int height) {
  if (width <= 0 || height <= 0) return {};
  PngEncoder png(width, height);
  ReadFramebufferRows(width, height, [&png](const std::uint8_t* row) { png.AddRow(row); });
  return png.Finish();
}

}  // namespace ih::desktop

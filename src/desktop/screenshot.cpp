#include "desktop/screenshot.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "desktop/render/gl/gl_api.h"
#include "platform/core/replace_file.h"

#include <stb_image_write.h>

namespace ih::desktop {

namespace {

// Rows read back at a time: the picture is read a strip at a time, so no second window-sized
// copy is held beside it.
constexpr int kStripRows = 64;

}  // namespace

ScreenPicture ReadFramebuffer(int width, int height) {
  ScreenPicture image;
  image.width = std::max(0, width);
  image.height = std::max(0, height);
  const std::size_t row = std::size_t(image.width) * 3;
  image.pixels.assign(row * std::size_t(image.height), 0);
  if (image.pixels.empty()) return image;
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // Read as RGBA, the one form every GL ES reads back.
  std::vector<std::uint8_t> strip(std::size_t(image.width) * 4 * std::size_t(kStripRows));
  for (int bottom = 0; bottom < image.height; bottom += kStripRows) {
    const int rows = std::min(kStripRows, image.height - bottom);
    glReadPixels(0, bottom, image.width, rows, GL_RGBA, GL_UNSIGNED_BYTE, strip.data());
    // GL's rows start at the bottom; pictures start at the top.
    for (int r = 0; r < rows; ++r) {
      const std::uint8_t* from = strip.data() + std::size_t(r) * std::size_t(image.width) * 4;
      std::uint8_t* to = image.pixels.data() + row * std::size_t(image.height - 1 - bottom - r);
      for (int x = 0; x < image.width; ++x, from += 4, to += 3) std::copy(from, from + 3, to);
    }
  }
  return image;
}

bool WritePng(const ScreenPicture& image, const std::filesystem::path& file, std::string& error) {
  if (image.pixels.empty()) {
    error = "nothing was drawn to write to " + file.string();
    return false;
  }
  // Encoded in memory first, so that the file is written, checked and put in place in one step.
  std::string png;
  const auto append = [](void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                               static_cast<std::size_t>(size));
  };
  if (!stbi_write_png_to_func(append, &png, image.width, image.height, 3, image.pixels.data(),
                              image.width * 3)) {
    error = "cannot write " + file.string() + ": the picture could not be encoded";
    return false;
  }
  return ReplaceFile(file, png, error);
}

}  // namespace ih::desktop

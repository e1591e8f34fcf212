#include "desktop/screenshot.h"

#include <algorithm>

#include "desktop/render/gl/gl_api.h"

#include <stb_image_write.h>

namespace ih::desktop {

RgbaImage ReadFramebuffer(int width, int height) {
  RgbaImage image;
  image.width = std::max(0, width);
  image.height = std::max(0, height);
  image.pixels.assign(std::size_t(image.width) * std::size_t(image.height) * 4, 0);
  if (image.pixels.empty()) return image;
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  // GL's rows start at the bottom; pictures start at the top.
  const std::size_t row = std::size_t(image.width) * 4;
  for (int y = 0; y < image.height / 2; ++y)
    std::swap_ranges(image.pixels.begin() + std::ptrdiff_t(row * std::size_t(y)),
                     image.pixels.begin() + std::ptrdiff_t(row * std::size_t(y + 1)),
                     image.pixels.begin() + std::ptrdiff_t(row * std::size_t(image.height - 1 - y)));
  // A window's alpha is whatever blending left in it; a picture of it is opaque.
  for (std::size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;
  return image;
}

bool WritePng(const RgbaImage& image, const std::filesystem::path& file, std::string& error) {
  if (image.pixels.empty()) {
    error = "nothing was drawn to write to " + file.string();
    return false;
  }
  const std::filesystem::path parent = file.parent_path();
  std::error_code ignored;
  if (!parent.empty()) std::filesystem::create_directories(parent, ignored);
  if (!stbi_write_png(file.string().c_str(), image.width, image.height, 4, image.pixels.data(),
                      image.width * 4)) {
    error = "cannot write " + file.string();
    return false;
  }
  return true;
}

}  // namespace ih::desktop

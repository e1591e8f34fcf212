#include "desktop/screenshot.h"

#include <algorithm>

#include "desktop/render/gl/gl_api.h"
#include "platform/core/replace_file.h"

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
  // Encoded in memory first, so that the file is written, checked and put in place in one step.
  std::string png;
  const auto append = [](void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                               static_cast<std::size_t>(size));
  };
  if (!stbi_write_png_to_func(append, &png, image.width, image.height, 4, image.pixels.data(),
                              image.width * 4)) {
    error = "cannot write " + file.string() + ": the picture could not be encoded";
    return false;
  }
  return ReplaceFile(file, png, error);
}

}  // namespace ih::desktop

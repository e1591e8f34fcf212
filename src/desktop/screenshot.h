#pragma once
// Frames read back from the GPU, and written as PNG files.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace ih::desktop {

// An opaque picture with its first row at the top, three bytes a pixel: a window's alpha is
// whatever blending left in it, and a large window's picture is megabytes.
struct ScreenPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;

  glm::u8vec4 At(int x, int y) const {
    const std::size_t i = (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 3;
    return {pixels[i], pixels[i + 1], pixels[i + 2], 255};
  }
};

// Reads the current framebuffer (the back buffer, before it is swapped). Needs a current GL
// context.
ScreenPicture ReadFramebuffer(int width, int height);

// Writes the picture as a PNG; on failure `error` names the file.
bool WritePng(const ScreenPicture& image, const std::filesystem::path& file, std::string& error);

}  // namespace ih::desktop

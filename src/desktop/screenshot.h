#pragma once
// Frames read back from the GPU: as PNG files' bytes, or as pixels for a check that compares them.

#include <cstdint>
#include <functional>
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

// Reads the current framebuffer (the back buffer, before it is swapped) a strip at a time from
// the top, handing on each row, three bytes a pixel. Needs a current GL context.
void ReadFramebufferRows(int width, int height, const std::function<void(const std::uint8_t* row)>& take);

// The whole framebuffer in memory.
ScreenPicture ReadFramebuffer(int width, int height);

// The framebuffer as a PNG file's bytes, encoded as it is read, so that no picture of the
// window's size is held; empty for an empty size.
std::string ReadFramebufferPng(int width, int height);

}  // namespace ih::desktop

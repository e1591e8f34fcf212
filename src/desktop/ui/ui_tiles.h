#pragma once
// A built UI frame seen tile by tile, for keeping it as a picture: for every tile of the window,
// a fingerprint of each triangle, in draw order, whose box reaches it within its command's
// scissor, with the triangle's texture and scissor. Where two frames' tiles have the same
// fingerprint they draw the same pixels there, so the picture of one can stand for the other and
// only the tiles that differ are drawn again. The covered tiles are where the picture has to be
// put back over the scene, and nowhere else: on a software renderer every pixel put costs the
// same whether the UI has anything there or not.

#include <cstdint>
#include <vector>

#include <imgui.h>
#include <glm/glm.hpp>

namespace ih::desktop {

// Window pixels, counted from the top left as the UI counts them.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool Empty() const { return width <= 0 || height <= 0; }
  long Area() const { return Empty() ? 0 : long(width) * long(height); }
  bool operator==(const PixelRect&) const = default;
};

PixelRect Intersect(const PixelRect& a, const PixelRect& b);

// The pixels a command's clip rectangle lets the UI's GL backend draw: its scissor, worked out
// as the backend works it out (scaled, truncated), in a framebuffer of `size`.
PixelRect ScissorOf(const ImVec4& clip, const ImDrawData& data, glm::ivec2 size);
// The clip rectangle whose scissor is exactly `pixels`.
ImVec4 ClipOf(const PixelRect& pixels, const ImDrawData& data);

class UiTiles {
 public:
  static constexpr int kTile = 32;

  UiTiles() = default;
  // The texture names are the frame's; a texture refilled under its old name is not seen.
  static UiTiles Of(const ImDrawData& data, glm::ivec2 size);

  glm::ivec2 Size() const { return size_; }
  bool Empty() const;
  // The area of the tiles anything reaches.
  long CoveredArea() const;
  std::vector<PixelRect> Covered() const;
  // The tiles whose fingerprints differ from `other`'s, which is the same size.
  std::vector<PixelRect> Differing(const UiTiles& other) const;

 private:
  template <typename Marked>
  std::vector<PixelRect> Rects(Marked marked) const;
  PixelRect Tile(int column, int row, int columns) const;

  glm::ivec2 size_{0};
  int columns_ = 0;
  int rows_ = 0;
  std::vector<std::uint64_t> prints_;  // row by row; 0 where nothing reaches
};

}  // namespace ih::desktop

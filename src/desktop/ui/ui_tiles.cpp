/*
 * Divides the framebuffer into square tiles and gives each a hash of the visible ImGui triangles
 * whose boxes touch it, so that two frames can be compared to find where the UI changed.
 * UiTiles::Of builds the grid from a frame's draw data, and Covered and Differing mark tiles and
 * have Rects merge them into rectangles. A print of 0 means that no visible triangle reached the
 * tile. Rectangles are in framebuffer pixels from the top left, and ClipOf turns them back into
 * ImGui's coordinates.
 */
#include "desktop/ui/ui_tiles.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace ih::desktop {

namespace {

// A multiply-rotate mix: not for adversaries, only to tell frames apart.
std::uint64_t Mix(std::uint64_t hash, std::uint64_t word) {
  // The rotation and multiplication make the result depend on the order of the words, not just on
  // which ones came.
  hash ^= word * 0x9E3779B97F4A7C15ull;
  return (hash << 31 | hash >> 33) * 0xC2B2AE3D27D4EB4Full;
}

std::uint64_t MixBytes(std::uint64_t hash, const void* bytes, std::size_t size) {
  const auto* at = static_cast<const unsigned char*>(bytes);
  for (; size >= 8; size -= 8, at += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, at, 8);
    hash = Mix(hash, word);
  }
  // The last nought to seven bytes, with their count in the top byte, so that inputs differing
  // only in how many zero bytes end them still hash differently.
  std::uint64_t tail = 0;
  std::memcpy(&tail, at, size);
  return Mix(hash, tail ^ (std::uint64_t(size) << 56));
}

constexpr std::uint64_t kSeed = 0x243F6A8885A308D3ull;

struct Corners {
  float x0, y0, x1, y1;
};

// What the command draws with, for every triangle of it: its texture and its scissor.
std::uint64_t CommandPrint(const ImDrawCmd& command, const PixelRect& scissor) {
  std::uint64_t print = MixBytes(kSeed, &scissor, sizeof(scissor));
  return MixBytes(print, &command.TextureId, sizeof(command.TextureId));
}

// Hashes the vertices' contents, not their indices, so a triangle that only moved within the
// buffers keeps its print.
std::uint64_t TrianglePrint(std::uint64_t command, const ImDrawVert& a, const ImDrawVert& b,
                            const ImDrawVert& c) {
  std::uint64_t print = MixBytes(command, &a, sizeof(a));
  print = MixBytes(print, &b, sizeof(b));
  return MixBytes(print, &c, sizeof(c));
}

// One corner with some alpha is enough, as the colour is blended across the triangle.
bool Visible(const ImDrawVert& a, const ImDrawVert& b, const ImDrawVert& c) {
  return ((a.col | b.col | c.col) & IM_COL32_A_MASK) != 0;
}

}  // namespace

// Rectangles that do not meet give a zero width or height, never a negative one: spans 0..10 and
// 20..30 give x 20, width 0.
PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
  const int x0 = std::max(a.x, b.x);
  const int y0 = std::max(a.y, b.y);
  const int x1 = std::min(a.x + a.width, b.x + b.width);
  const int y1 = std::min(a.y + a.height, b.y + b.height);
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

PixelRect ScissorOf(const ImVec4& clip, const ImDrawData& data, glm::ivec2 size) {
  const ImVec2 off = data.DisplayPos;
  const ImVec2 scale = data.FramebufferScale;
  const float x0 = (clip.x - off.x) * scale.x;
  const float y0 = (clip.y - off.y) * scale.y;
  const float x1 = (clip.z - off.x) * scale.x;
  const float y1 = (clip.w - off.y) * scale.y;
  if (x1 <= x0 || y1 <= y0) return {};
  // The backend's own arithmetic: left and width truncated, and the rows counted from the bottom.
  const int left = int(x0);
  const int width = int(x1 - x0);
  const int bottom = int(float(size.y) - y1);
  const int height = int(y1 - y0);
  // Turned back to rows from the top. With 100 rows and a clip from 10.5 to 50.5, bottom is 49 and
  // height 40, so the top is row 11, where truncating 10.5 directly would give 10.
  const PixelRect scissor{left, size.y - bottom - height, width, height};
  return Intersect(scissor, {0, 0, size.x, size.y});
}

// The way back from pixels to a clip rectangle, which ImGui holds as two corners rather than a
// corner and a size. The framebuffer scale must not be zero.
ImVec4 ClipOf(const PixelRect& pixels, const ImDrawData& data) {
  const ImVec2 off = data.DisplayPos;
  const ImVec2 scale = data.FramebufferScale;
  return ImVec4(float(pixels.x) / scale.x + off.x, float(pixels.y) / scale.y + off.y,
                float(pixels.x + pixels.width) / scale.x + off.x,
                float(pixels.y + pixels.height) / scale.y + off.y);
}

UiTiles UiTiles::Of(const ImDrawData& data, glm::ivec2 size) {
  UiTiles tiles;
  if (size.x <= 0 || size.y <= 0) return tiles;
  tiles.size_ = size;
  // Rounded up, so a partly filled last column or row still gets its tiles.
  tiles.columns_ = (size.x + kTile - 1) / kTile;
  tiles.rows_ = (size.y + kTile - 1) / kTile;
  tiles.prints_.assign(std::size_t(tiles.columns_) * std::size_t(tiles.rows_), 0);
  const ImVec2 off = data.DisplayPos;
  const ImVec2 scale = data.FramebufferScale;
  for (int l = 0; l < data.CmdListsCount; ++l) {
    const ImDrawList& list = *data.CmdLists[l];
    for (const ImDrawCmd& command : list.CmdBuffer) {
      // A callback entry carries no triangles to hash, so whatever it draws leaves no trace in the
      // prints.
      if (command.UserCallback) continue;
      const PixelRect scissor = ScissorOf(command.ClipRect, data, size);
      if (scissor.Empty()) continue;
      const std::uint64_t print = CommandPrint(command, scissor);
      for (unsigned i = 0; i + 2 < command.ElemCount; i += 3) {
        const ImDrawIdx* index = list.IdxBuffer.Data + command.IdxOffset + i;
        // Indices count from the command's own vertex offset, not from the start of the list's
        // buffer.
        const ImDrawVert& a = list.VtxBuffer[int(command.VtxOffset + index[0])];
        const ImDrawVert& b = list.VtxBuffer[int(command.VtxOffset + index[1])];
        const ImDrawVert& c = list.VtxBuffer[int(command.VtxOffset + index[2])];
        if (!Visible(a, b, c)) continue;
        const float x0 = (std::min({a.pos.x, b.pos.x, c.pos.x}) - off.x) * scale.x;
        const float y0 = (std::min({a.pos.y, b.pos.y, c.pos.y}) - off.y) * scale.y;
        const float x1 = (std::max({a.pos.x, b.pos.x, c.pos.x}) - off.x) * scale.x;
        const float y1 = (std::max({a.pos.y, b.pos.y, c.pos.y}) - off.y) * scale.y;
        // Every pixel the triangle can touch: whole pixels round its box, within the scissor.
        const int px0 = int(std::floor(x0));
        const int py0 = int(std::floor(y0));
        // The extra pixel errs on the large side: edges at 3.2 and 7.5 give pixels 3 to 8. A tile
        // marked needlessly costs a little drawing, a missed one would hide a change.
        const PixelRect box =
            Intersect({px0, py0, int(std::ceil(x1)) - px0 + 1, int(std::ceil(y1)) - py0 + 1}, scissor);
        if (box.Empty()) continue;
        const std::uint64_t triangle = TrianglePrint(print, a, b, c);
        // The box's far edge is exclusive, hence the -1: a box exactly one tile wide at x 0 stays
        // in column 0.
        for (int r = box.y / kTile; r <= (box.y + box.height - 1) / kTile; ++r)
          for (int col = box.x / kTile; col <= (box.x + box.width - 1) / kTile; ++col) {
            std::uint64_t& tile =
                tiles.prints_[std::size_t(r) * std::size_t(tiles.columns_) + std::size_t(col)];
            // Mixed in draw order, so overlapping triangles that swap places change the print, as
            // they may change the picture.
            tile = Mix(tile == 0 ? kSeed : tile, triangle) | 1;  // never 0 once reached
          }
      }
    }
  }
  return tiles;
}

bool UiTiles::Empty() const {
  return std::none_of(prints_.begin(), prints_.end(), [](std::uint64_t print) { return print != 0; });
}

// A plain sum is right because the rectangles from Rects do not overlap.
long UiTiles::CoveredArea() const {
  long area = 0;
  for (const PixelRect& rect : Covered()) area += rect.Area();
  return area;
}

std::vector<PixelRect> UiTiles::Covered() const {
  return Rects([this](std::size_t i) { return prints_[i] != 0; });
}

// Tiles that were covered in only one of the two frames differ as well, so UI that vanished is
// reported. Grids of different sizes do not line up index by index, so then every tile of this one
// counts.
std::vector<PixelRect> UiTiles::Differing(const UiTiles& other) const {
  if (other.size_ != size_) return Rects([](std::size_t) { return true; });
  return Rects([&](std::size_t i) { return prints_[i] != other.prints_[i]; });
}

// Cut to the framebuffer, since the last column and row may reach past it.
PixelRect UiTiles::Tile(int column, int row, int columns) const {
  return Intersect({column * kTile, row * kTile, columns * kTile, kTile}, {0, 0, size_.x, size_.y});
}

// Runs of marked tiles along each row, a run carried down while the next row has the same run.
template <typename Marked>
std::vector<PixelRect> UiTiles::Rects(Marked marked) const {
  // `open` holds the rectangles that reach down to the previous row and may still grow; `done`
  // holds those that cannot.
  std::vector<PixelRect> done;
  std::vector<PixelRect> open;
  for (int r = 0; r < rows_; ++r) {
    std::vector<PixelRect> row;
    for (int c = 0; c < columns_;) {
      const std::size_t at = std::size_t(r) * std::size_t(columns_);
      if (!marked(at + std::size_t(c))) {
        ++c;
        continue;
      }
      const int start = c;
      while (c < columns_ && marked(at + std::size_t(c))) ++c;
      PixelRect run = Tile(start, r, c - start);
      const auto above = std::find_if(
          open.begin(), open.end(), [&](const PixelRect& o) { return o.x == run.x && o.width == run.width; });
      if (above != open.end()) {
        // A run in row 2 below a rectangle begun in row 0 lies two tiles lower, so it becomes
        // three tiles high and takes over the upper start.
        run.height += run.y - above->y;
        run.y = above->y;
        // Removed because the longer run replaces it; what stays in `open` has ended and moves to
        // `done` after the row.
        open.erase(above);
      }
      row.push_back(run);
    }
    done.insert(done.end(), open.begin(), open.end());
    open = std::move(row);
  }
  // Rectangles that reach the last row have no later row to close them.
  done.insert(done.end(), open.begin(), open.end());
  return done;
}

}  // namespace ih::desktop

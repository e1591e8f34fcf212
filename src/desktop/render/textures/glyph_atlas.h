#pragma once
// The letters world text is written with: the bold face rasterised once, large, into one
// picture, and the quads a line of text is laid out as. Needs no GL; WorldTextPass uploads it.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

struct ImFontAtlas;
struct ImFont;

namespace ih::desktop {

class FontLetters;
class ExtraLetters;

struct GlyphQuad {
  glm::vec2 min{0.0f}, max{0.0f};      // in the line's own metres: x to the right, y up
  glm::vec2 uvMin{0.0f}, uvMax{0.0f};  // in the atlas, v down
};

struct TextLine {
  std::vector<GlyphQuad> quads;
  float width = 0.0f;   // metres, as drawn
  float height = 0.0f;  // metres, as drawn
};

class GlyphAtlas {
 public:
  GlyphAtlas();
  ~GlyphAtlas();
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  // Rasterises the bold face (or, without the font file, ImGui's own small font): the base
  // letters and every further one Want has been given.
  void Build();
  // Notes the letters of a text to be drawn that the atlas lacks and the face has; true when any
  // is new, and the atlas must be built again (and uploaded) before the text is laid out.
  bool Want(std::string_view utf8);
  int Width() const { return width_; }
  int Height() const { return height_; }
  // One byte of coverage per texel, rows from the top.
  const std::vector<std::uint8_t>& Coverage() const { return coverage_; }

  // Lays out `utf8` centred on the origin, `size` metres a line; a line longer than `width`
  // metres (when above 0) is scaled down to that width. Letters the face lacks show as its
  // stand-in mark. Fills `out` (its memory reused).
  void Layout(std::string_view utf8, float size, float width, TextLine& out) const;
  // Whether the face has a letter of its own for every character of `utf8`.
  bool Covers(std::string_view utf8) const;

 private:
  template <class Each>
  static void ForEachCharacter(std::string_view utf8, Each each);

  std::unique_ptr<FontLetters> letters_;
  std::unique_ptr<ExtraLetters> extra_;
  std::unique_ptr<ImFontAtlas> atlas_;
  ImFont* font_ = nullptr;
  std::vector<std::uint8_t> coverage_;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace ih::desktop

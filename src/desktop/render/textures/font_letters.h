#pragma once
// Which letters the game can draw, and the atlas ranges that hold them. The atlases load a
// small base (Latin, the typographic marks) and, on demand, the further letters that a text on
// screen needs and the font file has (Greek, Cyrillic, Armenian, Georgian, ...), so that a name
// in another alphabet is drawn without every alphabet of the font taking atlas memory.

#include <imgui.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace ih::desktop {

// The letters of the 16-bit plane (all that ImGui keeps) a font file has, from its own character
// map, read once: the file itself is not kept. Without a readable file it has none.
class FontLetters {
 public:
  explicit FontLetters(const std::string& path);

  bool Has(char32_t c) const { return c < letters_.size() && letters_[c]; }

 private:
  std::vector<bool> letters_;
};

// A line is laid out left to right, one letter after another: letters of a script written right
// to left would come out backwards, so they count as not drawable.
bool WrittenLeftToRight(char32_t c);

// Whether the letter can be drawn: the font has it and its script is written left to right.
bool Drawable(const FontLetters& font, char32_t c);

// The characters of a UTF-8 text; a broken sequence is one U+FFFD.
std::u32string Characters(std::string_view utf8);

// Whether `c` lies in ImGui glyph ranges (pairs, ending in 0).
bool InRanges(const ImWchar* ranges, char32_t c);

// Letters beyond a base set of ranges that texts on screen have asked for and the font has.
class ExtraLetters {
 public:
  ExtraLetters(const ImWchar* base, const FontLetters& font) : base_(base), font_(font) {}
  // Notes the letters of `utf8` that the base lacks and the font can draw; true when any is new.
  bool Want(std::string_view utf8);
  // The base ranges followed by one range a letter, ending in 0, for an atlas to load. The
  // atlas keeps a pointer to them until it is built: they stay where they are until a call
  // after a Want that added letters.
  const ImWchar* Ranges();
  const std::set<char32_t>& Letters() const { return letters_; }

 private:
  const ImWchar* base_;
  const FontLetters& font_;
  std::set<char32_t> letters_;
  std::vector<ImWchar> ranges_;
  bool changed_ = true;
};

}  // namespace ih::desktop

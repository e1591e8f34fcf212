#pragma once
// The UI's typefaces: a bold face at a few sizes for everything the game says (titles, buttons,
// the HUD) and a regular face for what the player types. ImGui's built-in font is a small bitmap
// for tools; a game needs large, smooth letters, so text is drawn from the nearest loaded size
// at or above the size wanted and scaled down, which stays crisp. Portuguese needs the accented
// Latin letters, so the Latin-1 block and the common typographic marks are loaded with them.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <imgui.h>

#include "desktop/render/textures/font_letters.h"

namespace ih::desktop {

enum class FontWeight { Regular, Bold };

// Debian's fonts-dejavu-core.
struct FontFiles {
  std::string bold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  std::string regular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
};

class UiFonts {
 public:
  UiFonts() : UiFonts(FontFiles{}) {}
  explicit UiFonts(FontFiles files);

  // Adds the faces to the atlas, to be built (and uploaded by the renderer) after this. Without
  // usable font files (missing, cut short, not a font), ImGui's own font stands in, scaled, and
  // Missing() says which file and why, so the player knows why the letters look crude.
  void Load(ImFontAtlas& atlas);
  const std::string& Missing() const { return missing_; }
  bool Loaded() const { return !bold_.empty(); }
  // The smallest loaded size at or above `pixels`, or the largest; null before Load.
  ImFont* Pick(FontWeight weight, float pixels) const;

  // Notes the letters of a text to be drawn that the atlas lacks and the faces have; once any is
  // new the fonts are Stale until Reload puts them in the atlas. Latin loads from the start;
  // another alphabet's letters come the frame after a text first shows them.
  void Want(std::string_view utf8) const;
  bool Stale() const { return stale_; }
  // Empties the atlas and adds the faces again with every letter wanted so far; the atlas is
  // then built and uploaded again by the renderer.
  void Reload(ImFontAtlas& atlas);
  // The characters of `utf8` that cannot be drawn: the faces lack them, or they belong to a
  // script written right to left.
  std::u32string Undrawable(std::string_view utf8) const;

 private:
  struct Sized {
    ImFont* font = nullptr;
    float pixels = 0.0f;
  };
  void Add(ImFontAtlas& atlas, const char* path, std::vector<Sized>& into,
           std::initializer_list<float> sizes);
  void NoteUnusable(const std::string& path, const std::string& problem);

  FontFiles files_;
  std::unique_ptr<FontLetters> letters_;
  std::unique_ptr<ExtraLetters> extra_;
  mutable bool stale_ = false;
  std::string unusable_;  // each file that could not be used, with why
  std::string missing_;
  std::vector<Sized> bold_;
  std::vector<Sized> regular_;
};

}  // namespace ih::desktop

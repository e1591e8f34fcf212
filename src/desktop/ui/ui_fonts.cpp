#include "desktop/ui/ui_fonts.h"

#include "desktop/ui/font_file_check.h"

namespace ih::desktop {

namespace {

// Latin-1 (every Portuguese letter), dashes, quotes, the bullet, the ellipsis and the euro
// sign. The atlas keeps a pointer to this table until it is built, so it is static.
constexpr ImWchar kGlyphRanges[] = {0x0020, 0x00FF, 0x2013, 0x2014, 0x2018, 0x201E, 0x2022,
                                    0x2022, 0x2026, 0x2026, 0x20AC, 0x20AC, 0};

// Large sizes are drawn scaled down, where sub-pixel oversampling buys nothing but atlas space.
constexpr float kOversampleBelow = 32.0f;
// ImGui's own bitmap font, which only learns its size when the atlas is built.
constexpr float kFallbackPixels = 13.0f;

}  // namespace

UiFonts::UiFonts(FontFiles files)
    : files_(std::move(files)),
      letters_(std::make_unique<FontLetters>(files_.bold)),
      extra_(std::make_unique<ExtraLetters>(kGlyphRanges, *letters_)) {}

void UiFonts::Want(std::string_view utf8) const {
  if (extra_->Want(utf8)) stale_ = true;
}

void UiFonts::Reload(ImFontAtlas& atlas) {
  atlas.Clear();
  bold_.clear();
  regular_.clear();
  unusable_.clear();
  missing_.clear();
  stale_ = false;
  Load(atlas);
}

std::u32string UiFonts::Undrawable(std::string_view utf8) const {
  std::u32string missing;
  for (char32_t c : Characters(utf8))
    if (c >= 0x80 && !InRanges(kGlyphRanges, c) && !Drawable(*letters_, c)) missing.push_back(c);
  return missing;
}

void UiFonts::Add(ImFontAtlas& atlas, const char* path, std::vector<Sized>& into,
                  std::initializer_list<float> sizes) {
  const ImWchar* ranges = extra_->Ranges();
  for (float pixels : sizes) {
    ImFontConfig config;
    config.OversampleH = pixels < kOversampleBelow ? 2 : 1;
    config.OversampleV = 1;
    if (ImFont* font = atlas.AddFontFromFileTTF(path, pixels, &config, ranges))
      into.push_back({font, pixels});
  }
}

void UiFonts::Load(ImFontAtlas& atlas) {
  if (Loaded()) return;
  // The atlas as tall as its letters need, not rounded up to a power of two: up to half of it
  // would be texels never drawn, a megabyte on the GPU.
  atlas.Flags |= ImFontAtlasFlags_NoPowerOfTwoHeight;
  if (const std::string problem = FontFileProblem(files_.bold); problem.empty()) {
    Add(atlas, files_.bold.c_str(), bold_, {24.0f, 48.0f, 96.0f});
  } else {
    NoteUnusable(files_.bold, problem);
  }
  if (const std::string problem = FontFileProblem(files_.regular); problem.empty()) {
    Add(atlas, files_.regular.c_str(), regular_, {24.0f, 48.0f});
  } else {
    NoteUnusable(files_.regular, problem);
  }
  if (bold_.empty() || regular_.empty()) {
    ImFont* fallback = atlas.Fonts.empty() ? atlas.AddFontDefault() : atlas.Fonts[0];
    if (bold_.empty()) bold_.push_back({fallback, kFallbackPixels});
    if (regular_.empty()) regular_.push_back({fallback, kFallbackPixels});
  }
}

void UiFonts::NoteUnusable(const std::string& path, const std::string& problem) {
  unusable_ += (unusable_.empty() ? "" : "; ") + path + " (" + problem + ")";
  missing_ = "the UI font cannot be used: " + unusable_ +
             "; a small built-in font stands in (the fonts-dejavu-core package has the game's fonts)";
}

ImFont* UiFonts::Pick(FontWeight weight, float pixels) const {
  const std::vector<Sized>& faces = weight == FontWeight::Bold ? bold_ : regular_;
  if (faces.empty()) return nullptr;
  for (const Sized& face : faces)
    if (face.pixels >= pixels) return face.font;
  return faces.back().font;
}

}  // namespace ih::desktop

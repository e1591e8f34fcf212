/*
 * Rasterises a font into one coverage picture with ImGui's atlas and lays text out as quads that
 * refer to it. Want is called first with the texts to come, then Build, then Layout. font_ carries
 * the state between them: null means the atlas is missing or out of date, and until Build runs
 * again Layout gives no quads and Covers answers false.
 */
#include "desktop/render/textures/glyph_atlas.h"

#include <filesystem>
#include <system_error>

#include <imgui.h>
#include <imgui_internal.h>  // ImTextCharFromUtf8

#include "desktop/render/textures/font_faces.h"
#include "desktop/render/textures/font_letters.h"

namespace ih::desktop {

namespace {

// Pixels a line in the atlas: enough that the sign's letters, seen from close by, stay smooth.
constexpr float kAtlasPixels = 64.0f;

bool Readable(const char* path) {
  // The error_code form answers false for a missing or unreachable path where the other overload
  // could throw.
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

}  // namespace

// extra_ keeps a reference to *letters_, so letters_ must be declared, and therefore built, before
// it.
GlyphAtlas::GlyphAtlas()
    : letters_(std::make_unique<FontLetters>(fonts::kBoldFace)),
      extra_(std::make_unique<ExtraLetters>(fonts::kWorldGlyphRanges, *letters_)) {}

// Defined here because deleting through the unique_ptr members needs the complete types, which the
// header only declares.
GlyphAtlas::~GlyphAtlas() = default;

bool GlyphAtlas::Want(std::string_view utf8) {
  if (!extra_->Want(utf8)) return false;
  font_ = nullptr;
  return true;
}

void GlyphAtlas::Build() {
  if (font_) return;
  // The old atlas and the fonts it owns go here; no ImFont pointer from it may be kept across a
  // rebuild.
  atlas_ = std::make_unique<ImFontAtlas>();
  if (Readable(fonts::kBoldFace)) {
    ImFontConfig config;
    config.OversampleH = 1;
    config.OversampleV = 1;
    config.PixelSnapH = true;
    font_ = atlas_->AddFontFromFileTTF(fonts::kBoldFace, kAtlasPixels, &config, extra_->Ranges());
  }
  // Also catches a font file that is present but that ImGui could not load.
  if (!font_) font_ = atlas_->AddFontDefault();
  atlas_->Build();
  unsigned char* pixels = nullptr;
  atlas_->GetTexDataAsAlpha8(&pixels, &width_, &height_);
  // ClearTexData frees these pixels, so they are copied first.
  coverage_.assign(pixels, pixels + std::size_t(width_) * std::size_t(height_));
  atlas_->ClearTexData();
  // The font file's bytes: the atlas is built anew when letters are added.
  atlas_->ClearInputData();
}

// Characters beyond the 16-bit plane ImGui keeps map to U+FFFD, which the face lacks.
template <class Each>
void GlyphAtlas::ForEachCharacter(std::string_view utf8, Each each) {
  const char* at = utf8.data();
  const char* end = at + utf8.size();
  while (at < end) {
    unsigned int codepoint = 0;
    const int used = ImTextCharFromUtf8(&codepoint, at, end);
    // Always moves on by at least one byte, so the loop ends on malformed text too.
    at += used > 0 ? used : 1;
    if (codepoint == 0) break;
    each(ImWchar(codepoint <= 0xFFFF ? codepoint : 0xFFFD));
  }
}

bool GlyphAtlas::Covers(std::string_view utf8) const {
  bool all = font_ != nullptr;
  // The check on all comes first, which keeps a null font_ from being used. With a font loaded, an
  // empty text counts as covered.
  ForEachCharacter(utf8, [&](ImWchar c) { all = all && font_->FindGlyphNoFallback(c) != nullptr; });
  return all;
}

void GlyphAtlas::Layout(std::string_view utf8, float size, float width, TextLine& out) const {
  out.quads.clear();
  out.width = out.height = 0.0f;
  if (!font_ || utf8.empty() || size <= 0.0f) return;
  float pen = 0.0f;
  ForEachCharacter(utf8, [&](ImWchar c) {
    const ImFontGlyph* glyph = font_->FindGlyph(c);
    if (!glyph) return;
    // A space has no quad but still moves the pen.
    if (glyph->Visible)
      out.quads.push_back({{pen + glyph->X0, glyph->Y0},
                           {pen + glyph->X1, glyph->Y1},
                           {glyph->U0, glyph->V0},
                           {glyph->U1, glyph->V1}});
    pen += glyph->AdvanceX;
  });
  if (pen <= 0.0f) return;
  // Pixels to metres, shrunk to fit; centred on the origin with y turned up.
  const float line = font_->FontSize;
  float metres = size / line;
  // For a 64-pixel line and size 0.32 a pixel is 0.005 m, so a pen of 400 makes 2 m. With width 1
  // the scale falls to 1 / 400 = 0.0025, and the height shrinks with it to 0.16.
  if (width > 0.0f && pen * metres > width) metres = width / pen;
  for (GlyphQuad& quad : out.quads) {
    // Turning y up swaps the edges: on a 64-pixel line, glyph rows 10 to 50 become 22 down to -18.
    // The texture coordinates aren't swapped, so uvMin now belongs to the corner at min.x and
    // max.y. Both corners are worked out before either is stored, since each needs the old values.
    const glm::vec2 a((quad.min.x - pen * 0.5f) * metres, (line * 0.5f - quad.max.y) * metres);
    const glm::vec2 b((quad.max.x - pen * 0.5f) * metres, (line * 0.5f - quad.min.y) * metres);
    quad.min = a;
    quad.max = b;
  }
  out.width = pen * metres;
  out.height = line * metres;
}

}  // namespace ih::desktop

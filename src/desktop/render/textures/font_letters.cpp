/*
 * Decides which characters can be drawn and gathers the ones an atlas must load beyond its base.
 * FontLetters reads the font's character map once into a table of flags. ExtraLetters decodes each
 * text with Characters, keeps what passes InRanges and Drawable, and turns the result into ImGui
 * ranges when Ranges is next called.
 */
#include "desktop/render/textures/font_letters.h"

#include <fstream>
#include <iterator>

#include <stb_truetype.h>

#include "desktop/ui/font_file_check.h"

namespace ih::desktop {

namespace {

constexpr char32_t kPlaneSize = 0x10000;

}  // namespace

FontLetters::FontLetters(const std::string& path) {
  // A damaged file would send the reader of its tables past their end.
  if (!FontFileProblem(path).empty()) return;
  std::ifstream in(path, std::ios::binary);
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
  if (bytes.empty()) return;
  stbtt_fontinfo info{};
  // Index 0 picks the first face, which also works for a file holding a collection of them; a
  // negative offset means there is none.
  const int offset = stbtt_GetFontOffsetForIndex(bytes.data(), 0);
  if (offset < 0 || stbtt_InitFont(&info, bytes.data(), offset) == 0) return;
  letters_.resize(kPlaneSize);
  // Glyph 0 is the font's mark for a missing character, so any other index means the letter is
  // there. The font info points into the local bytes, and both can go once the flags are filled.
  for (char32_t c = 0; c < kPlaneSize; ++c) letters_[c] = stbtt_FindGlyphIndex(&info, int(c)) != 0;
}

bool WrittenLeftToRight(char32_t c) {
  // Hebrew, Arabic, Syriac, Thaana, N'Ko and their presentation forms.
  return !((c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF));
}

bool Drawable(const FontLetters& font, char32_t c) {
  // ImGui keeps the 16-bit plane only.
  return c <= 0xFFFF && WrittenLeftToRight(c) && font.Has(c);
}

std::u32string Characters(std::string_view utf8) {
  std::u32string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    // The lead byte's top bits tell the length; 0 marks a byte that cannot start a character.
    const int length = lead < 0x80             ? 1
                       : (lead & 0xE0) == 0xC0 ? 2
                       : (lead & 0xF0) == 0xE0 ? 3
                       : (lead & 0xF8) == 0xF0 ? 4
                                               : 0;
    // Checked before any following byte is read, so a sequence cut off at the end of the text
    // isn't read past it.
    bool valid = length > 0 && i + static_cast<std::size_t>(length) <= utf8.size();
    char32_t c = length == 1   ? lead
                 : length == 2 ? (lead & 0x1F)
                 : length == 3 ? (lead & 0x0F)
                               : (lead & 0x07);
    for (int k = 1; valid && k < length; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
      valid = (next & 0xC0) == 0x80;
      // Each following byte adds six bits: C3 A9 starts as 3, and (3 << 6) | 0x29 gives 0xE9, the
      // letter é.
      c = (c << 6) | (next & 0x3F);
    }
    out.push_back(valid ? c : U'\uFFFD');
    // After a bad sequence only one byte is skipped, so a good character right behind it survives:
    // C3 41 gives U+FFFD and then A.
    i += valid ? static_cast<std::size_t>(length) : 1;
  }
  return out;
}

bool InRanges(const ImWchar* ranges, char32_t c) {
  // Both ends of a pair belong to the range. A null table contains nothing.
  for (; ranges && ranges[0]; ranges += 2)
    if (c >= ranges[0] && c <= ranges[1]) return true;
  return false;
}

bool ExtraLetters::Want(std::string_view utf8) {
  bool added = false;
  for (unsigned char byte : utf8) {
    if (byte < 0x80) continue;
    // Only a text with letters past ASCII is looked at letter by letter.
    for (char32_t c : Characters(utf8))
      if (c >= 0x80 && !InRanges(base_, c) && !letters_.contains(c) && Drawable(font_, c)) {
        letters_.insert(c);
        // The two flags live differently: added answers for this call, while changed_ stays set
        // until Ranges rebuilds the table.
        added = changed_ = true;
      }
    break;
  }
  return added;
}

const ImWchar* ExtraLetters::Ranges() {
  // changed_ starts out true, so the first call builds the table even when no letter was added.
  if (!changed_) return ranges_.data();
  changed_ = false;
  ranges_.clear();
  for (const ImWchar* r = base_; r && r[0]; r += 2) ranges_.insert(ranges_.end(), {r[0], r[1]});
  // A single letter is a range with equal ends: U+03A9 becomes 0x03A9, 0x03A9. The cast loses
  // nothing, as Drawable lets through only 16-bit characters.
  for (char32_t c : letters_) ranges_.insert(ranges_.end(), {ImWchar(c), ImWchar(c)});
  ranges_.push_back(0);
  return ranges_.data();
}

}  // namespace ih::desktop

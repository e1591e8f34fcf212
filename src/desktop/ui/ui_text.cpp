/*
 * Lays out and draws text with Dear ImGui's font measurements. DrawTextInRect gets its size from
 * FittedTextPixels, which wraps and measures the text at ever smaller sizes, then wraps once more
 * at the chosen size and draws each line centred. DrawTextCentred neither wraps nor shrinks. Both
 * keep to one shared floor, which has to be set before the texts it is meant for are measured or
 * drawn.
 */
#include "desktop/ui/ui_text.h"

#include <algorithm>
#include <cfloat>
#include <vector>

namespace ih::desktop {

namespace {

constexpr float kShrinkStep = 0.88f;
constexpr float kSmallestPixels = 6.0f;
// Twelve steps of 0.88 leave about 22% of the starting size: a text asked for at 100 px stops near
// 21.6 px even if it still does not fit.
constexpr int kShrinkTries = 12;
constexpr float kSmallestOutlined = 26.0f;

// The UI draws one screen at a time, on one thread, as ImGui does.
float textFloor = 0.0f;

// Points into the caller's text rather than copying it, so that text must outlive the lines. The
// width holds only for the size the line was wrapped at.
struct Line {
  const char* begin;
  const char* end;
  float width;
};

// Bytes in the UTF-8 sequence that starts with this byte; a stray byte counts as one.
int SequenceBytes(unsigned char lead) {
  // Tested from the highest down, because a four-byte lead also passes the lower tests.
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

bool IsSpace(char c) {
  return c == ' ' || c == '\t';
}

float Width(const ImFont& font, float pixels, const char* begin, const char* end) {
  return font.CalcTextSizeA(pixels, FLT_MAX, 0.0f, begin, end).x;
}

// ImGui's word wrap runs on across line breaks, so each paragraph is wrapped on its own.
void WrapParagraph(const ImFont& font, float pixels, const char* at, const char* end, float width,
                   std::vector<Line>& lines) {
  // ImGui's wrap takes a factor of the font's own size, not pixels.
  const float scale = pixels / font.FontSize;
  do {
    const char* lineEnd = font.CalcWordWrapPositionA(scale, at, end, width);
    // A word wider than the box still takes at least one whole letter per line.
    if (lineEnd <= at) lineEnd = std::min(end, at + SequenceBytes(static_cast<unsigned char>(*at)));
    // Trailing spaces are left out of the width, or they would push a centred line to the left.
    const char* shown = lineEnd;
    while (shown > at && IsSpace(shown[-1])) --shown;
    lines.push_back({at, shown, Width(font, pixels, at, shown)});
    // The spaces at the break belong to neither line, so the next one starts at a letter.
    at = lineEnd;
    while (at < end && IsSpace(*at)) ++at;
  } while (at < end);
}

float WidestWord(const ImFont& font, float pixels, std::string_view text) {
  float widest = 0.0f;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t stop = std::min(text.find_first_of(" \t\n", start), text.size());
    if (stop > start) widest = std::max(widest, Width(font, pixels, text.data() + start, text.data() + stop));
    start = stop + 1;
  }
  return widest;
}

// Returns at least one line, which Fits relies on. Blank lines are kept: "a\n\nb" gives "a", an
// empty line and "b", and a trailing break adds an empty line.
std::vector<Line> Wrap(const ImFont& font, float pixels, std::string_view text, float width) {
  std::vector<Line> lines;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t stop = std::min(text.find('\n', start), text.size());
    const char* begin = text.data() + start;
    if (stop == start)
      lines.push_back({begin, begin, 0.0f});
    else
      WrapParagraph(font, pixels, begin, text.data() + stop, width, lines);
    start = stop + 1;
  }
  return lines;
}

// The edge copies go down first so that the letters cover them. The edge is 1 px up to 18 px
// letters and grows from there: 36 px letters get 2 px, and a shadow 3 px lower.
void DrawRun(ImDrawList& draw, const TextLook& look, ImVec2 at, const char* begin, const char* end) {
  const float edge = std::max(1.0f, look.pixels / 18.0f);
  if (look.edge == TextEdge::Shadow) {
    draw.AddText(look.font, look.pixels, ImVec2(at.x, at.y + edge * 1.5f), look.edgeColor, begin, end);
  } else if (look.edge == TextEdge::Outline && look.pixels < kSmallestOutlined) {
    // An outline crowds small letters; a drop shadow keeps them apart and still lifts them.
    draw.AddText(look.font, look.pixels, ImVec2(at.x, at.y + edge * 1.5f), look.edgeColor, begin, end);
  } else if (look.edge == TextEdge::Outline) {
    constexpr float kAround[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
    for (const auto& offset : kAround)
      draw.AddText(look.font, look.pixels, ImVec2(at.x + offset[0] * edge, at.y + offset[1] * edge),
                   look.edgeColor, begin, end);
  }
  draw.AddText(look.font, look.pixels, at, look.color, begin, end);
}

// Needs a non-empty list of lines, since the widest is dereferenced unchecked. Height counts one
// text size per line, the same spacing DrawTextInRect uses.
bool Fits(const ImFont& font, float pixels, std::string_view text, const ScreenRect& rect,
          const std::vector<Line>& lines) {
  const float widest = std::max_element(lines.begin(), lines.end(), [](const Line& a, const Line& b) {
                         return a.width < b.width;
                       })->width;
  // Breaking inside a word is the last resort: the text shrinks until its longest word fits.
  return widest <= rect.size.x && WidestWord(font, pixels, text) <= rect.size.x &&
         pixels * static_cast<float>(lines.size()) <= rect.size.y;
}

}  // namespace

void SetTextFloor(float pixels) {
  textFloor = std::max(pixels, 0.0f);
}

float TextFloor() {
  return textFloor;
}

float FittedTextPixels(const ImFont& font, std::string_view text, const ScreenRect& rect, float pixels) {
  const float smallest = std::max(kSmallestPixels, textFloor);
  pixels = std::max(pixels, smallest);
  for (int attempt = 0; attempt < kShrinkTries; ++attempt) {
    if (Fits(font, pixels, text, rect, Wrap(font, pixels, text, rect.size.x))) break;
    // The floor is returned without testing the fit. With a floor of 20, a text at 24 px tries
    // 21.1 px, and as the next step would be 18.6 it settles for 20.
    if (pixels * kShrinkStep < smallest) return smallest;
    pixels *= kShrinkStep;
  }
  return pixels;
}

void DrawTextInRect(ImDrawList& draw, std::string_view text, const ScreenRect& rect, TextLook look) {
  if (!look.font || text.empty() || rect.size.x <= 0.0f || rect.size.y <= 0.0f) return;
  look.pixels = FittedTextPixels(*look.font, text, rect, look.pixels);
  const std::vector<Line> lines = Wrap(*look.font, look.pixels, text, rect.size.x);
  const float lineHeight = look.pixels;
  // Centres the whole block: three 20 px lines round y = 100 start at 70.
  float y = rect.Center().y - lineHeight * static_cast<float>(lines.size()) * 0.5f;
  for (const Line& line : lines) {
    DrawRun(draw, look, ImVec2(rect.Center().x - line.width * 0.5f, y), line.begin, line.end);
    y += lineHeight;
  }
}

void DrawTextCentred(ImDrawList& draw, std::string_view text, glm::vec2 centre, TextLook look) {
  if (!look.font || text.empty()) return;
  // The floor can only enlarge this text; no box limits it.
  look.pixels = std::max(look.pixels, textFloor);
  const char* begin = text.data();
  const char* end = begin + text.size();
  const ImVec2 size = look.font->CalcTextSizeA(look.pixels, FLT_MAX, 0.0f, begin, end);
  DrawRun(draw, look, ImVec2(centre.x - size.x * 0.5f, centre.y - size.y * 0.5f), begin, end);
}

}  // namespace ih::desktop

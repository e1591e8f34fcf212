/*
 * Paints product icons out of filled rectangles and a circle. DrawPictureIcon fits a centred
 * square into the given rectangle and picks a painter by the picture's name; the painters place
 * their shapes in shares of that square, so an icon scales without distortion. Shapes are laid
 * back to front, so the order of the calls decides what covers what.
 */
#include "desktop/ui/ui_pictures.h"

#include <algorithm>

#include "desktop/ui/ui_paint.h"

namespace ih::desktop {

namespace {

using paint::Lighten;
using paint::Rgba;
using paint::Shade;
using paint::ToIm;

constexpr glm::vec3 kLabel{0.97f, 0.97f, 0.95f};

// A point of the picture, from shares of its square (x right, y down) to the screen.
struct Square {
  glm::vec2 origin;
  float side;
  ImVec2 At(float x, float y) const { return ToIm(origin + glm::vec2(x, y) * side); }
};

// The largest centred square: a 200 by 100 rect gives side 100, starting 50 in from the left.
Square SquareIn(const ScreenRect& rect) {
  const float side = std::min(rect.size.x, rect.size.y);
  return {rect.min + (rect.size - glm::vec2(side)) * 0.5f, side};
}

// Corners and rounding are all shares of the square's side, not pixels.
void Box(ImDrawList& draw, const Square& s, float x0, float y0, float x1, float y1, ImU32 colour,
         float round) {
  draw.AddRectFilled(s.At(x0, y0), s.At(x1, y1), colour, round * s.side);
}

// A container standing on the picture's foot: its body, label band and lid.
void Container(ImDrawList& draw, const Square& s, glm::vec3 colour, float halfWidth, float top) {
  const float left = 0.5f - halfWidth, right = 0.5f + halfWidth, foot = 0.9f;
  Box(draw, s, left, top, right, foot, Rgba(colour), 0.05f);
  // `band` is half the label's height, so the label covers 36% of the body.
  const float middle = (top + foot) * 0.5f, band = (foot - top) * 0.18f;
  Box(draw, s, left, middle - band, right, middle + band, Rgba(kLabel, 0.85f), 0.0f);
  draw.AddCircleFilled(s.At(0.5f, middle), band * 0.6f * s.side, Rgba(colour));
  // The lid rises 0.1 above `top`, so a smaller `top` would push it out of the square; it dips
  // 0.01 into the body to leave no gap.
  Box(draw, s, left + 0.02f, top - 0.1f, right - 0.02f, top + 0.01f, Rgba(Shade(colour, 0.45f)), 0.03f);
}

void SnackBar(ImDrawList& draw, const Square& s, glm::vec3 colour) {
  Box(draw, s, 0.16f, 0.37f, 0.84f, 0.63f, Rgba(colour), 0.03f);
  Box(draw, s, 0.09f, 0.35f, 0.17f, 0.65f, Rgba(Lighten(colour, 0.5f)), 0.01f);
  Box(draw, s, 0.83f, 0.35f, 0.91f, 0.65f, Rgba(Lighten(colour, 0.5f)), 0.01f);
  Box(draw, s, 0.36f, 0.37f, 0.64f, 0.63f, Rgba(kLabel, 0.85f), 0.0f);
}

void Bottle(ImDrawList& draw, const Square& s, glm::vec3 colour) {
  Box(draw, s, 0.33f, 0.3f, 0.67f, 0.9f, Rgba(colour), 0.06f);
  // Neck and cap each overlap the part below slightly, which hides the seams.
  Box(draw, s, 0.4f, 0.2f, 0.6f, 0.32f, Rgba(colour), 0.03f);
  Box(draw, s, 0.42f, 0.09f, 0.58f, 0.21f, Rgba(Shade(colour, 0.45f)), 0.02f);
  Box(draw, s, 0.33f, 0.51f, 0.67f, 0.69f, Rgba(kLabel, 0.85f), 0.0f);
}

}  // namespace

bool DrawPictureIcon(ImDrawList& draw, std::string_view picture, glm::vec3 colour, const ScreenRect& rect) {
  const Square s = SquareIn(rect);
  if (picture == "tub") {
    // The tub is narrow and tall (0.48 by 0.62), the jar wide and low (0.68 by 0.5).
    Container(draw, s, colour, 0.24f, 0.28f);
  } else if (picture == "jar") {
    Container(draw, s, colour, 0.34f, 0.4f);
  } else if (picture == "snack_bar") {
    SnackBar(draw, s, colour);
  } else if (picture == "bottle") {
    Bottle(draw, s, colour);
  } else {
    return false;
  }
  return true;
}

}  // namespace ih::desktop

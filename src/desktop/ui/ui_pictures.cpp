/*
 * Paints small product and machine icons from plain ImGui shapes, in whatever rectangle the caller
 * gives. The one public function fits a centred square into that rectangle and picks a painter by
 * the picture's name. Painters place their shapes in shares of the square, so an icon keeps its
 * proportions at any size. Shapes are appended to the draw list and later ones cover earlier ones,
 * so the order of calls within a painter is part of the drawing.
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

// The shorter side sets the size and the spare length is split evenly: a 200 by 100 rect gives
// side 100 with the origin moved 50 right. A stretched rect therefore never distorts the picture.
Square SquareIn(const ScreenRect& rect) {
  const float side = std::min(rect.size.x, rect.size.y);
  return {rect.min + (rect.size - glm::vec2(side)) * 0.5f, side};
}

// The rounding is a share of the side like the coordinates, and is turned into pixels here; a
// pixel value passed in would be scaled again.
void Box(ImDrawList& draw, const Square& s, float x0, float y0, float x1, float y1, ImU32 colour,
         float round) {
  draw.AddRectFilled(s.At(x0, y0), s.At(x1, y1), colour, round * s.side);
}

// A container standing on the picture's foot: its body, label band and lid.
void Container(ImDrawList& draw, const Square& s, glm::vec3 colour, float halfWidth, float top) {
  const float left = 0.5f - halfWidth, right = 0.5f + halfWidth, foot = 0.9f;
  Box(draw, s, left, top, right, foot, Rgba(colour), 0.05f);
  // For the tub, top 0.28 gives middle 0.59 and band about 0.11, so the label runs from roughly
  // 0.48 to 0.70.
  const float middle = (top + foot) * 0.5f, band = (foot - top) * 0.18f;
  Box(draw, s, left, middle - band, right, middle + band, Rgba(kLabel, 0.85f), 0.0f);
  draw.AddCircleFilled(s.At(0.5f, middle), band * 0.6f * s.side, Rgba(colour));
  // The lid reaches 0.1 above `top`, so a `top` under 0.1 would push it out of the square. It
  // overlaps the body by 0.01 to leave no gap.
  Box(draw, s, left + 0.02f, top - 0.1f, right - 0.02f, top + 0.01f, Rgba(Shade(colour, 0.45f)), 0.03f);
}

void SnackBar(ImDrawList& draw, const Square& s, glm::vec3 colour) {
  Box(draw, s, 0.16f, 0.37f, 0.84f, 0.63f, Rgba(colour), 0.03f);
  // The wrapper ends go over the body by 0.01 and stand 0.02 taller on both edges, which hides the
  // joins.
  Box(draw, s, 0.09f, 0.35f, 0.17f, 0.65f, Rgba(Lighten(colour, 0.5f)), 0.01f);
  Box(draw, s, 0.83f, 0.35f, 0.91f, 0.65f, Rgba(Lighten(colour, 0.5f)), 0.01f);
  Box(draw, s, 0.36f, 0.37f, 0.64f, 0.63f, Rgba(kLabel, 0.85f), 0.0f);
}

void Bottle(ImDrawList& draw, const Square& s, glm::vec3 colour) {
  Box(draw, s, 0.33f, 0.3f, 0.67f, 0.9f, Rgba(colour), 0.06f);
  // Neck and body overlap by 0.02, and cap and neck by 0.01, so rounded corners open no gaps
  // between them.
  Box(draw, s, 0.4f, 0.2f, 0.6f, 0.32f, Rgba(colour), 0.03f);
  Box(draw, s, 0.42f, 0.09f, 0.58f, 0.21f, Rgba(Shade(colour, 0.45f)), 0.02f);
  Box(draw, s, 0.33f, 0.51f, 0.67f, 0.69f, Rgba(kLabel, 0.85f), 0.0f);
}

// The store's machines, side on, standing on the picture's foot.
constexpr glm::vec3 kSteel{0.62f, 0.65f, 0.7f};

void Treadmill(ImDrawList& draw, const Square& s, glm::vec3 colour) {
  Box(draw, s, 0.08f, 0.72f, 0.86f, 0.86f, Rgba(colour), 0.04f);                      // deck
  Box(draw, s, 0.12f, 0.69f, 0.82f, 0.73f, Rgba(Shade(colour, 0.5f)), 0.0f);          // belt
  draw.AddLine(s.At(0.8f, 0.72f), s.At(0.72f, 0.22f), Rgba(kSteel), 0.05f * s.side);  // post
  // Drawn after the post so that it covers the post's upper end at (0.72, 0.22).
  Box(draw, s, 0.6f, 0.16f, 0.86f, 0.26f, Rgba(colour), 0.03f);                       // console
  // The handrail ends on the slanted post: at height 0.42 the post's centre is at x 0.752.
  draw.AddLine(s.At(0.45f, 0.42f), s.At(0.75f, 0.42f), Rgba(kSteel), 0.035f * s.side);
}

void Bike(ImDrawList& draw, const Square& s, glm::vec3 colour) {
  // Goes first because a frame tube ends at its centre and must lie over it.
  draw.AddCircleFilled(s.At(0.66f, 0.7f), 0.17f * s.side, Rgba(Shade(colour, 0.55f)), 32);  // flywheel
  draw.AddLine(s.At(0.3f, 0.86f), s.At(0.4f, 0.42f), Rgba(colour), 0.06f * s.side);
  draw.AddLine(s.At(0.4f, 0.42f), s.At(0.66f, 0.7f), Rgba(colour), 0.06f * s.side);
  draw.AddLine(s.At(0.4f, 0.42f), s.At(0.7f, 0.28f), Rgba(colour), 0.06f * s.side);
  Box(draw, s, 0.26f, 0.34f, 0.5f, 0.4f, Rgba(Shade(colour, 0.4f)), 0.03f);  // seat
  Box(draw, s, 0.64f, 0.2f, 0.82f, 0.26f, Rgba(kSteel), 0.02f);              // handlebar
  Box(draw, s, 0.14f, 0.84f, 0.86f, 0.9f, Rgba(kSteel), 0.02f);              // foot
}

void Mat(ImDrawList& draw, const Square& s, glm::vec3 colour) {
  Box(draw, s, 0.1f, 0.62f, 0.74f, 0.86f, Rgba(colour), 0.03f);
  // Covers the sheet's top right corner, so the flat part seems to run into the roll.
  draw.AddCircleFilled(s.At(0.76f, 0.62f), 0.15f * s.side, Rgba(Lighten(colour, 0.3f)), 32);  // rolled end
  draw.AddCircle(s.At(0.76f, 0.62f), 0.08f * s.side, Rgba(Shade(colour, 0.5f)), 32, 0.03f * s.side);
}

void Bench(ImDrawList& draw, const Square& s, glm::vec3 colour) {
  Box(draw, s, 0.14f, 0.58f, 0.78f, 0.68f, Rgba(colour), 0.03f);  // pad
  draw.AddLine(s.At(0.22f, 0.68f), s.At(0.22f, 0.88f), Rgba(kSteel), 0.05f * s.side);
  draw.AddLine(s.At(0.7f, 0.68f), s.At(0.7f, 0.88f), Rgba(kSteel), 0.05f * s.side);
  draw.AddLine(s.At(0.74f, 0.88f), s.At(0.74f, 0.26f), Rgba(kSteel), 0.04f * s.side);  // rack
  // Centred on the rack at x 0.74; the plates sit 0.15 to either side of it. Move all of them
  // together to keep the bar balanced.
  draw.AddLine(s.At(0.5f, 0.3f), s.At(0.98f, 0.3f), Rgba(kSteel), 0.04f * s.side);     // bar
  Box(draw, s, 0.56f, 0.18f, 0.62f, 0.42f, Rgba(Shade(colour, 0.5f)), 0.02f);          // plates
  Box(draw, s, 0.86f, 0.18f, 0.92f, 0.42f, Rgba(Shade(colour, 0.5f)), 0.02f);
}

void Rower(ImDrawList& draw, const Square& s, glm::vec3 colour) {
  draw.AddLine(s.At(0.08f, 0.82f), s.At(0.92f, 0.72f), Rgba(kSteel), 0.05f * s.side);              // rail
  draw.AddCircleFilled(s.At(0.82f, 0.58f), 0.14f * s.side, Rgba(colour), 32);                      // fan
  // Rests on the sloping rail, whose top edge is near 0.76 at this point; a change to the rail's
  // slope has to move the seat too.
  Box(draw, s, 0.3f, 0.7f, 0.48f, 0.76f, Rgba(Shade(colour, 0.4f)), 0.02f);                        // seat
  draw.AddLine(s.At(0.62f, 0.5f), s.At(0.76f, 0.56f), Rgba(Shade(colour, 0.5f)), 0.04f * s.side);  // handle
  Box(draw, s, 0.06f, 0.82f, 0.94f, 0.88f, Rgba(kSteel), 0.02f);
}

}  // namespace

// Names are compared exactly, case included. A new picture needs its own branch here as well as a
// painter.
bool DrawPictureIcon(ImDrawList& draw, std::string_view picture, glm::vec3 colour, const ScreenRect& rect) {
  const Square s = SquareIn(rect);
  if (picture == "tub") {
    Container(draw, s, colour, 0.24f, 0.28f);
  } else if (picture == "jar") {
    Container(draw, s, colour, 0.34f, 0.4f);
  } else if (picture == "snack_bar") {
    SnackBar(draw, s, colour);
  } else if (picture == "bottle") {
    Bottle(draw, s, colour);
  } else if (picture == "treadmill") {
    Treadmill(draw, s, colour);
  } else if (picture == "bike") {
    Bike(draw, s, colour);
  } else if (picture == "mat") {
    Mat(draw, s, colour);
  } else if (picture == "bench") {
    Bench(draw, s, colour);
  } else if (picture == "rower") {
    Rower(draw, s, colour);
  } else {
    // Reached before anything is added to the draw list, so the caller can still draw something
    // else in the same rect.
    return false;
  }
  return true;
}

}  // namespace ih::desktop

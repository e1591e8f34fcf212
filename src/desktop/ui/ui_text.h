#pragma once
// Text as a game shows it: centred, wrapped at word ends to its box and made smaller until it
// fits, with a dark edge so that white letters read over a bright scene as well as on a panel.

#include <string_view>

#include <imgui.h>
#include <glm/glm.hpp>

#include "desktop/ui/screen_layout.h"

namespace ih::desktop {

enum class TextEdge { None, Shadow, Outline };

struct TextLook {
  ImFont* font = nullptr;
  float pixels = 16.0f;
  ImU32 color = IM_COL32_WHITE;
  TextEdge edge = TextEdge::Outline;
  ImU32 edgeColor = IM_COL32(0, 0, 0, 150);
};

// The smallest letters drawn from now on, whatever a text asks for: a text that does not fit its
// box at this size runs over the box rather than becoming unreadable. 0 lets text shrink to 6 px.
void SetTextFloor(float pixels);
float TextFloor();

// The size a text is drawn at in the rectangle: its own, shrunk until its lines fit, never below
// the floor.
float FittedTextPixels(const ImFont& font, std::string_view text, const ScreenRect& rect, float pixels);

// Centred in the rectangle, over as many lines as its width needs; shrunk until the lines fit.
void DrawTextInRect(ImDrawList& draw, std::string_view text, const ScreenRect& rect, TextLook look);
// One line centred on a point, at its size however wide it is.
void DrawTextCentred(ImDrawList& draw, std::string_view text, glm::vec2 centre, TextLook look);

}  // namespace ih::desktop

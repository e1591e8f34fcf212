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

// Centred in the rectangle, over as many lines as its width needs; shrunk until the lines fit.
void DrawTextInRect(ImDrawList& draw, std::string_view text, const ScreenRect& rect, TextLook look);
// One line centred on a point, at its size however wide it is.
void DrawTextCentred(ImDrawList& draw, std::string_view text, glm::vec2 centre, const TextLook& look);

}  // namespace ih::desktop

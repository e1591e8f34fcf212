#pragma once
// The game's button: a bright, rounded face standing on a darker lip, as a key stands on its
// base. Hovering lights the face, pressing pushes it down onto the lip, and a button the game
// has switched off turns grey.

#include <imgui.h>
#include <glm/glm.hpp>

#include "desktop/ui/screen_layout.h"

namespace ih::desktop {

enum class ButtonState { Idle, Hovered, Pressed, Disabled };

inline constexpr glm::vec3 kButtonColour{1.0f, 0.62f, 0.12f};

// Draws the button filling `rect` and returns the face's rectangle, where its label goes.
ScreenRect DrawGameButton(ImDrawList& draw, const ScreenRect& rect, ButtonState state, glm::vec3 tint,
                          float scale);

// The label's colours for that state: white letters with a dark edge, dimmed when switched off.
ImU32 ButtonLabelColour(ButtonState state);
ImU32 ButtonLabelEdge(ButtonState state, glm::vec3 tint);

}  // namespace ih::desktop

#pragma once
// The customers' portraits on the membership panel ("portrait0" .. "portrait5"), drawn from
// shapes like the other looks: head and shoulders on a round backdrop, each character with its
// own skin, hair and shirt, the shirt in the colour its figure wears in the gym.

#include <string_view>

#include <imgui.h>

#include "desktop/ui/screen_layout.h"
#include "platform/ui/image.h"

namespace ih::desktop {

// Draws the portrait the sprite names and returns true; false, drawing nothing, for any other.
bool DrawPortrait(ImDrawList& draw, const Image& image, const ScreenRect& rect);

// How many portraits there are.
int PortraitCount();

}  // namespace ih::desktop

#pragma once
// Pictures the UI draws itself, for images whose sprite is a painted picture rather than a
// screen look: the protein shop's products (a tub, a jar, a snack bar, a bottle), so the order
// panel and the customer panel show the same product the world shows over the customer, and the
// store's machines (a treadmill, a bike, a mat, a bench, a rower) on its cards. Each is drawn in
// the sprite's colour, with darker lids and light labels.

#include <string_view>

#include <imgui.h>
#include <glm/glm.hpp>

#include "desktop/ui/screen_layout.h"

namespace ih::desktop {

// Draws the picture in `rect`; false, drawing nothing, for a picture the UI cannot draw.
bool DrawPictureIcon(ImDrawList& draw, std::string_view picture, glm::vec3 colour, const ScreenRect& rect);

}  // namespace ih::desktop

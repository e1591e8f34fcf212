#pragma once
// The "portrait" screen look, drawn from shapes like the other looks: head and shoulders on a
// round backdrop, in the skin, hair and shirt the sprite's declared face gives.

#include <imgui.h>
#include <glm/glm.hpp>

#include "desktop/ui/screen_layout.h"
#include "platform/assets/asset_catalogue.h"

namespace ih::desktop {

// `backdrop` is the sprite's colour times the image's; `tint` (the image's colour) also
// multiplies the shirt, so a dimmed image dims the whole picture.
void DrawPortrait(ImDrawList& draw, const PortraitFace& face, glm::vec3 backdrop, glm::vec3 tint,
                  const ScreenRect& rect);

}  // namespace ih::desktop

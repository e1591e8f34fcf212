#pragma once
// World text as labels on the screen: each shown TextMesh ahead of the camera, at its projected
// place and at the pixel height its letters have at that distance.

#include <vector>

#include "desktop/render/camera_view.h"
#include "desktop/render/scene_renderer.h"
#include "platform/core/world.h"

namespace ih::desktop {

// Fills `out` (cleared first). World text reads from the side its object faces (Forward), as the
// gym's sign faces the street; seen from behind, through its wall, it is left out, and so is
// text too small to read or far off the screen.
void CollectLabels(const World& world, const CameraView& view, std::vector<ScreenLabel>& out);

}  // namespace ih::desktop

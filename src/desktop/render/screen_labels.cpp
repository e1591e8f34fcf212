/*
 * Walks the world's objects and writes one ScreenLabel for each live, enabled, non-empty TextMesh
 * that passes the facing, projection and size tests.
 */
#include "desktop/render/screen_labels.h"

#include "platform/render/text_mesh.h"

namespace ih::desktop {

namespace {

constexpr float kMinPixelHeight = 3.0f;

bool FarOffScreen(glm::vec2 pixel, glm::vec2 viewport) {
  // Half a viewport of slack on each side: at 800 pixels wide, x from -400 to 1200 is kept, so
  // text centred off the screen can still reach into it.
  const glm::vec2 margin = viewport * 0.5f;
  return pixel.x < -margin.x || pixel.y < -margin.y || pixel.x > viewport.x + margin.x ||
         pixel.y > viewport.y + margin.y;
}

}  // namespace

void CollectLabels(const World& world, const CameraView& view, std::vector<ScreenLabel>& out) {
  std::size_t count = 0;
  for (const auto& owned : world.Objects()) {
    const Object& object = *owned;
    if (object.IsDestroyed() || !object.ActiveInScene()) continue;
    const auto* text = object.Get<TextMesh>();
    if (!text || !text->Enabled() || text->text.empty()) continue;
    const glm::vec3 at = object.Position();
    if (glm::dot(view.position - at, object.Forward()) <= 0.0f) continue;
    const auto point = Project(view, at);
    if (!point || FarOffScreen(point->pixel, view.viewport)) continue;
    const float pixels = text->size * PixelsPerMetre(view, point->depth);
    if (pixels < kMinPixelHeight) continue;
    // Entries from earlier frames are overwritten in place; the vector grows only when they run
    // out.
    if (out.size() <= count) out.emplace_back();
    ScreenLabel& label = out[count++];
    label.position = point->pixel;
    label.text = text->text;  // reuses the label's own buffer from earlier frames
    label.color = text->color;
    label.pixelHeight = pixels;
  }
  out.resize(count);
}

}  // namespace ih::desktop

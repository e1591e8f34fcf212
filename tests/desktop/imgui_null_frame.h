#pragma once
// ImGui without a backend, for tests that fill draw lists and read them back: a context with its
// font atlas built and one frame begun, so drawing calls work and nothing is ever shown.

#include <imgui.h>

#include <set>

#include "desktop/ui/screen_sprite.h"
#include "desktop/ui/ui_paint.h"
#include "desktop/ui/ui_sprites.h"
#include "platform/ui/image.h"

namespace ih::desktop {

class ImGuiNullFrame {
 public:
  ImGuiNullFrame() : context_(ImGui::CreateContext()) {
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.DisplaySize = ImVec2(640, 360);
    io.DeltaTime = 1.0f / 60.0f;
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    ImGui::NewFrame();
  }
  ~ImGuiNullFrame() {
    ImGui::EndFrame();
    ImGui::DestroyContext(context_);
  }
  ImGuiNullFrame(const ImGuiNullFrame&) = delete;
  ImGuiNullFrame& operator=(const ImGuiNullFrame&) = delete;

 private:
  ImGuiContext* context_;
};

// The colours the sprite's shapes use, drawn as the UI draws an image, on the foreground list.
inline std::set<ImU32> ColoursDrawn(const ScreenSprite& sprite) {
  ImDrawList& list = *ImGui::GetForegroundDrawList();
  list._ResetForNewFrame();
  Image image;
  DrawSprite(list, image, sprite, ScreenRect{{10, 10}, {120, 120}}, SpriteContext{});
  std::set<ImU32> colours;
  for (const ImDrawVert& vertex : list.VtxBuffer) colours.insert(vertex.col);
  return colours;
}

}  // namespace ih::desktop

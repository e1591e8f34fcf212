#pragma once
// Dear ImGui's context and its SDL2 and OpenGL 3 backends. The backends read the keyboard and
// text; the pointer is ours, because their SDL2 side ignores touches: it is set here after the
// backend has read the mouse, so a finger and the mouse reach the UI the same way.

#include <SDL.h>

#include <functional>

#include <imgui.h>

#include "desktop/input/pointer_router.h"
#include "desktop/render/frame/render_stats.h"

namespace ih::desktop {

class ImGuiLayer {
 public:
  ImGuiLayer(SDL_Window* window, SDL_GLContext context);
  ~ImGuiLayer();
  ImGuiLayer(const ImGuiLayer&) = delete;
  ImGuiLayer& operator=(const ImGuiLayer&) = delete;

  // Keyboard, text and wheel events for the UI's widgets.
  void Handle(const SDL_Event& event);
  // Starts a UI frame with this pointer; `seconds` is the time since the last UI frame.
  void BeginFrame(const UiPointer& pointer, float seconds);
  // Ends the frame and builds its draw lists.
  void EndFrame();
  // Draws the last built frame into the current framebuffer.
  void Render();
  // The last built frame's draw lists, or null before the first.
  ImDrawData* Built() const;
  // Between frames: lets `fill` put the faces in the emptied font atlas, then builds it and
  // uploads it in place of the old one.
  void ReloadFonts(const std::function<void(ImFontAtlas&)>& fill);
  // The draw calls and triangles of the last built frame.
  RenderStats Stats() const;

  // A text field has the keyboard. Opens the on-screen keyboard where there is one.
  bool Typing() const;
  void FollowTextInput();
  // Whether a widget is being pressed or edited now.
  bool ItemActive() const;

 private:
  unsigned fontTexture_ = 0;  // the backend's, holding the fonts' coverage
  bool fontsUploaded_ = false;
};

}  // namespace ih::desktop
